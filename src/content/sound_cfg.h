#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmoran {

/// A named cry of the voice folder. The first ones are loaded before every battle and let go after it.
struct VoiceRes {
    std::string_view key;
    std::string_view file;  ///< In "voices/".
    bool preloaded = false;

    static std::span<const VoiceRes> all();
    /// Null for a key that is not in the table.
    static const VoiceRes* find(std::string_view key);
};

/// The cries of one figure, as files in "voices/"; an empty one is silent. The rows are the package's
/// "config/figure_sounds.json".
struct SoundCfg {
    // The player's own figures have no figure id, so their rows go under these.
    static constexpr int kMalePlayer = -1;
    static constexpr int kFemalePlayer = -2;

    int figureId = 0;
    std::string attackSound;
    std::string hitSound;
    std::string text;  ///< What `voice` says.
    std::string voice;
    float voicetime = 0;
    std::string skillSound;

    /// Null for a figure without cries of its own.
    static const SoundCfg* find(int figureId);
    /// Reads the rows from their text: an object with a list "sounds".
    static void load(std::string_view json);
};

}  // namespace velmoran
