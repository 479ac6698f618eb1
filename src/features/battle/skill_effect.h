#pragma once

#include <vector>

#include "content/skill_cfg.h"
#include "core/clock.h"
#include "core/geometry.h"
#include "engine/handle.h"
#include "protocol/film.h"

namespace velmoran {

class AttackChain;
class Battle;
class BattleSprite;
class QArmature;
class QProjectile;
class QWidget;
struct BattleFilm;

/// Where a film's skill effect stands or flies, and when its targets take their blows: the choreography of skills.
/// It tells the chain when the effect is over and when the critical hits have played out.
class SkillEffect {
public:
    SkillEffect(Battle& battle, BattleFilm& film, AttackChain& chain);

    /// Places the effect by its shape and the film's reach.
    void playSkillEffect(std::vector<Handle<QWidget>>& pool);
    /// Applies `percent` of every target's result.
    void playTargetActions(double percent);
    void playTargetAction(int index, double percent = 100);
    /// For a film without an effect to show: the effect is over at once, and every blow lands.
    void applyWithoutEffect();

private:
    void hitsAtOnce();
    void playSingle(std::vector<Handle<QWidget>>& pool);
    void playRow(std::vector<Handle<QWidget>>& pool);
    void playCol(std::vector<Handle<QWidget>>& pool);
    void playAll(std::vector<Handle<QWidget>>& pool);
    void playThrown(std::vector<Handle<QWidget>>& pool, bool arc);
    void playLine(std::vector<Handle<QWidget>>& pool);
    void playBigLine(std::vector<Handle<QWidget>>& pool);
    void playRain(std::vector<Handle<QWidget>>& pool);
    /// Puts an armature at a point and plays it; the first carries the hits and the end.
    void playArmature(QWidget* instance, int number, Point at, Side side);
    void launchLine(QProjectile& projectile, Point from, Point to, Seconds time, bool ownRow, bool last);

    void effectFinished();
    void knockEnded();
    /// Crit finished has to come even where no knock sends it: once every share is applied and no knock runs.
    void checkCritFallback();
    bool allHitsApplied() const;
    void playHitSound();
    Side targetSide() const;
    Point slotPoint(int slot) const;
    float towardMiddle() const;

    Battle& battle_;
    BattleFilm& film_;
    AttackChain& chain_;
    const SkillCfg* cfg_;
    std::string hitSound_;
    std::vector<double> applied_;
    int knocks_ = 0;
    int landings_ = 0;
    bool effectFinished_ = false;
};

}  // namespace velmoran
