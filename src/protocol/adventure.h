#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

/// What the gates cost and hold; only the premium price of a reset is shown.
struct AdventureResource {
    int64_t coins = 0;
    int32_t currency = 0;  // the price of one reset
    int32_t credit = 0;
    int32_t physical = 0;
    int32_t guild = 0;
    int32_t soul = 0;
    int64_t exp = 0;
    int64_t time = 0;
    std::string icon;

    void fields(auto& io) { io(coins, currency, credit, physical, guild, soul, exp, time, utf(icon)); }
};

/// The state of one gate of the row, by its number.
struct AdventureDeskState {
    enum Value : int8_t { Done = 0, Current = 1, Box = 2, Locked = -1 };
    int8_t type = 0;  // the gate's number, from 1
    Value value = Locked;

    void fields(auto& io) { io(type, value); }
};

/// A gate's guardian.
struct AdventureDesk {
    int32_t id = 0;
    int32_t imageId = 0;  // its figure
    std::string name;
    int32_t quality = 0;

    void fields(auto& io) { io(id, imageId, utf(name), quality); }
};

struct AdventureText {
    std::string text;

    void fields(auto& io) { io(utf(text)); }
};

struct AdventureCount {
    int32_t value = 0;

    void fields(auto& io) { io(value); }
};

/// The whole state of the gates in six sections. A section without entries leaves the list that the client holds,
/// except the prizes, which are always replaced.
struct AdventureState {
    std::vector<AdventureResource> resources;
    /// One prize a group: the last record in it.
    std::vector<PrizeGroup<int16_t>> prizes;
    std::vector<AdventureDeskState> deskStates;
    std::vector<AdventureDesk> desks;
    std::vector<AdventureText> help;
    /// The current gate, the turns used and the resets left; for one gate its hero limit, its tries left and the heroes
    /// that fought it last.
    std::vector<AdventureCount> counts;

    void fields(auto& io) {
        io(blobs<int16_t>(resources), blobs<int16_t>(prizes), blobs<int16_t>(deskStates), blobs<int16_t>(desks));
        io(blobs<int16_t>(help), blobs<int16_t>(counts));
    }
};

struct passworldGate_AllRequest {
    static constexpr MessageId id = Protocol::passworldGate_AllRequest;
};

struct passworldGate_ALLResponse {
    static constexpr MessageId id = Protocol::passworldGate_ALLResponse;
    AdventureState state;

    void fields(auto& io) { io(state); }
};

/// Asks for the team that may fight a gate.
struct USER_PassWorldFormationModifyRequest {
    static constexpr MessageId id = Protocol::USER_PassWorldFormationModifyRequest;
    int8_t stage = 0;

    void fields(auto& io) { io(stage); }
};

struct USER_PassWorldFormationModifyResponse {
    static constexpr MessageId id = Protocol::USER_PassWorldFormationModifyResponse;
    AdventureState state;

    void fields(auto& io) { io(state); }
};

struct passworldGate_BattleRequest {
    static constexpr MessageId id = Protocol::passworldGate_BattleRequest;
    int8_t stage = 0;
    /// The player first, then the companions chosen.
    std::vector<int32_t> heroes;

    void fields(auto& io) { io(stage, heroes); }
};

struct passworldGate_BattleResponse {
    static constexpr MessageId id = Protocol::passworldGate_BattleResponse;
    AdventureState state;

    void fields(auto& io) { io(state); }
};

struct passworldGate_BoxRequest {
    static constexpr MessageId id = Protocol::passworldGate_BoxRequest;
    int8_t stage = 0;

    void fields(auto& io) { io(stage); }
};

/// The box's prizes, with the desks as they now are.
struct passworldGate_BoxResponse {
    static constexpr MessageId id = Protocol::passworldGate_BoxResponse;
    AdventureState state;

    void fields(auto& io) { io(state); }
};

struct passworldGate_RestartRequest {
    static constexpr MessageId id = Protocol::passworldGate_RestartRequest;
};

struct passworldGate_RestartResponse {
    static constexpr MessageId id = Protocol::passworldGate_RestartResponse;
    AdventureState state;

    void fields(auto& io) { io(state); }
};

/// A band of levels of the ranking.
struct AdventureBand {
    int8_t start = 0;
    int8_t end = 0;

    void fields(auto& io) { io(start, end); }
};

/// The ranking button asks without a band, for the bands and the first one's rows; a band's tab names its band.
struct BATTLE_RankListPassWorldRequest {
    static constexpr MessageId id = Protocol::BATTLE_RankListPassWorldRequest;
    struct Band {
        AdventureBand band;
        void fields(auto& io) { io(blob(band)); }
    };
    std::optional<Band> band;

    void fields(auto& io) { io(tail(band, 4)); }
};

struct AdventureRankRow {
    int8_t vipLevel = 0;
    std::string playerName;
    int32_t hightest = 0;  // the furthest gate
    int32_t times = 0;     // the turns that it took

    void fields(auto& io) { io(vipLevel, utf(playerName), hightest, times); }
};

struct BATTLE_RankListPassWorldResponse {
    static constexpr MessageId id = Protocol::BATTLE_RankListPassWorldResponse;
    std::vector<AdventureBand> bands;
    std::vector<AdventureRankRow> rows;

    void fields(auto& io) { io(blobs<int16_t>(bands), blobs<int16_t>(rows)); }
};

}  // namespace velmoran
