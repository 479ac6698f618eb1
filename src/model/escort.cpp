/*
 * Looks up a treasure's name, colour and picture by its quality in one table, and fills the escort
 * board and the offer from the server's answers. Carrier records become board entries here, where
 * the two meanings of the robbery count are parted and the remaining seconds become milliseconds.
 */
#include "model/escort.h"

#include <algorithm>
#include <cstdlib>

#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"

namespace velmoran {
namespace {

struct TreasureLook {
    const TableText& name;
    Color color;
    const char* icon;
    const char* ownIcon;
};

// Indexed by the quality's number, so the rows must stay in the order of `TreasureQuality`. The
// last two differ in their pictures alone.
const TreasureLook kLooks[] = {
    {strings::tips_fu, {241, 240, 240}, "yunbao_fu", "myself_fuzi"},
    {strings::tips_lu, {103, 230, 83}, "yunbao_lu", "myself_luzi"},
    {strings::tips_shou, {88, 157, 227}, "yunbao_shou", "myself_shouzi"},
    {strings::tips_xi, {180, 38, 255}, "yunbao_xi", "myself_xizi"},
    {strings::tips_cai, {252, 151, 11}, "yunbao_cai", "myself_caizi"},
    {strings::tips_cai, {252, 151, 11}, "yunbao_caishen", "myself_caishen"},
};

// The clamp keeps the index inside the table, whatever number the server sent.
const TreasureLook& lookOf(TreasureQuality quality) {
    return kLooks[static_cast<int>(std::clamp(quality, TreasureQuality::Fu, TreasureQuality::GodOfWealth))];
}

}  // namespace

std::string treasureName(TreasureQuality quality) {
    return lookOf(quality).name;
}

Color treasureColor(TreasureQuality quality) {
    return lookOf(quality).color;
}

// The sign of the robbery count is a flag: -2 means that the player has robbed this carrier, and
// is kept as `lootByMyself` and a count of 2. The flag must be read before the body drops the
// sign. The seconds are widened first, so that the product cannot overflow 32 bits.
TotalPlayerInfo::TotalPlayerInfo(const CarrierRecord& record)
    : CarrierRecord(record), lootByMyself(canrobberytimes < 0), surplusTime(int64_t{surplusSeconds} * 1000) {
    canrobberytimes = static_cast<int32_t>(std::abs(int64_t{canrobberytimes}));
}

std::string TotalPlayerInfo::iconFile() const {
    const TreasureLook& look = lookOf(qualityValue);
    return Resource::RES_SKY_TREASURE_PRE(myselfID == player().id ? look.ownIcon : look.icon);
}

void apply(const CHARGEDART_InitResponse& reply) {
    AttendActivityData& board = attendActivityData();
    board.infos = std::vector<TotalPlayerInfo>(reply.carriers.begin(), reply.carriers.end());
    board.carrycout = reply.carrycout;
    board.lootedcout = reply.lootedcout;
    board.time = reply.time;
}

void apply(const CHARGEDART_GetChargeDartQualityResponse& reply) {
    xunBaoData() = reply.offer;
}

}  // namespace velmoran
