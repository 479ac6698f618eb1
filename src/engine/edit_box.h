#pragma once

#include <string>

#include "engine/keyboard.h"
#include "engine/label.h"

namespace velmoran {

enum class EditEvent { Began, Changed, Return, Ended };

/// One line of typed text. A tap on it starts the editing; Return, Escape or a touch elsewhere ends it.
class EditBox : public virtual Node, private TextReceiver {
public:
    explicit EditBox(Size size, const TextStyle& style = {});
    ~EditBox() override;

    std::string getText() const;
    /// Sends no event, and is not held to the limit.
    void setText(std::string_view text);

    void setPlaceHolder(std::string_view text);
    void setPlaceholderFontColor(Color color) { placeholder_->setTextColor(color); }
    void setFontColor(Color color);
    void setFontSize(float size);
    void setPassword(bool hidden = true);
    /// The most characters that can be typed; 0 for any number.
    void setCharacterLimit(int limit) { limit_ = limit; }

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();
    /// While the editing ends: whether a touch elsewhere ends it, a touch that goes on to whatever it landed on.
    bool endingByTouch() const { return endingByTouch_; }

    Callback<EditEvent> onEdit;

protected:
    void onResized() override { refresh(); }

private:
    void insertText(std::string_view text) override;
    void compose(std::string_view text) override;
    void press(Key key) override;
    void loseKeyboard() override;

    bool isHit(Point world) const;
    /// Typed text less the control characters and what no font can draw.
    std::u32string drawable(std::string_view text) const;
    void erase(size_t index);
    void placeCaret(float localX);
    /// The width of so many characters of what is shown.
    float widthUpTo(size_t count) const;
    std::u32string shownText() const;
    void refresh();

    std::u32string text_;
    std::u32string composition_;
    size_t caret_ = 0;
    int limit_ = 0;
    bool password_ = false;
    bool editing_ = false;
    bool endingByTouch_ = false;

    Handle<Node> window_;
    Handle<Label> label_;
    Handle<Label> placeholder_;
    Handle<Node> caretMark_;
    Handle<Node> underline_;
};

}  // namespace velmoran
