#include "shell/fight_endings.h"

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

FightEnding FightEndings::take() {
    BattleContext& context = battleContext();
    FightEnding ending = of(context.battleResultType);
    // Spent, so that nothing after the fight takes it for one still under way, as a chat duel's offers would.
    if (!ending.atHub) context.battleResultType = BattleResultType::Stage;
    return ending;
}

void FightEndings::backAtHub() {
    BattleContext& context = battleContext();
    const FightEnding& ending = of(context.battleResultType);
    if (!ending.atHub) return;
    context.battleResultType = BattleResultType::Stage;
    ending.atHub();
}

void showEventMarks(QWidget& first, QWidget* second) {
    auto& marks = activityMark();
    if (!marks.empty() && !marks[0].icon.empty()) first.add<QActivityMark>(marks[0].icon).z(5).centered();
    if (marks.size() < 2) return;
    if (second && !marks[1].icon.empty()) second->add<QActivityMark>(marks[1].icon).z(5).centered();
    marks.clear();
}

}  // namespace velmoran
