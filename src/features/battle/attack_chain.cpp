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
constexpr int kAboveTarget = 20;
constexpr Seconds kAfterWalk = 0.1;
constexpr Seconds kBeforeNextFilm = 0.12;

}  // namespace

AttackChain::AttackChain(Battle& battle, BattleFilm& film, Callback<> done)
    : battle_(battle), film_(film), done_(std::move(done)) {
    playable_ = actInit();
}

AttackChain::~AttackChain() = default;

bool AttackChain::actInit() {
    if (film_.record.huiHeShu != battle_.currRound && !battle_.isMovie()) {
        battle_.currRound = film_.record.huiHeShu;
        battle_.controls().turnRound();
    }
    atkUnit = battle_.findUnit(film_.source());
    for (const TargetRecord& target : film_.record.targets) defUnit.push_back(battle_.findUnit(target.id));
    // The server names only units of the fight; a film that names others is passed over rather than stall the replay.
    if (!atkUnit || std::ranges::count(defUnit, nullptr) > 0) return false;
    atkUnit->setSkillName(film_.skillName());
    effect_ = std::make_unique<SkillEffect>(battle_, film_, *this);
    return true;
}

void AttackChain::later(double seconds, Callback<> next) {
    battle_.runAction(act::sequence({act::delay(battleTiming().scaled(seconds)), act::call(std::move(next))}));
}

void AttackChain::run() {
    if (!playable_) return done_();
    actBuff();
}

void AttackChain::actBuff() {
    const std::vector<BuffId>& gains = film_.record.atkProChangeAdd;
    const std::vector<BuffId>& losses = film_.record.atkProChangeDec;
    const bool gainShown = !gains.empty() && gains.front() != 0;
    const bool splash = gainShown && battleContext().isStageFight() && sideOf(film_.source()) == SIDE_LEFT &&
                        !battle_.isPlaySkill && atkUnit->isPlayer();
    const bool queued = gainShown || !losses.empty();
    if (queued && !splash) atkUnit->playBuffFinishCallback = [this] { onActBuffFinished(); };
    if (splash) {
        battle_.isPlaySkill = true;
        battle_.filmPlayer().playSkill(film_.skillName(), [this] { onActBuffFinished(); });
    }
    if (gainShown) atkUnit->addBuff(gains.front(), BuffType::TYPE_ADD);
    if (!losses.empty()) atkUnit->addBuff(losses.front(), BuffType::TYPE_DEC);
    if (!queued) onActBuffFinished();
}

void AttackChain::onActBuffFinished() {
    if (std::exchange(buffDone_, true)) return;
    actMoveTo();
}

void AttackChain::actMoveTo() {
    battle_.filmPlayer().resetZOrders();
    // With nobody to walk up to, or a place that is neither kind, the attacker acts where it stands rather than stall.
    if (film_.record.location != LOCATION_TARGET || defUnit.empty()) {
        return later(kAfterWalk, [this] { actSkillSplash(); });
    }

    BattleSprite& first = *defUnit.front();
    Point destination = first.getFacePosition();
    if (film_.hasSkillEffect()) {
        const EffectType type = film_.skillCfg()->effectType.value_or(EffectType::SINGLE);
        const AttackBound bound = film_.skillBound();
        const Side side = first.side;
        const float inwards = side == SIDE_LEFT ? kSkillStop : -kSkillStop;
        const auto shifted = [&](Point point) { return point + Point{inwards, 0}; };
        if (bound == ATTACK_BOUND_LINE || bound == ATTACK_BOUND_LINE_FROMBACK || type == EffectType::LINE ||
            type == EffectType::BIGLINE) {
            destination = shifted(getStdPosition(side, getColIndex(first.positionId)));
        } else if (type == EffectType::ALL) {
            destination = shifted(getStdPosition(side, 2));
        } else if (bound == ATTACK_BOUND_ROW) {
            destination = type == EffectType::ROW || film_.targetCount() > 1
                              ? shifted(getStdPosition(side, 3 * getRowIndex(first.positionId) - 1))
                              : shifted(first.getFacePosition());
        }
    }
    atkUnit->setBattleAction(BattleAction::BATTLE_ACTION_MOVING);
    atkUnit->runAction(act::sequence(
        {act::moveTo(battleTiming().scaled(battleTiming().MOVE_TIME), destination), act::call([this, &first] {
             atkUnit->setBattleAction(BattleAction::BATTLE_ACTION_STAND);
             atkUnit->setZ(first.z() + kAboveTarget);
             later(kAfterWalk, [this] { actSkillSplash(); });
         })}));
}

void AttackChain::actSkillSplash() {
    atkUnit->skillFinish = [this] {
        atkUnit->skillFinish = {};
        battle_.filmPlayer().hideMask();
        actAttack();
    };
    if (!film_.isSkill()) return atkUnit->skillFinish();
    battle_.filmPlayer().showMask(film_, *this);
    atkUnit->playSkillPrepare();
}

void AttackChain::actAttack() {
    atkUnit->onAttack = [this] {
        atkUnit->onAttack = {};
        actSkillEffect();
    };
    atkUnit->setBattleAction(film_.isSkill() ? BattleAction::BATTLE_ACTION_SKILL : BattleAction::BATTLE_ACTION_ATTACK);
    atkUnit->attacking = true;
}

void AttackChain::actSkillEffect() {
    Random& random = runtime().random;
    if (film_.hasSkillEffect()) {
        std::vector<Handle<QWidget>>& pool = battle_.effects.find(film_.skillCfg()->effectName);
        if (!pool.empty()) return effect_->playSkillEffect(pool);
        return effect_->applyWithoutEffect();
    }
    if (film_.isSkill()) {
        AudioManager::playEffect(Resource::RES_SOUND_SKILL(random.between(0, 2)));
        return effect_->applyWithoutEffect();
    }
    effect_->applyWithoutEffect();
    AudioManager::playEffect(atkUnit->attackSoundName());
    AudioManager::playEffect(Resource::RES_SOUND_ATTACK(random.between(0, 4)));
}

void AttackChain::onSkillEffectFinished() {
    skillEffectFinished_ = true;
    if (isEffectFinished() && !std::exchange(effectStepDone_, true)) actMoveBack();
}

void AttackChain::onCritFinished() {
    critFinished_ = true;
    if (isEffectFinished() && !std::exchange(effectStepDone_, true)) actMoveBack();
}

void AttackChain::actMoveBack() {
    for (int i = 1; i <= film_.targetCount(); ++i) {
        const TargetRecord& data = film_.targetData(i);
        const bool thrown = data.isCrit() && !data.isBlocked();
        // One that lies dead already stays where it lies: a second fall would jolt it again.
        if (data.isHit() && defUnit[i - 1]->hp() <= 0 && !thrown && !defUnit[i - 1]->isDead()) {
            defUnit[i - 1]->aniDie(true);
        }
    }
    const auto next = [this] { later(kBeforeNextFilm, done_); };
    if (film_.record.location != LOCATION_TARGET) return next();
    atkUnit->setBattleAction(BattleAction::BATTLE_ACTION_MOVING);
    atkUnit->runAction(act::sequence(
        {act::moveTo(battleTiming().scaled(battleTiming().MOVE_TIME), atkUnit->position), act::call([this, next] {
             battle_.filmPlayer().resetZOrders();
             atkUnit->setBattleAction(BattleAction::BATTLE_ACTION_STAND);
             next();
         })}));
}

}  // namespace velmoran
