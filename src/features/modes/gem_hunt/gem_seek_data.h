#pragma once

#include <string>
#include <vector>

#include "model/model.h"
#include "protocol/gem.h"

namespace velmoran {

/// Who picks the gem of a find, by the gem-hunt privilege at the player's VIP level.
enum class SeekVipState : int8_t {
    SEEK_VIP_UNVISIBEL = -1,  // the server picks, and no VIP level is hinted at
    SEEK_VIP_VISIBEL = 0,     // the server picks; a higher VIP level would let the player
    SEEK_VIP_OPEN = 1,        // the player picks
    NONE = 2,                 // no entry: as `SEEK_VIP_UNVISIBEL`
};

/// The gem hunt as its replies told it. Gems and tiers are kept by position, from 1: a reply with fewer leaves the
/// rest as they were.
struct GemSeekData {
    int8_t gemSeekMaxTimes = 0;
    int8_t gemSeekTimes = 0;  // only the token reply tells them
    std::vector<GemSeekGem> gemInfo;
    int32_t itemId = 0;
    std::vector<MultipleData> gemMulInfo;
    std::string vipTip;
    int8_t initResult = 1;

    GEM_RevealerResponse revealer;
    GEM_DoubleResponse multiple{.result = 1};

    /// The gem at a position from 1; an empty one where none was sent.
    GemSeekGem gemAt(int position) const;
    /// The tier at a position from 1; an empty one where none was sent.
    MultipleData tierAt(int position) const;
    /// The caption under the gem at a position: its kind's name, and "0" where no gem was sent.
    std::string gemCaption(int position) const;

    /// The position of the tier that the next double aims at; 0 for none.
    int getDstGemMulIndex() const;
    /// The VIP level that the next double needs.
    int getMulCurOpenLv() const { return tierAt(getDstGemMulIndex()).openLv; }
    /// The multiplier stands at the last tier.
    bool isGemMulMaxRate() const;
    bool findPending() const { return initResult == GEM_GamingOpenResponse::kFindPending; }
};

inline GemSeekData& gemSeekData() {
    return roleState<GemSeekData>();
}

void apply(const GEM_GamingOpenResponse& reply);

/// "生命宝石" and the others, by kind.
std::string getGemName(GemKind kind);
SeekVipState getVIPState();

}  // namespace velmoran
