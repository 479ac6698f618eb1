#include "ui/projectile.h"

#include <map>

#include "engine/actions.h"
#include "ui/image.h"

namespace velmoran {
namespace {

/// Along each axis.
constexpr float kReach = 20;
constexpr float kLeastTravel = 2;

/// How far along a step, from 0 to 1, it first comes within reach of a point. The whole step is tested, not only
/// its end, since a fast flight would otherwise pass a target between two frames and never strike it.
std::optional<float> whenInReach(Point from, Point to, Point target) {
    float enters = 0;
    float leaves = 1;
    for (const auto axis : {&Point::x, &Point::y}) {
        const float way = to.*axis - from.*axis;
        const float gap = target.*axis - from.*axis;
        if (way == 0) {
            if (std::abs(gap) > kReach) return std::nullopt;
            continue;
        }
        const float reach = std::copysign(kReach, way);
        enters = std::max(enters, (gap - reach) / way);
        leaves = std::min(leaves, (gap + reach) / way);
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace

QProjectile::QProjectile(std::string_view picture) {
    setVisible(false);
    if (!picture.empty()) add<QImage>(picture).at(0, 0, ANCHOR_RIGHTCENTER);
}

Owned<QProjectile> QProjectile::createWithArmature(std::string_view file) {
    auto projectile = make<QProjectile>();
    projectile->armature_ = projectile->add<QArmature>(file);
    return projectile;
}

void QProjectile::moveTo(Seconds duration, Point target) {
    fly(act::moveTo(duration, target), target);
}

void QProjectile::jumpTo(Seconds duration, Point target, float height) {
    fly(act::jumpTo(duration, target, height), target);
}

void QProjectile::fly(const Action& flight, Point target) {
    // Turned to face left it would be upside down, so it is mirrored too.
    const float scale = armature_ ? effectScale : 1;
    setScale(armature_ ? scale : scaleX(), x() < target.x ? scale : -scale);
    if (armature_) armature_->play();

    const auto land = [this] {
        setVisible(false);
        targets_.clear();
        onFinish();
    };
    lastPos_ = pos();
    stopAllActions();
    // Checked once a frame, an animated one too: no frame is shorter than its own check's interval would be.
    const Action watch = act::tween(flight.duration, [this](float) { syncOrbit(); });
    runAction(act::sequence({act::spawn({flight, watch}), act::call(land)}));
}

void QProjectile::syncOrbit() {
    const Point from = std::exchange(lastPos_, pos());
    const Point way = pos() - from;
    setVisible(std::max(std::abs(way.x), std::abs(way.y)) >= kLeastTravel);
    setRotation(-toDegrees(std::atan2(way.y, way.x)));
    hitAlong(from, pos());
}

void QProjectile::hitAlong(Point from, Point to) {
    std::multimap<float, Handle<Node>> reached;
    std::erase_if(targets_, [&](const Handle<Node>& target) {
        const auto moment = target ? whenInReach(from, to, target->pos()) : std::nullopt;
        if (moment) reached.emplace(*moment, target);
        return moment.has_value();
    });
    for (const auto& [moment, target] : reached) {
        if (target && isAlive()) collideTarget(*target);
    }
}

}  // namespace velmoran
