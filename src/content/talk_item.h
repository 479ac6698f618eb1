#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmoran {

/// One line of a dialogue, as the talk overlay plays it.
struct TalkItem {
    enum Type : int8_t {
        TYPE_TALK = 0,     ///< A panel with the speaker's portrait and name.
        TYPE_CAPTION = 1,  ///< A full-screen caption.
        TYPE_BOTTOM = 2,   ///< A subtitle at the bottom of the screen.
    };

    static constexpr int DIR_LEFT = 0;
    static constexpr int DIR_RIGHT = 1;

    Type type = TYPE_TALK;
    std::string name{};
    int iconId = -1;                   ///< The speaker's portrait; negative for the player.
    std::string content{};             ///< Rich text, but plain in a caption.
    int position = DIR_LEFT;           ///< Any other value is the right side.
    std::string voice{};               ///< A sound file; empty for none.
    std::optional<float> voicetime{};  ///< Seconds until the line moves on by itself.

    bool isPlayer() const { return iconId < 0; }
    bool isOnLeft() const { return position == DIR_LEFT; }
};

}  // namespace velmoran
