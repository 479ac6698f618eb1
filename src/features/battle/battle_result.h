#pragma once

#include <optional>

#include "protocol/battle.h"
#include "shell/fight_endings.h"
#include "ui/layer.h"

namespace velmoran {

/// The screen that closes a fight with an outcome: what was won or how to do better, and the way back to where the
/// fight was asked. What a kind of fight shows of its own is its `FightEnding`.
class BattleResult : public QLayer {
public:
    static inline Handle<BattleResult> inst;

    enum Kind { TYPE_SUCCESS = 1, TYPE_FAILURE = 2 };

    BattleResult(Kind kind, std::optional<BATTLE_SendPrizeResponse> prize);

    Kind kind() const { return kind_; }
    /// What the fight was asked with, which the result took from the model.
    const BattleContext& fight() const { return fight_.context; }
    /// Where the OK button leads, by the function that asked for the fight.
    static SceneId returnScene(const BattleContext& fight);

private:
    void onEnter() override;
    void onCleanup() override;
    /// False when the mode goes on elsewhere, without an OK button.
    bool buildContent();
    /// Lays the rewards above the place where the gains hold still on their way up, and the spoils below it.
    void buildStage(const ResultPage& page);
    void buildAdvice(const ResultPage& page);
    void ok();
    void queueRewards();

    Kind kind_;
    std::optional<BATTLE_SendPrizeResponse> prize_;
    /// Taken when the result is built.
    TakenFight fight_;
    Handle<QWidget> panel_;
    /// Fixed when the result is built.
    SceneId back_;
    float contentWidth_ = 0;
    bool entered_ = false;
    /// Set when the result goes on to the hub at once.
    bool leaving_ = false;
};

}  // namespace velmoran
