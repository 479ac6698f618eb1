#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/turnpage_number.h"

namespace velmoran {

class Battle;

/// What a player may touch during a replay: skip, with its VIP rule and countdown, the speed button, and the round
/// counter that hangs from the top of the screen.
class BattleControls {
public:
    explicit BattleControls(Battle& battle);

    void buildSkip();
    /// With `cards` cards, showing the first round.
    void buildRound(int cards);
    /// No counter, and the rounds count from the first again.
    void removeRound();
    /// An attack of another round than the counter's turns it on by one card.
    void enterRound(int round);
    int currRound() const { return currRound_; }
    /// The counter is built anew when the application comes back.
    void rebuildCounter();
    /// Where the request allows it.
    void buildSpeed(bool offered);
    void removeSpeed();
    /// The developer's way to the pace board, while the switch is on.
    void buildBoardButton();

    const Handle<QButton>& skipBattle() const { return skipBattle_; }
    const Handle<QLabel>& vipTip() const { return vipTip_; }
    const Handle<QButton>& speedButton() const { return speedButton_; }

private:
    void openSkipButton();
    void pressSkip();
    void toggleSpeed();

    Battle& battle_;
    bool canSkipBattle_ = false;
    int times_ = 0;
    Timer countdown_;
    Handle<QButton> skipBattle_;
    Handle<QLabel> skipTip_;
    Handle<QLabel> vipTip_;
    Handle<QButton> speedButton_;
    Handle<QButton> boardButton_;
    Handle<QImage> round_;
    Handle<QTurnpageNumber> counter_;
    int cards_ = 1;
    int currRound_ = 1;
};

}  // namespace velmoran
