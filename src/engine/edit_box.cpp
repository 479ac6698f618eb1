/*
 * Holds one line of typed text and draws it with a blinking caret inside a clipping window. A tap
 * places the caret and takes the keyboard; typed text, unfinished input-method text and keys then
 * arrive through the `TextReceiver` overrides. These change the text, caret or composition and
 * call `refresh`, which lays out the picture from that state. To stop, `endEditing` releases the
 * keyboard, and `loseKeyboard` clears the editing state and sends `Ended`.
 */
#include "engine/edit_box.h"

#include "core/utf8.h"
#include "engine/actions.h"
#include "engine/clip_node.h"
#include "engine/color_layer.h"
#include "engine/engine.h"
#include "engine/touch_dispatcher.h"

namespace velmoran {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr Seconds kCaretPhase = 0.5;
constexpr char32_t kPasswordMark = U'*';

}  // namespace

EditBox::EditBox(Size size, const TextStyle& style) {
    setAnchor(ANCHOR_CENTER);
    window_ = add<ClipNode>(size);
    placeholder_ = window_->add<Label>("", style).at({}, ANCHOR_LEFTCENTER);
    label_ = window_->add<Label>("", style).at({}, ANCHOR_LEFTCENTER);
    underline_ = label_->add<ColorLayer>(style.color);
    caretMark_ = label_->add<ColorLayer>(style.color);
    // Last, because a resize calls `refresh`, which needs all the children made above.
    setSize(size);

    setTouchListener({
        .began = [this](const Touch& touch) { return isHit(touch.point); },
        .ended =
            [this](const Touch& touch) {
                if (!isHit(touch.point)) return;
                placeCaret(label_->toLocal(touch.point).x);
                beginEditing();
            },
        .swallows = true,
    });
    listen(engine().touches.touchBeginning, [this](const Touch& touch) {
        if (!editing_ || isHit(touch.point)) return;
        // Raised around `endEditing` alone, so that a handler of `Ended` can ask `endingByTouch`
        // about this one ending.
        endingByTouch_ = true;
        endEditing();
        endingByTouch_ = false;
    });
    whenExiting([this] { endEditing(); });
}

EditBox::~EditBox() {
    // Cleared first, so that the `Ended` sent while the keyboard is released no longer reaches the
    // owner's handler.
    onEdit = nullptr;
    endEditing();
}

std::u32string EditBox::drawable(std::string_view text) const {
    Fonts& fonts = engine().fonts;
    Fonts::Face& face = fonts.face(label_->style().font);
    std::u32string kept = decodeUtf8(text);
    std::erase_if(kept, [&](char32_t character) { return character < U' ' || !fonts.draws(face, character); });
    return kept;
}

bool EditBox::isHit(Point world) const {
    return isShown() && containsWorldPoint(world) && !isClippedAt(world);
}

std::string EditBox::getText() const {
    return encodeUtf8(text_);
}

void EditBox::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    caret_ = text_.size();
    refresh();
}

void EditBox::setPlaceHolder(std::string_view text) {
    placeholder_->setString(text);
}

void EditBox::setFontColor(Color color) {
    label_->setTextColor(color);
    caretMark_->setTint(color);
    underline_->setTint(color);
}

void EditBox::setFontSize(float size) {
    for (const Handle<Label>& label : {label_, placeholder_}) {
        TextStyle style = label->style();
        style.size = size;
        label->setStyle(std::move(style));
    }
    refresh();
}

void EditBox::setPassword(bool hidden) {
    password_ = hidden;
    refresh();
}

void EditBox::beginEditing() {
    if (editing_ || !isOnStage()) return;
    // Set before the keyboard is asked for and tested again below: if `loseKeyboard` comes in
    // between, `Began` must not follow its `Ended`.
    editing_ = true;
    engine().keyboard.giveTo(*this, worldBounds());
    refresh();
    if (editing_) onEdit(EditEvent::Began);
}

void EditBox::endEditing() {
    if (editing_) engine().keyboard.release();
}

void EditBox::loseKeyboard() {
    editing_ = false;
    composition_.clear();
    refresh();
    onEdit(EditEvent::Ended);
}

// Finished text replaces the composition. The limit is tested for each character, so what fits
// goes in and the rest is dropped: with a limit of 5, "xyz" typed after "abcd" gives "abcdx".
// `Changed` is sent once at most, and not if nothing fitted.
void EditBox::insertText(std::string_view text) {
    composition_.clear();
    const size_t before = text_.size();
    for (const char32_t character : drawable(text)) {
        if (limit_ == 0 || std::ssize(text_) < limit_) text_.insert(caret_++, 1, character);
    }
    refresh();
    if (text_.size() != before) onEdit(EditEvent::Changed);
}

void EditBox::compose(std::string_view text) {
    composition_ = drawable(text);
    refresh();
}

void EditBox::press(Key key) {
    if (!composition_.empty()) return;  // the keys are the input method's
    switch (key) {
        case Key::Backspace: return caret_ > 0 ? erase(caret_ - 1) : void();
        case Key::Delete: return caret_ < text_.size() ? erase(caret_) : void();
        case Key::Return: onEdit(EditEvent::Return); return endEditing();
        case Key::Escape: return endEditing();
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < text_.size(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
    }
    refresh();
}

void EditBox::erase(size_t index) {
    text_.erase(index, 1);
    caret_ = index;
    refresh();
    onEdit(EditEvent::Changed);
}

// Steps over each character whose middle lies left of the point. With characters 10 wide, 14 is
// past the first middle at 5 but not the second at 15, so the caret lands after one character.
void EditBox::placeCaret(float localX) {
    caret_ = 0;
    while (caret_ < text_.size() && (widthUpTo(caret_) + widthUpTo(caret_ + 1)) / 2 < localX) ++caret_;
    refresh();
}

std::u32string EditBox::shownText() const {
    std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    if (password_) std::ranges::fill(shown, kPasswordMark);
    return shown;
}

float EditBox::widthUpTo(size_t count) const {
    return textWidth(encodeUtf8(shownText().substr(0, count)), label_->style().font, label_->style().size);
}

void EditBox::refresh() {
    if (!label_) return;
    label_->setString(encodeUtf8(shownText()));
    placeholder_->setVisible(label_->getString().empty());
    placeholder_->setPos(kPadding, h() / 2);
    window_->setSize(size());

    // A long text slides left as far as it must for the caret to be seen.
    const float caretX = widthUpTo(caret_ + composition_.size());
    // A box 100 wide has 88 between its paddings, so a caret at 100 slides the label by 12, to -6,
    // and is seen at 94. When editing ends, the text returns to its start.
    const float overflow = editing_ ? std::max(caretX - (w() - 2 * kPadding), 0.0f) : 0;
    label_->setPos(kPadding - overflow, h() / 2);
    underline_->setX(widthUpTo(caret_));
    underline_->setSize(caretX - underline_->x(), 1);

    caretMark_->setX(caretX);
    caretMark_->setSize(kCaretWidth, label_->h());
    caretMark_->setVisible(editing_);
    // Each refresh starts the blink anew, so the caret stays visible for half a second after a key
    // and blinks do not pile up.
    caretMark_->stopAllActions();
    if (editing_) {
        caretMark_->runAction(
            act::forever(act::sequence({act::delay(kCaretPhase), act::hide(), act::delay(kCaretPhase), act::show()})));
    }
}

}  // namespace velmoran
