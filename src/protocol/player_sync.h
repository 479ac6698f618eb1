#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/companion.h"
#include "protocol/message.h"

namespace velmoran {

/// The name colour that is drawn blinking.
constexpr int8_t nameBlinkState = 1;

struct USER_PLAYER_COLOR {
    static constexpr MessageId id = Protocol::USER_PLAYER_COLOR;
    int8_t nameColor = 0;

    void fields(auto& io) { io(nameColor); }
};

/// The player's jade tokens; a colour that is left out has none.
struct USER_SyncCardInfo {
    struct Tokens {
        JadeColor color{};
        int32_t count = 0;

        void fields(auto& io) { io(color, count); }
    };

    static constexpr MessageId id = Protocol::USER_SyncCardInfo;
    std::vector<Tokens> tokens;

    void fields(auto& io) { io(blobs<int16_t>(tokens)); }
};

/// The player's skill has changed with a rise in quality.
struct USER_NumenUpSkillResponse {
    static constexpr MessageId id = Protocol::USER_NumenUpSkillResponse;
    std::string skill;
    std::string skillDesc;

    void fields(auto& io) { io(skill, skillDesc); }
};

struct USER_SyncDragonBallExp {
    static constexpr MessageId id = Protocol::USER_SyncDragonBallExp;
    int32_t offlineExpTime = 0;  // minutes
    int32_t offlineExp = 0;

    void fields(auto& io) { io(offlineExpTime, offlineExp); }
};

}  // namespace velmoran
