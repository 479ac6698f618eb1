/*
 * Turns the server's list of days into the records that the window shows, and finds the next day
 * to select. A fresh list and a confirmed claim end in the same steps: the advert and the icon's
 * badge are worked out from the days, and only then is the badges signal sent, so its listeners
 * read settled values.
 */
#include "features/rewards/seven_login/seven_login_data.h"

#include <ranges>

#include "model/badges.h"
#include "model/signals.h"

namespace velmoran {
namespace {

constexpr int kLastDay = int(SevenLoginData::kMostDays);

/// The advert follows the first companion of a day still to claim, and goes once that day is claimed.
void advertise(const std::vector<SevenLoginItemData>& days) {
    Badges& marks = badges();
    for (const SevenLoginItemData& day : days) {
        if (day.companionSize == 0) continue;
        // The list runs items, fates, companions, so with 2 items and 1 fate the first companion
        // is at index 3. The test of companionSize above keeps this index inside the list.
        const CompanionData* first = day.list[size_t(day.itemSize) + size_t(day.fateSize)].companion();
        if (day.activityBtn == SevenLoginDay::Claimed) {
            if (marks.adHero && first && marks.adHero->compID == first->compID) marks.adHero.reset();
            continue;
        }
        // An advert that already stands is not replaced, so among several unclaimed days the
        // earliest gives it.
        if (!marks.adHero && first) marks.adHero = *first;
        marks.openAd = false;
    }
}

}  // namespace

void SevenLoginData::loadPrizeInfo(const Campaign_sevenLoginList& list) {
    currentDay = list.currentDay;
    functionOpen = list.functionOpen;
    lingQu = list.lingQu;
    prizeData.clear();
    for (const SevenLoginDay& day : list.days | std::views::take(kMostDays)) {
        SevenLoginItemData& kept = prizeData.emplace_back();
        kept.list = prizesOf(day.prizes);
        kept.itemSize = int(day.prizes.items.size());
        kept.fateSize = int(day.prizes.fates.size());
        kept.companionSize = int(day.prizes.companions.size());
        // typeList runs beside list, one kind for each prize in the same order: 2 items and 1
        // companion give ITEM, ITEM, COMPANION.
        kept.typeList.insert(kept.typeList.end(), size_t(kept.itemSize), PrizeShowType::SHOW_TYPE_ITEM);
        kept.typeList.insert(kept.typeList.end(), size_t(kept.fateSize), PrizeShowType::SHOW_TYPE_FATE);
        kept.typeList.insert(kept.typeList.end(), size_t(kept.companionSize), PrizeShowType::SHOW_TYPE_COMPANION);
        kept.day = day.day;
        kept.activityBtn = day.state;
    }
    advertise(prizeData);
    // With every day claimed the icon would open nothing to claim, at login as after the last claim.
    badges().sevenDayDue = anyLeft();
    signals().badges.emit();
}

bool SevenLoginData::anyLeft() const {
    return std::ranges::any_of(prizeData, [](const SevenLoginItemData& day) {
        return day.activityBtn == SevenLoginDay::Claimable || day.activityBtn == SevenLoginDay::Waiting;
    });
}

int SevenLoginData::getNextDay() const {
    // Two passes, so a claimable day wins over an earlier one still to come: claimed, waiting,
    // claimable gives 3.
    for (const SevenLoginDay::State wanted : {SevenLoginDay::Claimable, SevenLoginDay::Waiting}) {
        const auto found = std::ranges::find(prizeData, wanted, &SevenLoginItemData::activityBtn);
        if (found != prizeData.end()) return int(found - prizeData.begin()) + 1;
    }
    return 0;
}

void SevenLoginData::markClaimed(int place) {
    if (place < 1 || place > std::ssize(prizeData)) return;
    prizeData[size_t(place - 1)].activityBtn = SevenLoginDay::Claimed;
    advertise(prizeData);
    Badges& marks = badges();
    if (place == kLastDay) marks.openAd = false;
    marks.sevenDayDue = anyLeft();
    signals().badges.emit();
}

}  // namespace velmoran
