/*
 * Draws a role's spirit nodes as orbs over a night sky, joined by links, with a turning glow on
 * the selected one. The constructor makes the lasting parts: sky, links and glow. show() replaces
 * the portrait and the orbs for a role, then redraws the links and moves the glow. Nodes are
 * numbered from 1 throughout, and nodeOf() turns such a number into data or null, so roles with
 * fewer nodes need no special case.
 */
#include "features/growth/refining/node_map.h"

#include <cmath>
#include <numbers>

#include "content/resource.h"
#include "engine/actions.h"
#include "model/player.h"
#include "ui/figure.h"

namespace velmoran {
namespace {

/// From the top down, a zig-zag over the background's bottom left.
constexpr std::array<Point, 5> kNodePlaces{{{134, 464}, {213, 382}, {70, 312}, {228, 202}, {50, 110}}};
constexpr float kLinkThickness = 20;
constexpr Seconds kGlowTurn = 0.6;
constexpr float kPortraitLift = 30;
constexpr int kPortraitOpacity = 100;
// Drawing order from back to front: sky at -10, portrait one below the links at -2, links at -1,
// orbs at 1, glow and level-up sign at 2.
constexpr int kSkyZ = -10;
constexpr int kLinkZ = -1;
constexpr int kNodeZ = 1;
constexpr int kGlowZ = 2;
constexpr int kMaxStars = 4;

// Compares only the item stack; the guild donation a node may also need is not looked at. A node
// at four stars gives false whatever the bag holds, and holding exactly `count` is enough.
bool holdsEnoughFor(const RefiningData& node) {
    const ItemPtr stack = player().getItemByKind(node.itemId);
    return node.curLevel < kMaxStars && stack && stack->count >= node.count;
}

}  // namespace

// Node 1 is entry 0. With five entries, 0 and 6 give null, which callers rely on instead of
// checking ranges themselves.
const RefiningData* nodeOf(const AbstractUnit& role, int node) {
    if (!role.refingData || node < 1 || node > std::ssize(role.refingData->everyRefiningData)) return nullptr;
    return &role.refingData->everyRefiningData[static_cast<size_t>(node - 1)];
}

YuanshenRecruit::YuanshenRecruit(const RefiningData& node, int place)
    : QArmature(Resource::RES_YUANSHEN_RECRUIT(std::clamp(node.curLevel, 0, kMaxStars))), id(place) {
    play();
    setEnableTouch(true);
    setDefaultEffect();
    if (holdsEnoughFor(node)) {
        // The sign goes to the outer side of the zig-zag: odd places lie on the left and get it 20
        // to the left, even places on the right get it 20 to the right.
        const float side = place % 2 == 1 ? -20 : 20;
        add<QImage>(Resource::RES_LEVELUP_SIGN).z(kGlowZ).at(middle() + Point{side, 20});
    }
}

NodeMap::NodeMap() {
    auto& sky = add<QImage>(Resource::RES_YUANSHEN_BG).z(kSkyZ).at(0, 0, ANCHOR_BOTTOMLEFT);
    // The map takes the size of its background, on which middle() and thus the portrait's place
    // depend.
    setSize(sky.size());
    for (Handle<QImage>& link : links_) link = add<QImage>(Resource::RES_YUANSHEN_DARK_LINE).z(kLinkZ);
    glow_ = add<QImage>(Resource::RES_YUANSHEN_SELECTLIGHT).z(kGlowZ).at(kNodePlaces[0]);
    glow_->runAction(act::forever(act::rotateBy(kGlowTurn, 360)));
}

void NodeMap::show(const AbstractUnit& role, int selected) {
    // Only the address is kept, for later taps and links, so the role must live as long as the map
    // may use it.
    role_ = &role;
    if (portrait_) portrait_->removeFromParent();
    // A negative portrait id means none is set; the figure then comes from job and sex.
    const Figure figure = role.portraitId < 0 ? Figure(role.jobId, role.sex) : Figure(role.portraitId);
    portrait_ = add<QImage>(figure.portrait())
                    .z(kLinkZ - 1)
                    .scale(1.1F)
                    .opacity(kPortraitOpacity)
                    .at(middle() + Point{0, kPortraitLift});
    for (size_t n = 0; n < recruits.size(); ++n) {
        if (recruits[n]) recruits[n]->removeFromParent();
        // Emptied even when no new orb follows, so a role with three nodes leaves places 4 and 5
        // without a handle from the role before.
        recruits[n] = {};
        const RefiningData* node = nodeOf(role, static_cast<int>(n) + 1);
        if (!node) continue;
        YuanshenRecruit& widget = add<YuanshenRecruit>(*node, static_cast<int>(n) + 1).z(kNodeZ).at(kNodePlaces[n]);
        // A tap moves the glow first and then reports the place, so listeners find the map already
        // up to date.
        widget.onClicked = [this, place = widget.id] {
            select(place);
            if (onSelected) onSelected(place);
        };
        recruits[n] = widget;
    }
    // Reads role_, so it may run only after that has been set.
    drawLinks();
    select(selected);
}

// Hides the glow when no role has been shown yet or the place has no data.
void NodeMap::select(int node) {
    const RefiningData* data = role_ ? nodeOf(*role_, node) : nullptr;
    glow_->setVisible(data != nullptr);
    if (!data) return;
    glow_->setPos(kNodePlaces[static_cast<size_t>(node - 1)]);
    // The glow grows with the stars: 1.0 at none, 1.4 at two, 1.8 at four.
    glow_->setScale(1 + 0.2F * static_cast<float>(data->curLevel));
}

void NodeMap::drawLinks() {
    for (size_t n = 0; n < links_.size(); ++n) {
        const RefiningData* from = nodeOf(*role_, static_cast<int>(n) + 1);
        const RefiningData* to = nodeOf(*role_, static_cast<int>(n) + 2);
        // A link is bright only if the nodes at both ends have a star. A missing node counts as
        // dark.
        const bool bright = from && to && from->curLevel > 0 && to->curLevel > 0;
        QImage& link = *links_[n];
        link.setPicture(bright ? Resource::RES_YUANSHEN_BRIGHT_LINE : Resource::RES_YUANSHEN_DARK_LINE);
        const Point a = kNodePlaces[n];
        // Four links join five places, so n + 1 ends at 4, the last entry.
        const Point b = kNodePlaces[n + 1];
        // For the first link, (134, 464) to (213, 382) gives (79, -82): a length of about 114 and
        // an angle of about -46 degrees, which is negated to a clockwise turn of 46.
        const Point along = b - a;
        link.setSize(std::hypot(along.x, along.y), kLinkThickness);
        // The left end is the link's fixed point: it sits on the upper node, and the length
        // reaches from there to the next one.
        link.setAnchor(ANCHOR_LEFTCENTER);
        link.setPos(a);
        // Rotation turns clockwise, and y runs up.
        link.setRotation(-std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
    }
}

}  // namespace velmoran
