#pragma once

#include "model/stage.h"
#include "protocol/stage.h"
#include "ui/button.h"
#include "ui/window.h"

namespace velmoran {

/// The window of one elite stage: its figures and drops, and a fight button that first asks for a paid reset once
/// the day's fight of a passed stage is spent.
class EliteEctype : public QDialog {
public:
    static inline Handle<EliteEctype> inst;

    explicit EliteEctype(const StageItems& stage);

    /// After a reset: the stage is free again, and the fight starts, whether the window is still up or not.
    static void refresh(int32_t state);
    /// The reset was refused or never answered: the button takes taps again.
    void unlock();
    QButtonGreen& fightButton() const { return *fight_; }

private:
    void buildUpperPanel(QWidget& panel, const StageItems& stage);
    void buildDrops(QWidget& lower);
    void fight();
    void proceed();
    static void startEliteFight();

    Handle<QButtonGreen> fight_;
    bool passed_ = false;
    bool resetting_ = false;
};

}  // namespace velmoran
