#pragma once

#include <memory>
#include <vector>

#include "core/callback.h"
#include "engine/handle.h"

namespace velmoran {

class Battle;
class BattleSprite;
class SkillEffect;
struct BattleFilm;

/// An attack film, played as seven steps: find the units, show the buffs, walk up, prepare the skill, strike, play
/// the effect with its hits, walk back. Each step starts the next when its phase is over, so one attack plays at a
/// time, each phase after the one before.
class AttackChain {
public:
    /// `done` starts the next film. Units that the film names and the field lacks make it skip at once.
    AttackChain(Battle& battle, BattleFilm& film, Callback<> done);
    ~AttackChain();

    void run();

    // The signals of the splash, the effect and the hits.
    void onActBuffFinished();
    void onSkillEffectFinished();
    void onCritFinished();
    bool isEffectFinished() const { return skillEffectFinished_ && critFinished_; }
    /// After a new display of the units: a film whose units it took ends here, and the next one starts.
    void leaveIfGone();

    /// The units of the display on which the film began; empty once a later display has replaced them.
    const Handle<BattleSprite>& atkUnit() const { return atkUnit_; }
    /// By target, in film order.
    const std::vector<Handle<BattleSprite>>& defUnit() const { return defUnit_; }
    /// Whether the attacker and every target are still on the field.
    bool unitsStand() const;

private:
    bool actInit();
    void actBuff();
    void actMoveTo();
    void actSkillSplash();
    void actAttack();
    void actSkillEffect();
    void actMoveBack();
    void later(double seconds, Callback<> next);
    /// Whether the film goes on: not yet finished, and its units still stand. A film without them ends.
    bool onField();
    /// Starts the next film after a pause, once.
    void finish();

    Battle& battle_;
    BattleFilm& film_;
    Callback<> done_;
    std::unique_ptr<SkillEffect> effect_;
    Handle<BattleSprite> atkUnit_;
    std::vector<Handle<BattleSprite>> defUnit_;
    bool playable_ = false;
    bool buffDone_ = false;
    bool skillEffectFinished_ = false;
    bool critFinished_ = false;
    bool effectStepDone_ = false;
    bool finished_ = false;
};

}  // namespace velmoran
