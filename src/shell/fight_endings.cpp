/*
 * Maps each kind of battle to its ending and hands a finished fight over with its context. A
 * follow-up for the hub is kept in the role's state until `backAtHub` runs it.
 */
#include "shell/fight_endings.h"

#include <utility>

#include "model/activity_marks.h"
#include "ui/activity_mark.h"

namespace velmoran {

void FightEndings::add(BattleResultType kind, FightEnding ending) {
    endings_[kind] = std::move(ending);
}

const FightEnding& FightEndings::of(BattleResultType kind) const {
    static const FightEnding stage;
    const auto found = endings_.find(kind);
    return found == endings_.end() ? stage : found->second;
}

namespace {

/// An ending that waits for the hub. Forgotten with the role: another role's hub goes on with nothing of this one's.
struct DueAtHub {
    std::function<void()> goOn;
};

}  // namespace

TakenFight FightEndings::take() {
    // Initializers run in order: the kind must be read before the exchange empties the context.
    TakenFight fight{.ending = of(battleContext().battleResultType), .context = std::exchange(battleContext(), {})};
    if (fight.ending.atHub) roleState<DueAtHub>().goOn = fight.ending.atHub;
    return fight;
}

void FightEndings::goOnAtHub(BattleResultType kind) {
    // Unlike `take`, this also clears a waiting follow-up when the kind has none.
    roleState<DueAtHub>().goOn = of(kind).atHub;
}

void FightEndings::backAtHub() {
    // Emptied before the call, so it runs once and may itself set the next one.
    if (const std::function<void()> goOn = std::exchange(roleState<DueAtHub>().goOn, {})) goOn();
}

void showEventMarks(QWidget& first, QWidget* second) {
    const auto& marks = activityMark();
    if (!marks.empty() && !marks[0].icon.empty()) first.add<QActivityMark>(marks[0].icon).z(5).centered();
    if (marks.size() < 2) return;
    if (second && !marks[1].icon.empty()) second->add<QActivityMark>(marks[1].icon).z(5).centered();
    useUpActivityMarks();
}

}  // namespace velmoran
