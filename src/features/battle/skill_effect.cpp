/*
 * Plays the visible part of one attack's skill and lands its blows on the targets. playSkillEffect
 * chooses a shape from the skill's configuration and drives instances from a pool; their frame
 * events, collisions and landings call back into playTargetAction with a share of the damage in
 * per cent. applied_ records how much each target has taken, which keeps the shares from passing
 * 100. The chain hears of the effect's end once, but onCritFinished can reach it several times.
 * Target numbers given to methods count from 1, while applied_ and the chain's units count from 0.
 */
#include "features/battle/skill_effect.h"

#include <cmath>

#include "core/runtime.h"
#include "engine/actions.h"
#include "engine/ctn_node.h"
#include "features/battle/attack_chain.h"
#include "features/battle/battle.h"
#include "features/battle/battle_field.h"
#include "features/battle/battle_timing.h"
#include "features/battle/film_player.h"
#include "native/platform.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/projectile.h"

namespace velmoran {
namespace {

using enum EffectType;

constexpr float kNearMiddle = 30;
// How far a flight along a lane goes on behind the back slot.
constexpr float kPastTheBack = 260;
constexpr float kRowTilt = -30;
constexpr Seconds kThrowInterval = 0.2;
constexpr float kArcHeight = 200;
constexpr float kRainMargin = 40;
// A rain pool of exactly this size aims its drops at the targets; with any other size they fall at
// random places.
constexpr int kAimedDrops = 5;
/// The pace of a figure that the finishing blow holds in its pose.
constexpr float kFrozen = 0.01f;

// The bounds whose effect is placed in a single lane, that of the first target.
// ATTACK_BOUND_SINGLE is among them, though it strikes one unit.
bool isLaneBound(AttackBound bound) {
    return bound == ATTACK_BOUND_SINGLE || bound == ATTACK_BOUND_ATTR_TOP || bound == ATTACK_BOUND_ATTR_LOW ||
           bound == ATTACK_BOUND_LINE || bound == ATTACK_BOUND_LINE_FROMBACK;
}

/// "hit" is the whole; "hit30" is 30 per cent of it.
std::optional<double> shareOf(std::string_view event) {
    if (event.find("hit") == std::string_view::npos) return std::nullopt;
    if (event.size() <= 3) return 100;
    double share = 0;
    const std::string rest(event.substr(3));
    try {
        share = std::stod(rest);
    } catch (const std::exception&) {
        return 100;
    }
    return share;
}

}  // namespace

// applied_ gets one entry for each target now, so the film's targets must be complete. cfg_ may be
// null only if applyWithoutEffect is used, since playSkillEffect reads it at once.
SkillEffect::SkillEffect(Battle& battle, BattleFilm& film, AttackChain& chain)
    : battle_(battle), film_(film), chain_(chain), cfg_(film.skillCfg()), applied_(film.targetCount(), 0) {}

// The first target's side stands for all of them.
Side SkillEffect::targetSide() const {
    return chain_.defUnit().empty() ? SIDE_RIGHT : chain_.defUnit().front()->side;
}

Point SkillEffect::slotPoint(int slot) const {
    return getStdPosition(targetSide(), slot);
}

// The middle lies to the right of the left side and to the left of the right side, hence the sign.
float SkillEffect::towardMiddle() const {
    return targetSide() == SIDE_LEFT ? kNearMiddle : -kNearMiddle;
}

void SkillEffect::playHitSound() {
    AudioManager::playEffect(hitSound_);
}

void SkillEffect::playSkillEffect(std::vector<Handle<QWidget>>& pool) {
    // Chosen once for the attack, so all its hits share one sound even when it is drawn at random.
    hitSound_ =
        cfg_->sound.empty() ? std::string(Resource::RES_SOUND_ATTACK(runtime().random.between(0, 4))) : cfg_->sound;
    AudioManager::playEffect(chain_.atkUnit()->skillSoundName());
    // A film without targets has nowhere to place its effect, and the step still has to move on.
    if (chain_.defUnit().empty()) return hitsAtOnce();
    const AttackBound bound = film_.skillBound();
    // A skill without a type becomes -1, which matches no case and falls through to hitsAtOnce.
    switch (cfg_->effectType.value_or(static_cast<EffectType>(-1))) {
        case SINGLE: return playSingle(pool);
        // A row effect does not fit a skill bound to a lane, nor a column effect one bound to a
        // row; their blows then land without a picture.
        case ROW: return bound == ATTACK_BOUND_ROW || !isLaneBound(bound) ? playRow(pool) : hitsAtOnce();
        case COL: return bound == ATTACK_BOUND_ROW ? hitsAtOnce() : playCol(pool);
        case ALL: return playAll(pool);
        case PARABOLA: return playThrown(pool, true);
        case BULLET: return playThrown(pool, false);
        case LINE: return playLine(pool);
        case BIGLINE: return playBigLine(pool);
        case RAIN: return playRain(pool);
    }
    hitsAtOnce();
}

// The chain hears of the effect's end before the blows here, while hitsAtOnce does it the other
// way round. Both reach checkCritFallback with all conditions met, whichever comes last. No hit
// sound is played, as none has been chosen.
void SkillEffect::applyWithoutEffect() {
    effectFinished();
    playTargetActions(100);
}

void SkillEffect::hitsAtOnce() {
    playHitSound();
    playTargetActions(100);
    effectFinished();
}

// Instance 1 leads: its events strike all targets and its end finishes the effect. The others are
// pictures only, or the same shares would be dealt once per instance.
void SkillEffect::playArmature(QWidget* instance, int number, Point at, Side side) {
    auto* armature = dynamic_cast<QArmature*>(instance);
    if (!armature) return;
    const BattleTiming& timing = battleTiming();
    // A scale of 1 in the configuration counts as not set and gives way to the board's
    // EFFECT_SCALE; the speed below works the same way.
    const float scale = cfg_->scale != 1 ? cfg_->scale : static_cast<float>(timing.EFFECT_SCALE);
    armature->stopAllActions();
    armature->setPos(at);
    // Mirrored for the left side by a negative width.
    armature->setScale(side == SIDE_RIGHT ? scale : -scale, scale);
    armature->setRotation(cfg_->effectType == ROW && side == SIDE_LEFT ? kRowTilt : 0);
    const float speed = cfg_->speed != 1 ? cfg_->speed : static_cast<float>(timing.SPEED_SCALE);
    armature->setSpeedScale(timing.TIME_SCALE != 1 ? speed * 2 : speed);
    armature->setVisible(true);
    armature->play();
    // Its last frame is blank; hidden at its end as well, it is free again for the arrivals that share its pool.
    if (number != 1) {
        armature->onFrameEvent = {};
        armature->onMovementEvent = [armature](MovementEvent event) {
            if (event != MovementEvent::Start) armature->setVisible(false);
        };
        return;
    }
    armature->onFrameEvent = [this](std::string_view event) {
        if (const auto share = shareOf(event)) playTargetActions(*share);
    };
    armature->onMovementEvent = [this, armature](MovementEvent event) {
        // Whatever follows the start counts as the end, so the instance is hidden and the effect
        // closed then.
        if (event == MovementEvent::Start) return;
        armature->setVisible(false);
        // An effect without hit events still lands its blows.
        if (!allHitsApplied()) playTargetActions(100);
        effectFinished();
    };
}

void SkillEffect::playSingle(std::vector<Handle<QWidget>>& pool) {
    playHitSound();
    // With more targets than instances the rest get no picture, but the first instance's hits
    // still reach them.
    for (int i = 1; i <= film_.targetCount() && i <= static_cast<int>(pool.size()); ++i) {
        const BattleSprite& unit = *chain_.defUnit()[i - 1];
        playArmature(pool[i - 1].get(), i, unit.pos(), unit.side);
    }
}

void SkillEffect::playRow(std::vector<Handle<QWidget>>& pool) {
    const Point lean = targetSide() == SIDE_LEFT ? Point{30, 30} : Point{};
    if (film_.skillBound() == ATTACK_BOUND_ROW) {
        const int rank = getRowIndex(chain_.defUnit().front()->positionId);
        // Slots stand in ranks of three, so 3 * rank - 1 is the middle one: 2, 5 or 8. A lone
        // target gets the effect at its own place instead.
        const Point at = film_.targetCount() > 1 ? slotPoint(3 * rank - 1) : chain_.defUnit().front()->position;
        playArmature(pool.at(0).get(), 1, at + lean, targetSide());
        return playHitSound();
    }
    playHitSound();
    for (int rank = 1; rank <= 3 && rank <= static_cast<int>(pool.size()); ++rank) {
        playArmature(pool[rank - 1].get(), rank, slotPoint(3 * rank - 1) + lean, targetSide());
    }
}

void SkillEffect::playCol(std::vector<Handle<QWidget>>& pool) {
    const Point shift{towardMiddle(), 0};
    if (isLaneBound(film_.skillBound())) {
        // Slots 1 to 3 are the front of lanes 1 to 3, so the lane number also serves as the slot.
        const int lane = getColIndex(chain_.defUnit().front()->positionId);
        playArmature(pool.at(0).get(), 1, slotPoint(lane) + shift, targetSide());
        return playHitSound();
    }
    playHitSound();
    for (int lane = 1; lane <= 3 && lane <= static_cast<int>(pool.size()); ++lane) {
        playArmature(pool[lane - 1].get(), lane, slotPoint(lane) + shift, targetSide());
    }
}

void SkillEffect::playAll(std::vector<Handle<QWidget>>& pool) {
    // Slot 5 is the centre of the nine.
    playArmature(pool.at(0).get(), 1, slotPoint(5), targetSide());
    playHitSound();
}

void SkillEffect::playThrown(std::vector<Handle<QWidget>>& pool, bool arc) {
    const int n = std::min(film_.targetCount(), static_cast<int>(pool.size()));
    std::vector<Action> launches;
    for (int k = 1; k <= n; ++k) {
        launches.push_back(act::call([this, effect = pool[k - 1], k, n, arc] {
            auto* projectile = dynamic_cast<QProjectile*>(effect.get());
            // Tested at the launch, because the units can be replaced while earlier throws are
            // still in the air.
            if (!projectile || !chain_.unitsStand()) return;
            const BattleSprite& target = *chain_.defUnit()[k - 1];
            // At the pace of its launch: a finishing blow that an earlier landing began slows the later throws.
            const Seconds flight = battleTiming().scaled(battleTiming().PARABOLA_TIME);
            projectile->setPos(chain_.atkUnit()->pos() + Point{0, 40});
            // m counts landings, not throws: the first to land strikes target 1, and the n-th ends
            // the effect.
            projectile->onFinish = [this, n] {
                const int m = ++landings_;
                playHitSound();
                playTargetAction(m, 100);
                battle_.filmPlayer().playShake(film_);
                if (m == n) effectFinished();
            };
            const Point to = target.pos() + Point{0, 30};
            arc ? projectile->jumpTo(flight, to, kArcHeight) : projectile->moveTo(flight, to);
            AudioManager::playEffect(cfg_->soundFlying);
        }));
        launches.push_back(act::delay(kThrowInterval));
    }
    // There are targets at this point, so 0 means an empty pool, and the blows have to land
    // without a throw.
    if (n == 0) return hitsAtOnce();
    battle_.runAction(act::sequence(std::move(launches)));
}

// The callbacks are set before moveTo starts the flight. Only the projectile marked `last` ends
// the effect, so flights sent out together finish it once.
void SkillEffect::launchLine(QProjectile& projectile, Point from, Point to, Seconds time, bool ownRow, bool last) {
    if (ownRow) projectile.effectScale = cfg_->scale;
    projectile.setPos(from);
    std::vector<Handle<Node>> targets;
    targets.reserve(chain_.defUnit().size());
    for (const Handle<BattleSprite>& unit : chain_.defUnit()) targets.emplace_back(unit);
    projectile.setMoveToMultiTargets(std::move(targets));
    projectile.collideTarget = [this](Node& touched) {
        for (int i = 1; i <= film_.targetCount(); ++i) {
            // A target that already has its full share is passed over, so a second touch, or
            // another projectile, does not strike it again.
            if (chain_.defUnit()[i - 1].get() != &touched || applied_[i - 1] >= 100) continue;
            battle_.filmPlayer().playShake(film_);
            playTargetAction(i, 100);
        }
    };
    projectile.onFinish = [this, last] {
        if (!last) return;
        // Whom the flight never touched is hit as it ends.
        for (int i = 1; i <= film_.targetCount(); ++i) {
            if (applied_[i - 1] < 100) playTargetAction(i, 100);
        }
        effectFinished();
    };
    projectile.moveTo(time, to);
    playHitSound();
}

void SkillEffect::playLine(std::vector<Handle<QWidget>>& pool) {
    const AttackBound bound = film_.skillBound();
    const Point near{towardMiddle(), 0};
    // The division leaves only the sign: -260 for targets on the left, 260 for those on the right,
    // away from the middle.
    const Point beyond{-towardMiddle() / kNearMiddle * kPastTheBack, 0};
    if (isLaneBound(bound)) {
        auto* projectile = dynamic_cast<QProjectile*>(pool.at(0).get());
        if (!projectile) return hitsAtOnce();
        const int lane = getColIndex(chain_.defUnit().front()->positionId);
        // No line speed of the tables is 0; the floor only keeps a flight's time finite.
        const Seconds time = battleTiming().scaled(battleTiming().LINE_TIME) / std::max(cfg_->linespeed, 0.01f);
        // Slot lane + 6 is the back of the same lane: lane 2 flies from slot 2 to slot 8 and
        // beyond.
        return launchLine(*projectile, slotPoint(lane) + near, slotPoint(lane + 6) + beyond, time, true, true);
    }
    if (bound != ATTACK_BOUND_ALL && bound != ATTACK_BOUND_ROW) return hitsAtOnce();
    std::vector<Action> launches;
    for (int lane = 1; lane <= 3 && lane <= static_cast<int>(pool.size()); ++lane) {
        launches.push_back(act::call([this, effect = pool[lane - 1], lane, near, beyond] {
            if (!chain_.unitsStand()) return;
            if (auto* projectile = dynamic_cast<QProjectile*>(effect.get())) {
                // Worked out at the launch, so a change of pace since the first lane counts for
                // this one.
                const Seconds time = battleTiming().scaled(battleTiming().LINE_ALL_TIME);
                launchLine(*projectile, slotPoint(lane) + near, slotPoint(lane + 6) + beyond, time, false, lane == 3);
            }
        }));
        launches.push_back(act::delay(battleTiming().PROJECTILE_INTERVAL));
    }
    battle_.runAction(act::sequence(std::move(launches)));
}

void SkillEffect::playBigLine(std::vector<Handle<QWidget>>& pool) {
    auto* projectile = dynamic_cast<QProjectile*>(pool.at(0).get());
    if (!projectile) return hitsAtOnce();
    projectile->setPos(slotPoint(2) + Point{towardMiddle(), kNearMiddle});
    // Pooled instances can still carry the targets and the collision hook of an earlier flight, so
    // both are cleared. Here all blows land together at the end.
    projectile->setMoveToMultiTargets({});
    projectile->collideTarget = {};
    projectile->onFinish = [this] {
        playTargetActions(100);
        effectFinished();
    };
    projectile->moveTo(battleTiming().scaled(battleTiming().LINE_ALL_TIME), slotPoint(8));
    playHitSound();
}

// Start and landing differ by the same vector for each drop, so all fall in parallel and at one
// speed. Slots 1 and 9 span the landing area, widened by kRainMargin; the starts are the same area
// centred across the screen and lifted above its top edge.
void SkillEffect::playRain(std::vector<Handle<QWidget>>& pool) {
    const Point a = slotPoint(1);
    const Point b = slotPoint(9);
    const float left = std::min(a.x, b.x) - kRainMargin;
    const float bottom = b.y - kRainMargin;
    const float right = std::max(a.x, b.x) + kRainMargin;
    const float top = a.y + kRainMargin;
    const float x0 = sw() / 2 - std::abs(b.x - a.x) / 2 - kRainMargin;
    const auto startOf = [&](Point landing) { return Point{x0 + landing.x - left, sh() + landing.y - bottom}; };
    const Seconds fall = battleTiming().scaled(battleTiming().PROJECTILE_FALL_TIME);
    const bool aimed = static_cast<int>(pool.size()) == kAimedDrops;
    const int drops = aimed ? std::min(film_.targetCount(), kAimedDrops) : static_cast<int>(pool.size());
    // Without an explosion the pool merely gives the reference something to bind to; explodes is
    // false then.
    std::vector<Handle<QWidget>>& explosions =
        cfg_->explodeName.empty() ? pool : battle_.effects().find(cfg_->explodeName);
    const bool explodes = !cfg_->explodeName.empty() && !explosions.empty();
    Random& random = runtime().random;
    for (int i = 1; i <= drops; ++i) {
        auto* drop = dynamic_cast<QProjectile*>(pool[i - 1].get());
        if (!drop) continue;
        const Point landing =
            aimed ? chain_.defUnit()[i - 1]->pos()
                  : Point{static_cast<float>(random.between(static_cast<int>(left), static_cast<int>(right))),
                          static_cast<float>(random.between(static_cast<int>(bottom), static_cast<int>(top)))};
        const auto scale = aimed ? 1 : static_cast<float>(random.real(0.9, 1.1));
        drop->effectScale = scale;
        drop->setScale(scale);
        drop->setPos(startOf(landing));
        drop->setMoveToMultiTargets({});
        drop->collideTarget = {};
        const Side side = aimed ? chain_.defUnit()[i - 1]->side : targetSide();
        const Handle<QWidget> explosion = i <= static_cast<int>(explosions.size()) ? explosions[i - 1] : nullptr;
        // With explosions the drop itself deals nothing. The first explosion leads in
        // playArmature, lands the blows and ends the effect.
        drop->onFinish = [this, i, drops, aimed, explodes, explosion, landing, side] {
            if (explodes) {
                if (explosion) playArmature(explosion.get(), i, landing, side);
                if (i == film_.targetCount()) playHitSound();
                return;
            }
            // Aimed drops strike with the second landing, or with the only one. Otherwise it is
            // the drop half way through the pool: 4 of 9, and 1 of 1.
            const int hitsAt = aimed ? std::min(2, drops) : std::max(drops / 2, 1);
            if (i == hitsAt) playTargetActions(100);
            // The last drop ends the effect, also where more targets than aimed drops are struck.
            if (i == drops) {
                if (!allHitsApplied()) playTargetActions(100);
                effectFinished();
            }
        };
        drop->moveTo(fall, landing);
        if (aimed) AudioManager::playEffect(cfg_->soundFlying);
    }
    if (drops == 0) hitsAtOnce();
}

// The shake belongs to the whole blow and is asked for once, not for each target.
void SkillEffect::playTargetActions(double percent) {
    battle_.filmPlayer().playShake(film_);
    for (int i = 1; i <= film_.targetCount(); ++i) playTargetAction(i, percent);
}

void SkillEffect::playTargetAction(int index, double percent) {
    // Blows that land after a new display of the units have nobody left to strike.
    if (!chain_.unitsStand()) return;
    BattleSprite* unit = chain_.defUnit().at(index - 1).get();
    TargetRecord& data = film_.targetData(index);
    BattleTiming& timing = battleTiming();
    // The last blow of a won battle: the count of started films has reached the size of the list,
    // and battlelow is set.
    const bool finishingBlow = battle_.battleStar() == static_cast<int>(battle_.films().size()) &&
                               battle_.battleResult() == Verdict::Won && battleContext().battlelow;
    if (finishingBlow) {
        // Set before the knocks and damage texts below begin.
        timing.TIME_SCALE = 3;
        CtnNode::setSpeed(timing.DELAY_PER_FRAME * 2);
        if (Util::getAPILevel() >= 3) unit->setAnimationSpeed(kFrozen);
        // Without a crit in the film, the first target struck takes the part of the last crit, so
        // that the end of its knock reaches the chain.
        if (film_.lastCritIndex == -1) film_.lastCritIndex = index;
    }
    // An attacker that is its own target gets neither buffs nor rage here.
    const bool self = unit == chain_.atkUnit().get();
    if (!self) {
        for (const BuffId buff : data.tarProChangeAdd) unit->addBuff(buff, BuffType::TYPE_ADD);
        for (const BuffId buff : data.tarProChangeDec) unit->addBuff(buff, BuffType::TYPE_DEC);
    }
    unit->setStun(data.state == STATUS_STUN);
    // The last share takes what the earlier ones left, so that a unit that dies ends at exactly 0.
    const double before = applied_[index - 1];
    // With damage -101 and shares of 30 and 70, the first takes trunc(-30.3) = -30 and the second
    // -101 + 30 = -71, together exactly -101. Past 100 per cent the value is 0.
    const double after = std::min(before + percent, 100.0);
    applied_[index - 1] = after;
    const auto share = [&](double at) { return static_cast<int>(std::trunc(data.damage * at / 100)); };
    const int value = share(after) - share(before);
    unit->setHp(value);
    // Read after setHp, so it already counts this share.
    const bool dead = unit->hp() <= 0;
    if (data.isHit()) {
        if (data.isBlocked()) {
            unit->setBlock();
            unit->setDamage(value);
            if (data.isCrit()) chain_.onCritFinished();
        } else {
            if (finishingBlow) data.crit = 1;
            // Loss is negative, so a heal, with its positive value, knocks nobody back.
            if (data.isCrit() && value <= 0) {
                const bool isLast = film_.lastCritIndex == index;
                // Counted before the knock starts, so that checkCritFallback waits for it even if
                // the knock ends at once.
                ++knocks_;
                Callback<> done = [this, isLast] {
                    if (isLast) chain_.onCritFinished();
                    knockEnded();
                };
                const ForceDir dir = finishingBlow ? ForceDir::UP : cfg_ ? cfg_->dir : ForceDir::BACK;
                dir == ForceDir::UP     ? unit->forceUp(dead, done)
                : dir == ForceDir::DOWN ? unit->forceDown(dead, done)
                                        : unit->forceBack(dead, done);
                unit->setDamage(value, true, true);
            } else {
                unit->setDamage(value);
            }
        }
        if (!self) unit->setRage(data.rage);
    } else {
        unit->setMiss();
    }
    // With no crit to wait for, or with a heal, the first target's blow is enough to let the chain
    // go on.
    if (index == 1 && (film_.lastCritIndex == -1 || value > 0)) chain_.onCritFinished();
    checkCritFallback();
}

// True as well for a film without targets, so the fallback is not held up by an empty list.
bool SkillEffect::allHitsApplied() const {
    return std::ranges::all_of(applied_, [](double share) { return share >= 100; });
}

void SkillEffect::effectFinished() {
    // Several paths can come here for one effect; only the first gets through.
    if (std::exchange(effectFinished_, true)) return;
    chain_.onSkillEffectFinished();
    checkCritFallback();
}

void SkillEffect::knockEnded() {
    --knocks_;
    checkCritFallback();
}

// The end of the effect, the last knock and the last share can come in any order. Each of them
// calls this, and the one that completes the set tells the chain.
void SkillEffect::checkCritFallback() {
    if (effectFinished_ && knocks_ == 0 && allHitsApplied()) chain_.onCritFinished();
}

}  // namespace velmoran
