#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// An artefact that a unit wears and that grows by absorbing others.
struct Fate {
    int32_t id = 0;      // of this instance
    int32_t baseId = 0;  // the template
    std::string name;
    int8_t quality = 0;
    int32_t iconId = 0;
    int32_t centsCount = 0;  // price in fragments; 0 when not sold for them
    std::vector<AttrValue> attrAdd;
    std::string content;
    int32_t exp = 0;
    int32_t nextLevelExp = 0;
    int32_t level = 0;
    int32_t totalExp = 0;  // what absorbing it gives
    int32_t count = 0;
    int8_t priority = 0;

    void fields(auto& io) {
        io(id, baseId, utf(name), quality, iconId, centsCount, list<int8_t>(attrAdd), utf(content), exp, nextLevelExp,
           level, totalExp, count, priority);
    }
};

/// Replaces the content of the fate bag.
struct HUNTFATE_SyncFateBag {
    static constexpr MessageId id = Protocol::HUNTFATE_SyncFateBag;
    std::vector<Fate> fates;

    void fields(auto& io) { io(blob(list<int32_t>(fates))); }
};

/// The card of a drawn fortune, as a chat link shows it.
struct FortuneSign {
    static constexpr ItemType type = ITEM_TYPE_FORTUNE;

    int32_t playerId = 0;
    int8_t quality = 0;
    std::string name;
    std::vector<std::string> goodStr;
    std::vector<std::string> badStr;
    int32_t iconId = 0;
    int32_t creditPrize = 0;

    void fields(auto& io) {
        io(playerId, quality, utf(name), list<int8_t>(goodStr, utf), list<int8_t>(badStr, utf), iconId, creditPrize);
    }
};

}  // namespace velmoran
