/*
 * Holds what the palace's handlers share: access to the saved state, the fodder test, merging and
 * the bag sync.
 */
#include "server/fates/fate_palace.h"

#include "server/role/gains.h"
#include "server/role/records.h"

namespace velmoran::server {

namespace {
constexpr int8_t kWhite = 1;
constexpr int32_t kTopLevel = 10;
}  // namespace

FatePalace& palaceOf(Call& call) {
    return call.state<FatePalace>();
}

bool isFodder(const OwnedFate& fate) {
    return fate.row().quality <= kWhite && fate.exp == 0;
}

void absorb(OwnedFate& fate, const OwnedFate& food) {
    fate.exp += food.totalExp();
    while (fate.level < kTopLevel && fate.nextLevelExp() > 0 && fate.exp >= fate.nextLevelExp()) {
        // The level's price comes off before the level rises, since nextLevelExp depends on it. At
        // level 10 the surplus stays in exp.
        fate.exp -= fate.nextLevelExp();
        ++fate.level;
    }
}

void syncFateBag(Call& call) {
    call.reply(HUNTFATE_SyncFateBag{recordsOf(roleOf(call).fateBag)});
}

}  // namespace velmoran::server
