#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "protocol/companion.h"
#include "protocol/fate.h"
#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// A reward that waits in the message box to be claimed.
struct PlayerPrize {
    enum Type : int32_t {
        PRIZE_EVERYDAY_TYPE_COIN = 0,
        PRIZE_EVERYDAY_TYPE_CURRENCY_NOVIP = 1,
        PRIZE_EVERYDAY_TYPE_CURRENCY = 2,
        PRIZE_EVERYDAY_TYPE_CREDIT = 3,
        PRIZE_EVERYDAY_TYPE_ITEM = 4,
        PRIZE_EVERYDAY_TYPE_COMPANION = 5,
        PRIZE_EVERYDAY_TYPE_RESOURCE = 6,
        PRIZE_EVERYDAY_TYPE_PHYSICALPOWER = 7,
        PRIZE_EVERYDAY_TYPE_FATE = 8,
    };

    int32_t prizeType = PRIZE_EVERYDAY_TYPE_COIN;
    std::string prizeTitle;
    std::string prizeDesc;
    /// Copper, premium currency, reputation, stamina, and one without a name.
    std::array<int32_t, 5> resources{};
    std::optional<ItemRecord> item;
    std::optional<CompanionData> companion;
    std::optional<Fate> fate;

    void fields(auto& io) {
        io(prizeType, utf(prizeTitle), utf(prizeDesc));
        switch (prizeType) {
            case PRIZE_EVERYDAY_TYPE_ITEM: return io(flagged(item));
            case PRIZE_EVERYDAY_TYPE_COMPANION: return io(flagged(companion));
            case PRIZE_EVERYDAY_TYPE_RESOURCE: return io(resources);
            case PRIZE_EVERYDAY_TYPE_FATE: return io(flagged(fate));
            default: return;
        }
    }
};

/// All the prize mails, after every change.
struct USER_SyncPlayerPrize {
    static constexpr MessageId id = Protocol::USER_SyncPlayerPrize;
    std::vector<PlayerPrize> prizes;

    // The count is a signed byte: one that reads below 0 leaves the sync unread and the last one's mails standing,
    // rather than taken for an empty box.
    void fields(auto& io) { io(blob(list<int8_t>(prizes))); }
};

struct USER_PlayerPrizeGetRequest {
    static constexpr MessageId id = Protocol::USER_PlayerPrizeGetRequest;
    int32_t index = 0;  // in the order of the last sync, from 0

    void fields(auto& io) { io(index); }
};

struct USER_PlayerPrizeGetResponse {
    static constexpr MessageId id = Protocol::USER_PlayerPrizeGetResponse;
    int8_t code = 0;
    std::string reason;

    void fields(auto& io) { io(code, reason); }
};

}  // namespace velmoran
