#pragma once

#include "ui/armature.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace velmoran {

/// How a button looks while it is held.
enum class ClickEffect { ZoomOut, ZoomIn, None, ChangeImage, ChangeImageAndZoomIn };

struct ButtonOptions {
    /// The title's look; it is always outlined.
    LabelStyle title = heading(FONT_SIZE_TITLE, CLR_ITEM_WHITE);
    bool swallow = false;
    /// Stretches the face, keeping its corners.
    std::optional<Size> faceSize;
    /// A touch area other than the face, which then sits at its top.
    std::optional<Size> size;
};

/// A push button. Only one can be held at a time, and one that zooms clicks a step after the finger lifts.
class QButton : public QWidget {
public:
    explicit QButton(std::string_view picture, std::string_view text = {}, const ButtonOptions& options = {});

    void setTitle(const Words& words) { title->setString(words); }
    /// Widens the face if the title needs it.
    void fixSize();
    /// Lays the title on the foot of a round face, clear of its picture, as the hub's icons have theirs.
    void putTitleOnRim();
    void setColor(Color color, Color outline = CLR_EDGE);

    /// A face that has been given a size keeps it; any other takes the new picture's.
    void setPushUpImage(std::string_view picture);
    void setPushDownImage(std::string_view picture, std::optional<Size> size = {});
    void setClickedEffect(ClickEffect effect) { effect_ = effect; }
    void setImageButtonGray() { pushup->setGrey(true); }
    void setImageButtonNormal() { pushup->setGrey(false); }

    /// A disabled button refuses presses, and looks no different.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    /// Whether it hears touches at all. Turned on this way, it swallows them.
    void setClickEnabled(bool on) { setEnableTouch(on, true); }

    bool takesPresses() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

    /// The face at rest, and the one shown while held, which few buttons have.
    Handle<QPanel> pushup;
    Handle<QPanel> pushdown;
    Handle<QLabel> title;

protected:
    /// What sets one kind of button's presses apart.
    struct PressRules {
        Handle<QButton>& lock;
        bool refusesWhenDisabled = true;
        std::string_view sound;
        Point maskOffset;
    };

    /// Without a face or a title; it swallows touches.
    QButton();
    virtual PressRules pressRules() const;

private:
    void showHeld(bool held);
    void letGo();
    bool zooms() const { return effect_ != ClickEffect::None && effect_ != ClickEffect::ChangeImage; }

    ClickEffect effect_ = ClickEffect::ZoomIn;
    bool enabled_ = true;
    bool held_ = false;
    bool keepsFaceSize_ = false;
    /// Keeps other fingers off the parent's controls while this one is held.
    Handle<Node> mask_;
};

/// A button whose face is an animation. It has no title and no pictures, and swallows touches.
class QArmatureButton : public QButton {
public:
    explicit QArmatureButton(std::string_view file, int movement = 0);

    Handle<QArmature> arm;
};

}  // namespace velmoran
