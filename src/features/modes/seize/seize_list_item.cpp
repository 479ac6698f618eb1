/*
 * Builds one row of the ladder from the stored boss, layering picture, selection frame, level and
 * lock, and plays the unlock once if it is due.
 */
#include "features/modes/seize/seize_list_item.h"

#include "features/modes/seize/seize_data.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kLockScale = 1.3f;
constexpr Seconds kUnlockWait = 1;
constexpr Seconds kUnlockTime = 1;
constexpr float kUnlockGrowth = 2.5f;

}  // namespace

Size SeizeTreasureListItem::rowSize() {
    return pictureSize(Resource::RES_SEIZE_ACTIVE("1"));
}

SeizeTreasureListItem::SeizeTreasureListItem(int position, int level) : QListItem(rowSize()) {
    const MonsterData* boss = seizeData().boss(position);
    add<QImage>(Resource::RES_SEIZE_ACTIVE(boss ? boss->rowPicture() : std::string("1"))).at(middle());
    focus = add<QImage>(Resource::RES_SEIZE_LIST_SELE).z(2).at(middle());
    focus->setVisible(false);
    add<QLabel>(std::to_string(level) + strings::fengshen_series, heading(24).outlined()).z(3).at(w() / 2, 18);
    const int unlocking = seizeData().isMonsterLockState(position);
    // Open bosses stop here without a lock. A locked one gets a still lock, and one being unlocked
    // goes on to the animation.
    if (unlocking == -1 && !seizeData().isMonsterLock(position)) return;
    auto& lock = add<QImage>(Resource::RES_HOME_STRUCTURE_LOCK).z(4).scale(kLockScale).at(middle());
    if (unlocking == -1) return;
    // After 1 s the lock fades for 1 s while growing from 1.3 to 3.25, and only then is the unlock
    // marked as played.
    lock.runAction(
        act::sequence({act::delay(kUnlockWait),
                       act::spawn({act::fadeOut(kUnlockTime), act::scaleTo(kUnlockTime, kLockScale * kUnlockGrowth)}),
                       act::hide(), act::call([position] {
                           // Looked up again by position, since a reply during the two seconds may
                           // have moved the ladder in memory.
                           if (MonsterData* opened = seizeData().boss(position)) opened->state = BossLock::Open;
                           seizeData().seizeTreasure_newUnlock = -1;
                       })}));
}

}  // namespace velmoran
