/*
 * Plays one film of a battle as a chain of steps: buffs, the walk to the target, the skill's
 * splash, the attack, its effect and the walk back. Each step sets up a callback or a delay that
 * starts the next, so control returns to the battle in between. Units may vanish during such a
 * wait, so the steps from actMoveTo on first ask onField, which ends the chain when the attacker
 * or a target is gone. However it ends, done_ is what hands over to whatever follows.
 */
#include "features/battle/attack_chain.h"

#include "core/runtime.h"
#include "engine/actions.h"
#include "features/battle/battle.h"
#include "features/battle/battle_controls.h"
#include "features/battle/battle_field.h"
#include "features/battle/battle_timing.h"
#include "features/battle/film_player.h"
#include "features/battle/skill_effect.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

/// How far short of its target's side a skill with an effect stops.
constexpr float kSkillStop = 110;
// Added to the first target's z, which puts the attacker in front of it.
constexpr int kAboveTarget = 20;
constexpr Seconds kAfterWalk = 0.1;
constexpr Seconds kBeforeNextFilm = 0.12;

}  // namespace

AttackChain::AttackChain(Battle& battle, BattleFilm& film, Callback<> done)
    : battle_(battle), film_(film), done_(std::move(done)) {
    // A film that cannot play is only noted here. The constructor does not call done_; run() does.
    playable_ = actInit();
}

AttackChain::~AttackChain() = default;

bool AttackChain::actInit() {
    if (!battle_.isMovie()) battle_.controls().enterRound(film_.record.huiHeShu);
    atkUnit_ = battle_.findUnit(film_.source());
    for (const TargetRecord& target : film_.record.targets) defUnit_.emplace_back(battle_.findUnit(target.id));
    // The server names only units of the fight; a film that names others is passed over rather than stall the replay.
    if (!unitsStand()) return false;
    atkUnit_->setSkillName(film_.skillName());
    effect_ = std::make_unique<SkillEffect>(battle_, film_, *this);
    return true;
}

bool AttackChain::unitsStand() const {
    // A handle is empty when no unit was found or the unit has since gone. An empty target list
    // passes, so a film without targets still plays.
    return atkUnit_ && std::ranges::all_of(defUnit_, [](const Handle<BattleSprite>& unit) { return bool(unit); });
}

bool AttackChain::onField() {
    if (!finished_ && unitsStand()) return true;
    finish();
    return false;
}

void AttackChain::finish() {
    // Several paths can lead here, some after the chain has ended; the flag lets done_ be
    // scheduled once.
    if (std::exchange(finished_, true)) return;
    later(kBeforeNextFilm, done_);
}

void AttackChain::later(double seconds, Callback<> next) {
    // The delay is an action of battle_, not of the attacker, so the chain can still finish when
    // the attacker is what has gone.
    battle_.runAction(act::sequence({act::delay(battleTiming().scaled(seconds)), act::call(std::move(next))}));
}

void AttackChain::run() {
    if (!playable_) {
        // No pause here: nothing was shown. Setting the flag first makes a later leaveIfGone do
        // nothing.
        finished_ = true;
        return done_();
    }
    actBuff();
}

void AttackChain::actBuff() {
    const std::vector<BuffId>& gains = film_.record.atkProChangeAdd;
    const std::vector<BuffId>& losses = film_.record.atkProChangeDec;
    // A first id of 0 counts as no gain. Just the first buff of each list is shown: gains of 7 and
    // 9 add 7.
    const bool gainShown = !gains.empty() && gains.front() != 0;
    const bool splash = gainShown && battleContext().isStageFight() && sideOf(film_.source()) == SIDE_LEFT &&
                        !battle_.filmPlayer().isPlaySkill() && atkUnit_->isPlayer();
    const bool queued = gainShown || !losses.empty();
    // Exactly one thing carries the chain on: the splash when there is one, else the buffs, else
    // the direct call at the end. The hook is set before the buffs are added, so that it is in
    // place whenever they finish.
    if (queued && !splash) atkUnit_->playBuffFinishCallback = [this] { onActBuffFinished(); };
    if (splash) battle_.filmPlayer().playSkill(film_.skillName(), [this] { onActBuffFinished(); });
    if (gainShown) atkUnit_->addBuff(gains.front(), BuffType::TYPE_ADD);
    if (!losses.empty()) atkUnit_->addBuff(losses.front(), BuffType::TYPE_DEC);
    if (!queued) onActBuffFinished();
}

void AttackChain::onActBuffFinished() {
    // However often the callback comes, the walk starts once.
    if (std::exchange(buffDone_, true)) return;
    actMoveTo();
}

