#pragma once

#include <string_view>

#include "core/geometry.h"

namespace velmoran {

enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };

/// Something that can be typed into.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    /// What an input method has so far; it replaces the last composition, and is not part of the text yet.
    virtual void compose(std::string_view text) = 0;
    virtual void press(Key key) = 0;
    virtual void loseKeyboard() = 0;

protected:
    ~TextReceiver() = default;
};

/// Knows who has the keyboard. A receiver must give it up before it goes.
class Keyboard {
public:
    /// An input method opens its candidates beside `worldArea`.
    void giveTo(TextReceiver& receiver, const Rect& worldArea);
    void release();
    TextReceiver* receiver() const { return receiver_; }

private:
    TextReceiver* receiver_ = nullptr;
};

}  // namespace velmoran
