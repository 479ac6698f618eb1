#pragma once

#include "ui/armature.h"

namespace velmoran {

/// A missile that faces the way it flies, and reports whom it passes. It shows only while it travels.
class QProjectile : public QWidget {
public:
    /// A picture with its head at the right, or nothing.
    explicit QProjectile(std::string_view picture = {});
    static Owned<QProjectile> createWithArmature(std::string_view file);

    // From where it is. A new flight ends the one before, without `onFinish`.
    void moveTo(Seconds duration, Point target);
    void jumpTo(Seconds duration, Point target, float height);

    /// Whom to watch for until the flight ends. Their positions are taken to be in the projectile's own parent.
    void setMoveToMultiTargets(std::vector<Handle<Node>> targets) { targets_ = std::move(targets); }

    /// The size of an animated projectile, from the next flight on.
    float effectScale = 1;

    /// Once for each target, in the order of passing.
    Callback<Node&> collideTarget;
    Callback<> onFinish;

private:
    void fly(const Action& flight, Point target);
    void syncOrbit();
    void hitAlong(Point from, Point to);

    Handle<QArmature> armature_;
    Point lastPos_;
    /// Those that it has not reached yet.
    std::vector<Handle<Node>> targets_;
};

}  // namespace velmoran
