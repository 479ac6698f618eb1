#pragma once

#include <cstdint>

#include "protocol/message.h"

namespace velmoran {

/// Pours the kettle's experience out.
struct USER_DragonBallExpRequest {
    static constexpr MessageId id = Protocol::USER_DragonBallExpRequest;
    bool vipSix = false;  // the player is of VIP level 6 or more

    void fields(auto& io) { io(vipSix); }
};

/// What the kettle holds after the claim.
struct USER_DragonBallExpResponse {
    static constexpr MessageId id = Protocol::USER_DragonBallExpResponse;
    int32_t offlineExpTime = 0;
    int32_t offlineExp = 0;

    void fields(auto& io) { io(offlineExpTime, offlineExp); }
};

}  // namespace velmoran
