#pragma once

#include <functional>
#include <map>
#include <optional>

#include "model/battle_context.h"
#include "protocol/battle.h"
#include "shell/route.h"
#include "ui/layer.h"

namespace velmoran {

/// The part of the result screen where a kind of fight writes what it won.
struct ResultPage {
    /// The whole result screen, over which a dialog may stand.
    QLayer& screen;
    /// Its dialog panel.
    QWidget& panel;
    /// The top left corner of the free space right of the figure, in the panel.
    Point at;
    float width = 0;
    const std::optional<BATTLE_SendPrizeResponse>& prize;
    /// What the fight was asked with.
    const BattleContext& fight;
};

/// How one kind of fight ends. What it leaves empty ends as a stage fight does: the stage's prize for a win, the
/// advice for a loss, and an OK button that leads by the function that asked for the fight.
struct FightEnding {
    /// Fills a won fight's page in place of the stage's prize.
    std::function<void(const ResultPage&)> wonPage;
    /// Takes over the page of a won or lost fight, which then has no OK button.
    std::function<void(const ResultPage&)> insteadOfPage;
    /// Takes over a won fight before its result screen shows anything.
    std::function<void()> insteadOfWin;
    /// Where OK leads, whatever the outcome, and with no guide's step.
    std::optional<SceneId> leadsTo;
    /// The hub goes on with the ending when it is next entered.
    std::function<void()> atHub;
};

/// A fight that has just been played: how it ends, and the context that it was asked with.
struct TakenFight {
    FightEnding ending;
    BattleContext context;
};

/// Each kind of fight's ending, registered by the feature that asks for such fights.
class FightEndings {
public:
    void add(BattleResultType kind, FightEnding ending);

    /// The fight that has just been played, by the kind of the battle context, which is taken with it: what follows
    /// the fight finds the context of none. What its ending does at the hub waits there for it.
    TakenFight take();
    /// The hub goes on with the ending of a fight of this kind when it is next entered.
    void goOnAtHub(BattleResultType kind);
    /// The hub is up: the ending that waited for it goes on, once.
    void backAtHub();

private:
    const FightEnding& of(BattleResultType kind) const;

    std::map<BattleResultType, FightEnding> endings_;
};

/// Puts the first marks of the running events on what they raise, and uses them up when two or more were shown.
void showEventMarks(QWidget& first, QWidget* second);

}  // namespace velmoran
