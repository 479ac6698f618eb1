#pragma once

#include "engine/bitmap_font_label.h"
#include "ui/label_style.h"
#include "ui/widget.h"
#include "ui/words.h"

namespace velmoran {

/// How a label tells of a new value: not at all, in red or in green.
enum class Glint { None, Down, Up };

/// Text in one style: `add<QLabel>(strings::sys_level(5), plain(18, COLOR_GOLD))`.
class QBitmapFontLabel;

class QLabel : public QWidget, public Label {
public:
    explicit QLabel(const Words& words = {}, TextStyle style = plain()) : Label(words.text, std::move(style)) {}

    /// Text in a font drawn beforehand, from the descriptor `fontFile` and the pages it names beside it.
    static Owned<QBitmapFontLabel> createWithBMF(const Words& words, std::string_view fontFile);

    /// Also ends a flash, whose value is dropped.
    void setString(const Words& words);
    /// Shrinks the label, never grows it, so that its text, now and after each new one, stays within this width.
    void setMaxWidth(float width);

    void setBlackShadow() { setShadow(kBlack); }
    void setBlueShadow() { setShadow({5, 34, 96}); }

    /// Flashes the old value, then shows the new one and calls `shown`. Of several within one flash the last wins.
    void setGlintString(const Words& words, Glint glint = Glint::Down, Callback<> shown = {});
    /// Shows the text blinking in yellow and orange for ever, in place of any earlier glint.
    void setGlint(const Words& words);
    /// Ends a glint, with the text shown; its last tint stays until the next `setTint`.
    void stopGlint();
    bool glinting() const { return glint_.running(); }

private:
    void endFlash();
    void fit();

    float maxWidth_ = 0;
    ActionHandle flash_;
    ActionHandle glint_;
    /// What the running flash will show.
    std::string coming_;
};

class QBitmapFontLabel : public QWidget, public BitmapFontLabel {
public:
    QBitmapFontLabel(const Words& words, std::string_view fontFile) : BitmapFontLabel(words.text, fontFile) {}
};

/// An outlined label that takes no room while it is empty.
class QEdgeLabel : public QLabel {
public:
    explicit QEdgeLabel(const Words& words,
                        TextStyle style = plain(FONT_SIZE_PLAIN, CLR_ITEM_WHITE).outlined(kBlack, 1));

protected:
    void onResized() override;
};

}  // namespace velmoran
