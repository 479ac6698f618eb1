/*
 * Shows a gain's words, with an optional icon and count to their right, and carries them up in two
 * rises with a rest between before removing itself. The children are placed once and the whole
 * popup moves, so they keep their places beside each other. The static methods work out the
 * resting place from the same constants, without an instance.
 */
#include "ui/popups/fly_string.h"

#include "engine/actions.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kFontSize = 40;
constexpr Point kStart{-50, -100};
constexpr Point kFirstRise{0, 120};
constexpr Point kSecondRise{0, 64};
constexpr Seconds kRiseTime = 0.24;
constexpr Seconds kPause = 0.16;
/// What an item without a quality carries.
constexpr int kNoQuality = -1;
constexpr int kTopQuality = 5;

std::string_view frameOf(int quality) {
    switch (quality) {
        case 2: return Resource::RES_BEAUTY_GREEEN;
        case 3: return Resource::RES_BAG_UNLOCK;
        case 4: return Resource::RES_BEAUTY_PURPLE;
        case 5: return Resource::RES_BEAUTY_ORANGE;
        // A quality beyond the known ones still gets a frame, the plainest.
        default: return Resource::RES_BEAUTY_GREY;
    }
}

}  // namespace

FlyString::FlyString(const Content& content) {
    // Halves rises and pause alike: the whole flight takes 0.64 seconds, or 0.32 when fast.
    const double pace = content.fast ? 2 : 1;
    const Seconds rise = kRiseTime / pace;
    const Seconds pause = kPause / pace;
    QLabel& words = add<QLabel>(content.message, plain(kFontSize, content.color)).at(middle() + kStart);
    // The delay spans the first rise and the pause, so the words fade during the second rise
    // alone.
    words.runAction(act::sequence({act::delay(rise + pause), act::fadeOut(rise)}));
    if (!content.icon.empty()) addIcon(content, {words.right(), words.y()});
    runAction(act::sequence(
        {act::moveBy(rise, kFirstRise), act::delay(pause), act::moveBy(rise, kSecondRise), act::remove()}));
}

Point FlyString::restingPlace() {
    // Must match the constructor's start and first rise: -100 + 120 leaves the words 20 above the
    // centre.
    return screenCenter() + kStart + kFirstRise;
}

float FlyString::restingReach() {
    float tallest = 0;
    // Asks frameOf() for each quality, so a changed frame picture is measured without further
    // edits.
    for (int quality = 0; quality <= kTopQuality; ++quality)
        tallest = std::max(tallest, pictureSize(frameOf(quality)).height);
    return tallest / 2;
}

void FlyString::addIcon(const Content& content, Point place) {
    const bool framed = content.quality && *content.quality != kNoQuality;
    // With a frame, the frame takes the icon's place and the icon sits inside it, so the count
    // below starts from the frame's right edge.
    QImage& icon = add<QImage>(framed ? frameOf(*content.quality) : content.icon).at(place, ANCHOR_LEFTCENTER);
    if (framed) icon.add<QImage>(content.icon).centered();
    if (content.count <= 0) return;
    add<QLabel>(format("X%d", content.count), plain(kFontSize, content.color))
        .at(icon.right(), icon.y(), ANCHOR_LEFTCENTER);
}

}  // namespace velmoran
