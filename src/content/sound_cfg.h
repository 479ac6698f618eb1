#pragma once

#include <string_view>

namespace velmoran {

/// The cries of one figure, as files in "voices/"; an empty one is silent.
struct SoundCfg {
    // The player's own figures have no figure id, so their rows go under these.
    static constexpr int kMalePlayer = -1;
    static constexpr int kFemalePlayer = -2;

    int figureId = 0;
    std::string_view attackSound;
    std::string_view hitSound;
    std::string_view text;  ///< What `voice` says.
    std::string_view voice;
    float voicetime = 0;
    std::string_view skillSound;

    /// Null for a figure without cries of its own.
    static const SoundCfg* find(int figureId);
};

}  // namespace velmoran
