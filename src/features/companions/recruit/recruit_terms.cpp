/*
 * Tests a row's token price and level against values passed in, without reading or changing the
 * player or the screen itself.
 */
#include "features/companions/recruit/recruit_terms.h"

namespace velmoran::recruit {

bool isRejoin(const RecruitableCompanion& row) {
    // The flags must equal the three bits exactly; a row with one bit more or fewer is no rejoin.
    return row.recruitFlag == kRejoinFlag;
}

bool brandMet(const RecruitableCompanion& row, const Brands& brands) {
    const auto held = brands.find(row.resType);
    // A colour missing from the map fails even at a price of 0.
    return held != brands.end() && held->second >= row.resCount;
}

bool levelMet(const RecruitableCompanion& row, int playerLevel) {
    return playerLevel >= row.companionLevel;
}

Terms termsOf(const RecruitableCompanion& row, const Brands& brands, int playerLevel) {
    Terms terms{.plateEnabled = brandMet(row, brands),
                .levelEnabled = levelMet(row, playerLevel),
                .shownCount = row.resCount,
                .rejoin = isRejoin(row)};
    if (terms.rejoin) {
        terms.plateEnabled = true;
        terms.shownCount = 0;
    }
    return terms;
}

int initialFocus(const std::vector<RecruitableCompanion>& rows, const Brands& brands, int playerLevel) {
    int chosen = 0;
    for (int row = 1; row <= std::ssize(rows); ++row) {
        const RecruitableCompanion& each = rows[static_cast<size_t>(row - 1)];
        if (!brandMet(each, brands) || !levelMet(each, playerLevel)) continue;
        // With qualities 3, 5 and 5, all with their terms met, the choice moves from row 1 to 2 to
        // 3, since >= lets the later one win a tie.
        if (chosen == 0 || each.quality >= rows[static_cast<size_t>(chosen - 1)].quality) chosen = row;
    }
    return chosen != 0 ? chosen : static_cast<int>(rows.size());
}

}  // namespace velmoran::recruit
