#pragma once

#include <optional>
#include <string>

#include "content/colors.h"
#include "content/resource.h"
#include "engine/scene.h"

namespace velmoran {

inline constexpr int ZORDER_DIALOG = 150000;
inline constexpr int ZORDER_GUIDE = 200000;

/// The screen's width, height and middle.
inline float sw() {
    return winSize().width;
}
inline float sh() {
    return winSize().height;
}
inline Point screenCenter() {
    return winSize().center();
}

/// Inner margins.
struct Borders {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;

    static constexpr Borders all(float margin) { return {margin, margin, margin, margin}; }
};

/// What makes a node a widget: margins, clicks and the stock effects. Alone it is an invisible box, anchored at its
/// centre. To make a widget of a kind of node, name it first: `class QImage : public QWidget, public Sprite`.
class QWidget : public virtual Node {
public:
    /// A touch that strays this far along either axis is no longer a click.
    static constexpr float TOUCH_MOVE_CANCELED_DIS = 10;

    explicit QWidget(Size size = {});
    QWidget(float width, float height) : QWidget(Size{width, height}) {}

    // The content box: the widget less its margins, in its own space.

    const Borders& border() const { return border_; }
    /// Fixes the content box; it does not follow later changes of size.
    void setBorder(const Borders& border);
    Rect contentBox() const override { return contentBox_.value_or(bounds()); }
    float contentWidth() const { return contentBox().size.width; }
    float contentHeight() const { return contentBox().size.height; }
    /// A corner, the middle of a side or the centre of the content box: `inner(ANCHOR_TOPLEFT)`.
    Point inner(Point anchor) const { return contentBox().at(anchor); }

    // Touch.

    /// A swallowed touch reaches nothing behind. A touch under way is cancelled.
    void setEnableTouch(bool enable, bool swallow = false);
    /// The sound of a touch landing on the widget.
    void setOnTouchEffect(std::string_view sound) { touchSound_ = sound; }
    void setDefaultEffect() { setOnTouchEffect(Resource::RES_SOUND_BUTTON); }

    Callback<> onClicked;

    // The steps of a touch. They are public for the tutorial, which leads a touch to a control by itself.

    /// A hit is noted in `initpos`.
    bool isTouchInNode(const Touch& touch);
    /// Whether the touch has strayed too far for a click; if so, it can be none any more.
    bool isCancelClickEvent(const Touch& touch);
    /// Returns true to claim the touch.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled() { enable_ = false; }
    /// Whether the present touch may still become a click.
    bool enable() const { return enable_; }
    /// Whether a press on it now could click at all.
    virtual bool takesPresses() const { return isShown(); }
    /// Where on screen the latest touch landed on the widget.
    std::optional<Point> initpos() const { return initpos_; }

    // Stock effects.

    /// Calls after `delay`, and then every `interval` if there is one. Time counts only on stage.
    ActionHandle runCallFunc(const Callback<>& function, Seconds delay, Seconds interval = 0);
    /// How a screen or dialog closes.
    virtual void popClose() { keeper ? keeper() : removeFromParent(); }
    /// Set on a screen that is kept for later: `popClose` then has it taken off the stage by this.
    Callback<> keeper;

    /// A shake of the head. Like `crit2`, it is ignored while either runs.
    void shake();
    /// The jolt of a hit, at most `amplitude` sideways.
    void crit2(float amplitude);
    bool isShaking() const { return shaking_.running(); }
    /// Bounces in place every few seconds, to catch the eye.
    void jump(bool on);
    bool jumping() const { return jumping_.running(); }

    /// Ends all actions and springs to a scale; one other than `oldScale` is taken at once.
    /// With `fire`, a live press clicks on the next step.
    void scaleTo(Seconds duration, float scale, bool fire = false);
    /// The scale of a control at rest.
    std::optional<float> oldScale;

protected:
    /// Whether a point of the screen belongs to the widget; one that is no rectangle narrows it.
    virtual bool isHit(Point world) const;
    /// Spends a live press on `onClicked`.
    void click();

    bool enable_ = false;

private:
    Borders border_;
    std::optional<Rect> contentBox_;
    std::string touchSound_;
    std::optional<Point> initpos_;
    ActionHandle shaking_;
    ActionHandle jumping_;
    std::optional<Point> jumpStart_;
};

/// Calls once `owner` has been on stage for `delay`; never if it is removed first. `stopAllActions` does not stop it.
Timer startFunc(Callback<> function, Seconds delay, Node& owner = runningScene());

/// The running scene's first child, or the scene when it has none.
Node& getDefaultContainer();

/// Frees the pictures and animations that nothing shows.
void gc();

}  // namespace velmoran
