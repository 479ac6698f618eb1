#pragma once

#include "ui/window.h"

namespace velmoran {

class KettleView;
class QImageNumber;

/// The kettle of experience stored while the player was away: how full it is, for how long it held, and one claim.
class DragonBall : public QWindow {
public:
    static inline Handle<DragonBall> inst;
    static constexpr Size kSize{600, 380};
    /// A whole day: from here on it is the divine kettle.
    static constexpr int32_t kDivineMinutes = 1440;

    DragonBall();

    void refreshDragonBall();
    /// Says what the claim brought, before the new figures are stored.
    static void getExpFinish();

private:
    int32_t totalTime_ = 1;
    Handle<KettleView> kettle_;
    Handle<QLabel> expTime_;
    Handle<QImageNumber> numbers_;
    Handle<QLabel> addExp_;
};

/// The kettle's capacity in minutes, by the player's VIP level; 1 without the privilege.
int32_t kettleMinutes();

}  // namespace velmoran
