#pragma once

#include <vector>

#include "model/stage.h"
#include "protocol/stage.h"
#include "ui/window.h"

namespace velmoran {

class StageUI;

/// The repeat count of a sweep: at most ten, the server's bound and what the stamina pays for; ten when any is 0.
int repeatCount(int16_t battleTimes, int32_t stamina);

/// The window of one common or activity stage: its figures, its three fights, what passing it brings, and the buttons
/// that fight it once or sweep it.
class StageInstUI : public QDialog {
public:
    static inline Handle<StageInstUI> inst;
    static constexpr Size kSize{STD_SIZE.width + 30, STD_SIZE.height + 70};

    StageInstUI(StageUI& map, const StageItems& stage);

    /// The stage's figures have come again: the repeat count follows the stamina, and the buttons wake.
    void refreshBtn();
    /// Asks again, without a waiting dialog, after the stamina has grown.
    void request();
    /// The button that fights the stage once.
    QButtonGreen& fightButton() const { return onetaofa_ ? *onetaofa_ : *taofa_; }

private:
    void buildUpperPanel(const BATTLE_OpenInstanceUIResponse& figures);
    void buildLowerPanel(const StageItems& stage);
    void buildRewardBox(QWidget& strip, const StageItems& stage, float x);
    void buildButtons(const StageItems& stage);
    const BATTLE_OpenInstanceUIResponse& figures() const;
    bool isOpenStage() const;

    void fightOnce();
    void sweep();
    void startSweep();
    /// The stamina offer of a stage: a free restore, a paid one, or the news that none is left today.
    void buyPowerRequest();

    StageUI& map_;
    int chapterId_ = 0;
    int itemId_ = 0;
    bool passed_ = false;
    PackedProgress fight_ = kNoProgress;
    int battleTime_ = 0;
    std::vector<StageUnlock> funAndPets_;
    Handle<QButtonGreen> taofa_;
    Handle<QButtonGreen> taofaMore_;
    Handle<QButtonGreen> onetaofa_;
};

}  // namespace velmoran