void AttackChain::actMoveTo() {
    if (!onField()) return;
    battle_.filmPlayer().resetZOrders();
    // With nobody to walk up to, or a place that is neither kind, the attacker acts where it stands rather than stall.
    if (film_.record.location != LOCATION_TARGET || defUnit_.empty()) {
        return later(kAfterWalk, [this] { actSkillSplash(); });
    }

    const Handle<BattleSprite> first = defUnit_.front();
    // Where an attack without an effect stops, and also a skill that matches none of the cases
    // below.
    Point destination = first->getFacePosition();
    if (film_.hasSkillEffect()) {
        const EffectType type = film_.skillCfg()->effectType.value_or(EffectType::SINGLE);
        const AttackBound bound = film_.skillBound();
        const Side side = first->side;
        // The sign leads away from the target's own side: a left target at x = 200 is met at 310,
        // a right one at x = 900 at 790.
        const float inwards = side == SIDE_LEFT ? kSkillStop : -kSkillStop;
        const auto shifted = [&](Point point) { return point + Point{inwards, 0}; };
        if (bound == ATTACK_BOUND_LINE || bound == ATTACK_BOUND_LINE_FROMBACK || type == EffectType::LINE ||
            type == EffectType::BIGLINE) {
            destination = shifted(getStdPosition(side, getColIndex(first->positionId)));
        } else if (type == EffectType::ALL) {
            destination = shifted(getStdPosition(side, 2));
        } else if (bound == ATTACK_BOUND_ROW) {
            // With rows counted from 1 and three positions to each, 3 * row - 1 is the middle one:
            // 2 for the first row, 5 for the second. A lone target of a skill not drawn as a row
            // is met where it stands instead.
            destination = type == EffectType::ROW || film_.targetCount() > 1
                              ? shifted(getStdPosition(side, 3 * getRowIndex(first->positionId) - 1))
                              : shifted(first->getFacePosition());
        }
    }
    atkUnit_->setBattleAction(BattleAction::BATTLE_ACTION_MOVING);
    atkUnit_->runAction(act::sequence(
        {act::moveTo(battleTiming().scaled(battleTiming().MOVE_TIME), destination), act::call([this, first] {
             // The walk takes time, and both the attacker and first are used below, so the units
             // are checked again.
             if (!onField()) return;
             atkUnit_->setBattleAction(BattleAction::BATTLE_ACTION_STAND);
             atkUnit_->setZ(first->z() + kAboveTarget);
             later(kAfterWalk, [this] { actSkillSplash(); });
         })}));
}

void AttackChain::actSkillSplash() {
    if (!onField()) return;
    atkUnit_->skillFinish = [this] {
        atkUnit_->skillFinish = {};
        battle_.filmPlayer().hideMask();
        actAttack();
    };
    // An ordinary attack has no splash to wait for, so it calls the hook itself and goes on to
    // actAttack by the same path.
    if (!film_.isSkill()) return atkUnit_->skillFinish();
    battle_.filmPlayer().showMask(film_, *this);
    atkUnit_->playSkillPrepare();
}

void AttackChain::actAttack() {
    if (!onField()) return;
    // The chain waits here until the unit calls onAttack, so the hook must be set before the
    // action starts.
    atkUnit_->onAttack = [this] {
        atkUnit_->onAttack = {};
        actSkillEffect();
    };
    atkUnit_->setBattleAction(film_.isSkill() ? BattleAction::BATTLE_ACTION_SKILL : BattleAction::BATTLE_ACTION_ATTACK);
    atkUnit_->attacking = true;
}

void AttackChain::actSkillEffect() {
    if (!onField()) return;
    Random& random = runtime().random;
    if (film_.hasSkillEffect()) {
        std::vector<Handle<QWidget>>& pool = battle_.effects().find(film_.skillCfg()->effectName);
        if (!pool.empty()) return effect_->playSkillEffect(pool);
        // A skill whose effect has no widgets in the pool must still apply its results, or the
        // chain would wait for an end that does not come.
        return effect_->applyWithoutEffect();
    }
    if (film_.isSkill()) {
        AudioManager::playEffect(Resource::RES_SOUND_SKILL(random.between(0, 2)));
        return effect_->applyWithoutEffect();
    }
    effect_->applyWithoutEffect();
    AudioManager::playEffect(atkUnit_->attackSoundName());
    AudioManager::playEffect(Resource::RES_SOUND_ATTACK(random.between(0, 4)));
}

void AttackChain::onSkillEffectFinished() {
    skillEffectFinished_ = true;
    // The effect and the crit may end in either order. Each sets its own flag and then asks
    // whether both are through; effectStepDone_ keeps the second answer from starting another walk
    // back.
    if (isEffectFinished() && !std::exchange(effectStepDone_, true)) actMoveBack();
}

void AttackChain::onCritFinished() {
    critFinished_ = true;
    if (isEffectFinished() && !std::exchange(effectStepDone_, true)) actMoveBack();
}

void AttackChain::actMoveBack() {
    if (!onField()) return;
    for (int i = 1; i <= film_.targetCount(); ++i) {
        const TargetRecord& data = film_.targetData(i);
        // Target records count from 1 and defUnit_ from 0, so record 1 belongs to defUnit_[0]. The
        // handles can be followed because onField has just checked them.
        BattleSprite& target = *defUnit_[i - 1];
        // A target hit by a crit that was not blocked is left out of the fall started here.
        const bool thrown = data.isCrit() && !data.isBlocked();
        // One that lies dead already stays where it lies: a second fall would jolt it again.
        if (data.isHit() && target.hp() <= 0 && !thrown && !target.isDead()) target.aniDie(true);
    }
    // An attacker that acted where it stood has no way back to walk.
    if (film_.record.location != LOCATION_TARGET) return finish();
    atkUnit_->setBattleAction(BattleAction::BATTLE_ACTION_MOVING);
    atkUnit_->runAction(act::sequence(
        {act::moveTo(battleTiming().scaled(battleTiming().MOVE_TIME), atkUnit_->position), act::call([this] {
             battle_.filmPlayer().resetZOrders();
             atkUnit_->setBattleAction(BattleAction::BATTLE_ACTION_STAND);
             finish();
         })}));
}

void AttackChain::leaveIfGone() {
    // Ends a waiting chain as soon as a unit is gone, without the next step having to notice.
    // While the units stand it changes nothing.
    if (!finished_) onField();
}

}  // namespace velmoran
