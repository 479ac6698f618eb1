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
    /// With `times` cards, showing the first.
    void buildRound(int cards);
    void removeRound();
    void turnRound();
    /// The counter is built anew when the application comes back.
    void rebuildCounter();
    /// Where the request allows it.
    void buildSpeed(bool offered);
    void removeSpeed();
    /// The developer's way to the pace board, while the switch is on.
    void buildBoardButton();

    bool canSkipBattle = false;
    int times = 0;
    Handle<QButton> skipBattle;
    Handle<QLabel> skipTip;
    Handle<QLabel> vipTip;
    Handle<QButton> speedButton;
    Handle<QButton> boardButton;

private:
    void openSkipButton();
    void pressSkip();
    void toggleSpeed();

    Battle& battle_;
    Timer countdown_;
    Handle<QImage> round_;
    Handle<QTurnpageNumber> counter_;
};

}  // namespace velmoran
