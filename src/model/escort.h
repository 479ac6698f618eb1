#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/color.h"
#include "model/model.h"
#include "protocol/escort.h"

namespace velmoran {

/// 福, 禄, 寿, 喜 or 财. The god of wealth, and a quality that is not known, count as the nearest of these.
std::string treasureName(TreasureQuality quality);
Color treasureColor(TreasureQuality quality);

/// A carrier on the escort board.
struct TotalPlayerInfo : CarrierRecord {
    static constexpr int64_t kTotalTimeMs = 20 * 60 * 1000;

    explicit TotalPlayerInfo(const CarrierRecord& record);

    bool lootByMyself = false;
    int64_t surplusTime = 0;  // milliseconds until it arrives; it may fall below 0

    void cycle(int64_t elapsedMs) { surplusTime -= elapsedMs; }
    /// The player's own carrier has a picture of its own.
    std::string iconFile() const;
};

/// The escort board, with what the player may still do on it today.
struct AttendActivityData {
    std::vector<TotalPlayerInfo> infos;
    int32_t carrycout = 0;   // runs
    int32_t lootedcout = 0;  // robberies
    int32_t time = 0;        // seconds until the next robbery: from the board's answer, until its countdown ends

    /// The wait for the next robbery: the board sets 0 as its countdown runs out.
    void setTime(int32_t seconds) { time = seconds; }
};

inline AttendActivityData& attendActivityData() {
    return roleState<AttendActivityData>();
}
inline XunBaoData& xunBaoData() {
    return roleState<XunBaoData>();
}

void apply(const CHARGEDART_InitResponse& reply);
void apply(const CHARGEDART_GetChargeDartQualityResponse& reply);

}  // namespace velmoran
