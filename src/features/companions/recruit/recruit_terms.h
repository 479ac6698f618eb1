#pragma once

#include <map>
#include <vector>

#include "protocol/companion.h"

// What the recruitment hall asks of a companion, and which one it shows first.
namespace velmoran::recruit {

/// The player's tokens by colour; a colour that never came is missing, which is not the same as none.
using Brands = std::map<JadeColor, int32_t>;

/// Open, recruitable and once in the team: called back without tokens.
constexpr int32_t kRejoinFlag = RECURIT_FLAG_OPEN | RECURIT_FLAG_RECRUITABLE | RECURIT_FLAG_LEAVED;

bool isRejoin(const RecruitableCompanion& row);
/// The player holds tokens of the row's colour, and enough of them.
bool brandMet(const RecruitableCompanion& row, const Brands& brands);
bool levelMet(const RecruitableCompanion& row, int playerLevel);

/// How the terms box and the recruit button show a row.
struct Terms {
    bool plateEnabled = false;
    bool levelEnabled = false;
    /// The token count shown: the price, or 0 for one who is called back.
    int32_t shownCount = 0;
    bool rejoin = false;

    bool active() const { return rejoin || (plateEnabled && levelEnabled); }
};
Terms termsOf(const RecruitableCompanion& row, const Brands& brands, int playerLevel);

/// The row, counted from 1, that the hall selects first: of those whose terms are met the best quality, the later on
/// a tie; with none, the last. 0 for an empty list.
int initialFocus(const std::vector<RecruitableCompanion>& rows, const Brands& brands, int playerLevel);

}  // namespace velmoran::recruit
