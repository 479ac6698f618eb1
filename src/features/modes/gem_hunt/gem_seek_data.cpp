/*
 * Keeps what the gem replies told and answers the window's questions about it. Positions count
 * from 1 throughout and 0 means none, so the result of `getDstGemMulIndex` can go straight into
 * `tierAt`, which gives an empty tier for 0.
 */
#include "features/modes/gem_hunt/gem_seek_data.h"

#include <algorithm>

#include "model/vip_tables.h"

namespace velmoran {
namespace {

template <class T>
T at(const std::vector<T>& entries, int position) {
    return position >= 1 && position <= static_cast<int>(entries.size()) ? entries[size_t(position - 1)] : T{};
}

/// Writes the new entries over the old ones, by position.
template <class T>
void overwrite(std::vector<T>& kept, const std::vector<T>& fresh) {
    // Grown before the copy, which needs room for all the new entries. It never shrinks: 4 new
    // entries over 6 replace the first 4.
    if (kept.size() < fresh.size()) kept.resize(fresh.size());
    std::ranges::copy(fresh, kept.begin());
}

}  // namespace

GemSeekGem GemSeekData::gemAt(int position) const {
    return at(gemInfo, position);
}

MultipleData GemSeekData::tierAt(int position) const {
    return at(gemMulInfo, position);
}

std::string GemSeekData::gemCaption(int position) const {
    // Checks the range itself, because the empty gem from `gemAt` would still be given a kind's
    // name.
    return position >= 1 && position <= std::ssize(gemInfo) ? getGemName(gemInfo[size_t(position - 1)].type) : "0";
}

int GemSeekData::getDstGemMulIndex() const {
    // With tiers of 2, 4 and 8 and a target of 4, this gives position 2.
    const auto found = std::ranges::find(gemMulInfo, multiple.multipleDst, &MultipleData::multiple);
    return found == gemMulInfo.end() ? 0 : static_cast<int>(found - gemMulInfo.begin()) + 1;
}

bool GemSeekData::isGemMulMaxRate() const {
    // The emptiness test comes first, as `back()` needs an entry.
    return !gemMulInfo.empty() && gemMulInfo.back().multiple == multiple.multipleCur;
}

// Leaves the uses, the last find and the last double untouched.
void apply(const GEM_GamingOpenResponse& reply) {
    GemSeekData& data = gemSeekData();
    data.gemSeekMaxTimes = reply.gemSeekMaxTimes;
    overwrite(data.gemInfo, reply.gems);
    data.itemId = reply.itemId;
    overwrite(data.gemMulInfo, reply.tiers);
    data.vipTip = reply.vipTip;
    data.initResult = reply.initResult;
}

std::string getGemName(GemKind kind) {
    switch (kind) {
        case ATTR_GEMSTONE_HP: return "生命宝石";
        case ATTR_GEMSTONE_POWERACT: return "武攻宝石";
        case ATTR_GEMSTONE_MAGICACT: return "法攻宝石";
        case ATTR_GEMSTONE_POWER: return "武防宝石";
        case ATTR_GEMSTONE_MAGIC: return "法防宝石";
        default: return "先攻宝石";
    }
}

SeekVipState getVIPState() {
    const VIPLevelInfo* entry = vipTables().getNowVipInfo(VIP_ID_GEM_SEEK);
    if (!entry) return SeekVipState::NONE;
    // `payCount` serves as a switch here, not as a count.
    switch (entry->payCount) {
        case 1: return SeekVipState::SEEK_VIP_OPEN;
        case 0: return SeekVipState::SEEK_VIP_VISIBEL;
        case -1: return SeekVipState::SEEK_VIP_UNVISIBEL;
        default: return SeekVipState::NONE;
    }
}

}  // namespace velmoran
