/*
 * Turns the JSON text of an animation into an `Animation`, or into nothing if any part is unsound.
 * The readers nest from movement to track to key and throw on bad data; `parse` catches that, so a
 * half-read animation never gets out. Pieces are read before movements, because the keys' piece
 * indices are checked against their count.
 */
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/texture_cache.h"

namespace velmoran {
namespace {

using Json = nlohmann::json;

void require(bool sound) {
    if (!sound) throw std::invalid_argument("unsound animation");
}

// The bound keeps the later casts to int within range. A value of another type, such as a string,
// makes `get` throw.
float number(const Json& value) {
    constexpr double kLargest = 1e6;
    require(std::abs(value.get<double>()) <= kLargest);
    return value.get<float>();
}

float number(const Json& object, const char* name, float fallback) {
    return object.contains(name) ? number(object[name]) : fallback;
}

Point point(const Json& numbers, size_t first = 0) {
    return {number(numbers.at(first)), number(numbers.at(first + 1))};
}

/// An index below `count`, or -1 for none.
int index(const Json& object, const char* name, size_t count, int fallback = -1) {
    // The cast drops a fraction, so 2.7 counts as 2. With a count of 3, the results -1 to 2 pass
    // and anything else rejects the whole file.
    const int value = int(number(object, name, fallback));
    require(value >= -1 && value < int(count));
    return value;
}

// The empty list is static because a reference to it is returned.
const Json& list(const Json& object, const char* name) {
    static const Json kNone = Json::array();
    return object.contains(name) ? object[name] : kNone;
}

// Clamping comes before the narrowing cast, so 300 gives 255 instead of wrapping round to 44.
uint8_t channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

Animation::Piece readPiece(const Json& json, const std::string& sheet, const Path& folder) {
    auto texture = engine().textures.get((folder / json.value("picture", sheet)).lexically_normal().string());
    Rect part{{}, texture->size()};
    if (json.contains("rect")) {
        const Point extent = point(json["rect"], 2);
        // `rect` holds x, y, width and height, in that order.
        part = {point(json["rect"]), {extent.x, extent.y}};
    }
    const Point pivot = json.contains("pivot") ? point(json["pivot"]) : part.size.center();
    // Must be worked out before `texture` is moved from in the return below.
    const Rect uv = texture->uvOf(part);
    // The pivot is measured from the top of the part while the box grows upwards, hence the turned
    // y: pivot (10, 4) in a part of 30 by 20 puts the box's corner at (-10, -16).
    return {
        std::move(texture), uv, {{-pivot.x, pivot.y - part.size.height}, part.size}, json.value("blend", "") == "add"};
}

Animation::Ease readEase(const Json& json) {
    // The order must match `Animation::Ease`, since the position found is cast to it.
    constexpr std::array<std::string_view, 5> kNames{"linear", "in", "out", "inout", "hold"};
    const auto* found = std::ranges::find(kNames, json.value("ease", "linear"));
    require(found != kNames.end());
    return static_cast<Animation::Ease>(found - kNames.begin());
}

Animation::Key readKey(const Json& json, const Animation::Key& previous, size_t pieces) {
    // Each key starts from the pose before it, so it need only name what changes. The ease is not
    // carried over: without one, a key is linear.
    Animation::Pose pose = previous.pose;
    pose.position = {number(json, "x", pose.position.x), number(json, "y", pose.position.y)};
    pose.turn = number(json, "turn", pose.turn);
    pose.scale = {number(json, "sx", pose.scale.x), number(json, "sy", pose.scale.y)};
    pose.piece = index(json, "piece", pieces, pose.piece);
    // Alpha is a fraction and tint runs from 0 to 255: an alpha of 0.5 is stored as 128. A tint
    // leaves the alpha as it stands, including one set by this same key.
    if (json.contains("alpha")) pose.color.a = channel(number(json["alpha"]) * 255);
    if (json.contains("tint")) {
        const Json& tint = json["tint"];
        pose.color = {channel(number(tint.at(0))), channel(number(tint.at(1))), channel(number(tint.at(2))),
                      pose.color.a};
    }
    const float at = number(json, "at", 0);
    // Equal times are allowed and make a jump. A key without `at` counts as 0, so it fails after
    // any key later than that.
    require(at >= previous.at);
    return {at, pose, readEase(json)};
}

Animation::Track readTrack(const Json& json, size_t earlierTracks, size_t pieces) {
    // The parent is checked against the tracks read so far, so it always precedes its child;
    // drawing in one pass depends on this.
    Animation::Track track{index(json, "parent", earlierTracks), int(number(json, "z", 0))};
    // The track's own piece is the starting point for its first key, and this pose becomes the
    // sole key if there are none, which keeps `keys` from being empty.
    const Animation::Key rest{.pose = {.piece = index(json, "piece", pieces)}};
    for (const Json& key : list(json, "keys")) {
        track.keys.push_back(readKey(key, track.keys.empty() ? rest : track.keys.back(), pieces));
    }
    if (track.keys.empty()) track.keys.push_back(rest);
    return track;
}

Animation::Timeline readTimeline(const Json& json, size_t pieces) {
    Animation::Timeline timeline{number(json.at("frames")), number(json, "fps", 30), json.value("loop", false)};
    require(timeline.frames > 0 && timeline.fps >= 1);
    for (const Json& track : list(json, "tracks")) {
        timeline.tracks.push_back(readTrack(track, timeline.tracks.size(), pieces));
    }
    timeline.drawOrder.resize(timeline.tracks.size());
    std::iota(timeline.drawOrder.begin(), timeline.drawOrder.end(), 0);
    // Only the indices are sorted, since parents refer to places in `tracks`. Equal z keeps the
    // file's order: z values 2, 0, 2 draw as tracks 1, 0, 2.
    std::ranges::stable_sort(timeline.drawOrder, {}, [&](size_t track) { return timeline.tracks[track].z; });

    for (const Json& event : list(json, "events")) {
        // An event past the end is pulled back to the last frame, or playback would finish without
        // reaching it.
        timeline.events.push_back({std::min(number(event.at("at")), timeline.frames), event.at("name")});
    }
    // The player walks the events with a single cursor, so they must be in order of time.
    std::ranges::stable_sort(timeline.events, {}, &Animation::Event::at);
    return timeline;
}

Animation readAnimation(const Json& json, const Path& folder) {
    const Point extent = point(json.at("size"));
    Animation animation{{extent.x, extent.y}};
    for (const Json& piece : list(json, "pieces")) {
        animation.pieces.push_back(readPiece(piece, json.value("sheet", ""), folder));
    }
    for (const Json& movement : json.at("movements")) {
        // `like` can only point to an earlier movement. It shares that movement's timeline, and
        // tracks or events given here are then not read.
        const int like = index(movement, "like", animation.movements.size());
        auto timeline = like >= 0
                            ? animation.movements[like].timeline
                            : std::make_shared<Animation::Timeline>(readTimeline(movement, animation.pieces.size()));
        animation.movements.push_back(
            {movement.value("name", ""), movement.value("mirror", false), std::move(timeline)});
    }
    // The cache takes an animation without movements for a broken one, so a sound one must have
    // some.
    require(!animation.movements.empty());
    return animation;
}

}  // namespace

std::optional<Animation> Animation::parse(std::string_view text, const Path& file) {
    try {
        return readAnimation(Json::parse(text), file.parent_path());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace velmoran
