#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/progress_bar.h"
#include "ui/vip_label.h"

namespace velmoran {

class Shell;

/// The hub's top-left corner: the VIP badge on the head, stamina with its cap, and the two currencies.
class HomeHeadFrame : public QWidget {
public:
    HomeHeadFrame();

    /// Stamina, currencies, VIP badge and the add button, from the model.
    void refreshResource();
    /// Only the three amounts, as the money tree wants after each shake.
    void refreshAmounts();

    Handle<QButton> head;
    Handle<QVipLabel> viplevel;
    Handle<QProgressBar> power;
    Handle<QButton> addPower;
    Handle<QLabel> baozivalue;
    Handle<QLabel> tianbivalue;
    Handle<QLabel> tongbivalue;

private:
    Timer catchingUp_;
};

/// Keeps for the run which amounts of the head frame rose since it last showed them. It must hear each gain before the
/// hub's own screens do.
void followGains(Shell& shell);

/// The stamina cap at the player's level.
int staminaCap();

}  // namespace velmoran
