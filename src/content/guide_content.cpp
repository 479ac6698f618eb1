/*
 * Picks the part of a step's sound text that fits the player's sex and turns its name into a file
 * path.
 */
#include "content/guide_content.h"

#include "content/res_names.h"

namespace velmoran {
namespace {

/// What follows an alternative's digit and separator.
std::string_view nameOf(std::string_view alternative) {
    return alternative.size() > 2 ? alternative.substr(2) : std::string_view();
}

std::string_view voiceName(std::string_view sound, int sex) {
    if (sound.starts_with('0')) return nameOf(sound);
    const size_t comma = sound.find(',');
    if (comma == std::string_view::npos) return {};
    // With "1:his,0:hers" and sex 0, the leading 1 differs, so "0:hers" is used.
    return nameOf(sound.front() - '0' == sex ? sound.substr(0, comma) : sound.substr(comma + 1));
}

}  // namespace

std::string GuideContent::voiceFile(int sex) const {
    return getNamedResName(Resource::RES_MUSIC_TALK_HOME, voiceName(sound, sex));
}

}  // namespace velmoran
