/*
 * Samples keyframed tracks at a given frame and keeps parsed animations under their file names.
 * Sampling finds the two keys around the frame and blends them by the ease of the earlier one. The
 * cache reads and parses a file when it is first asked for and then hands out the same shared
 * object until the entry is dropped.
 */
#include "engine/animation.h"

#include <algorithm>

#include "core/log.h"
#include "core/runtime.h"
#include "engine/ease.h"

namespace velmoran {
namespace {

float shaped(Animation::Ease shape, float t) {
    using enum Animation::Ease;
    switch (shape) {
        case In: return ease::sineIn(t);
        case Out: return ease::sineOut(t);
        case InOut: return ease::sineInOut(t);
        case Hold: return 0;
        case Linear: break;
    }
    return t;
}

Color mixColors(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<uint8_t>(std::lround(mix(a, b, t))); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

Animation::Pose Animation::Track::poseAt(float frame) const {
    // `next` is the first key strictly later than the frame, so the division below never has a
    // zero span, even where two keys share a time. With keys at 0, 10, 10 and 20, frame 10 starts
    // from the second key at 10.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::at);
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;

    const float t = shaped(last.ease, (frame - last.at) / (next->at - last.at));
    const Pose& from = last.pose;
    const Pose& to = next->pose;
    // The piece is an index and cannot be blended, so the earlier key's piece holds until the next
    // key is reached.
    return {mix(from.position, to.position, t), mix(from.turn, to.turn, t), mix(from.scale, to.scale, t),
            from.color == to.color ? from.color : mixColors(from.color, to.color, t), from.piece};
}

std::shared_ptr<const Animation> AnimationCache::get(std::string_view file) {
    if (const auto known = animations_.find(file); known != animations_.end()) return known->second;
    const auto text = runtime().files.read(file);
    auto animation = text ? Animation::parse(*text, file) : std::nullopt;
    if (!animation) log::fault("missing or broken animation: {}", file);
    // A failed load is stored as well, as an empty animation, so later calls neither read nor log
    // the file again.
    return animations_[std::string(file)] = std::make_shared<Animation>(std::move(animation).value_or(Animation{}));
}

void AnimationCache::forget(std::string_view file) {
    animations_.erase(std::string(file));
}

// A use count of 1 means that the map holds the last reference.
void AnimationCache::dropUnused() {
    // The broken ones stay, so that they are not reported again.
    std::erase_if(animations_,
                  [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->movements.empty(); });
}

}  // namespace velmoran
