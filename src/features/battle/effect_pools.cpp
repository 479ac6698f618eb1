/*
 * Works out how many instances of each effect a battle can need at once, makes them hidden and
 * parked, and loads the sounds. `build` first gathers needs from all the films, then makes each
 * pool once at its final size. Films later fetch a pool by its path through `find`. `clear` undoes
 * the pools and the listed sounds, and `build` begins with it, so pools from an earlier battle do
 * not pile up.
 */
#include "features/battle/effect_pools.h"

#include "content/resource.h"
#include "content/sound_cfg.h"
#include "core/log.h"
#include "features/battle/battle_film.h"
#include "features/battle/battle_timing.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/projectile.h"

namespace velmoran {
namespace {

using enum EffectType;

constexpr int kEffectZ = 10000;
constexpr Point kParked{-1000, -1000};
constexpr int kRainDrops = 20;
constexpr int kBornEffects = 5;
constexpr int kStars = 9;

bool isProjectile(EffectType type) {
    return type == PARABOLA || type == LINE || type == BIGLINE || type == BULLET || type == RAIN;
}

/// The figure of the k-th left unit, for the slot of the film's attacker; the player's by sex.
int leftFigure(const FormationBlock& fight, PositionId attacker) {
    // The icon list has entries for occupied slots only, so the index is the number of occupied
    // slots before the attacker's. With flags 1, 0, 1 an attacker in slot 3 gives k = 1, the
    // second icon. A negative icon or a list that is too short leads to the player's figure.
    int k = 0;
    for (int slot = 1; slot < slotOf(attacker) && slot <= static_cast<int>(fight.left.flags.size()); ++slot) {
        if (fight.left.flags[slot - 1] == 1) ++k;
    }
    const int icon = k < static_cast<int>(fight.left.icon.size()) ? fight.left.icon[k] : -1;
    if (icon >= 0) return icon;
    return player().sex == 1 ? SoundCfg::kMalePlayer : SoundCfg::kFemalePlayer;
}

}  // namespace

int EffectPools::poolSize(EffectType type, AttackBound bound, std::optional<int> count, int targets) {
    enum Reach { Single, Lane, Rank, Other };
    const Reach reach = bound == ATTACK_BOUND_SINGLE || bound == ATTACK_BOUND_ATTR_TOP || bound == ATTACK_BOUND_ATTR_LOW
                            ? Single
                        : bound == ATTACK_BOUND_LINE || bound == ATTACK_BOUND_LINE_FROMBACK ? Lane
                        : bound == ATTACK_BOUND_ROW                                         ? Rank
                                                                                            : Other;
    // Rows are indexed by the value of `EffectType`, so their order must follow that enum; the
    // columns are single, lane, rank and other reach.
    static constexpr int kSizes[][4] = {
        {1, 3, 3, 5},  // SINGLE
        {1, 3, 1, 3},  // ROW
        {1, 1, 3, 3},  // COL
        {1, 1, 1, 1},  // ALL
        {1, 3, 3, 5},  // PARABOLA
        {1, 1, 3, 3},  // LINE
        {1, 1, 1, 1},  // BIGLINE
        {1, 3, 3, 5},  // BULLET
    };
    // Rain has no row in the table, so it must return before the lookup. Its size is the
    // configured count, or 20 drops without one.
    if (type == RAIN) return count.value_or(kRainDrops);
    const int size = kSizes[static_cast<int>(type)][reach];
    // One for each target, however many the server chose: a target past the table's count would be struck by nothing.
    const bool eachTarget = type == SINGLE || type == PARABOLA || type == BULLET;
    // A PARABOLA at a rank has 3 in the table, but five targets raise it to 5. A LINE at the same
    // rank stays at 3, as it is not made per target.
    return eachTarget ? std::max(size, targets) : size;
}

// Films that share a path share one pool, sized for the largest need and not the sum: needs of 3
// and 5 make 5. The type is that of the latest call.
void EffectPools::need(const std::string& path, EffectType type, int size) {
    Pool& pool = pools_[path];
    pool.type = type;
    pool.size = std::max(pool.size, size);
}

void EffectPools::build(Node& layer, const std::vector<BattleFilm>& films, const FormationBlock* fight, bool movie) {
    clear();
    for (const BattleFilm& film : films) {
        // Films that are not attacks, and skills with no effect name, need no pool. An explosion
        // gets as many instances as the effect it follows, whatever its own type.
        const SkillCfg* cfg = film.type == BattleFilm::TYPE_ATTACK ? film.skillCfg() : nullptr;
        if (!cfg || cfg->effectName.empty()) continue;
        const EffectType type = cfg->effectType.value_or(SINGLE);
        const int size = poolSize(type, film.skillBound(), cfg->count, film.targetCount());
        need(cfg->effectName, type, size);
        if (!cfg->explodeName.empty()) need(cfg->explodeName, cfg->explodeType.value_or(SINGLE), size);
    }
    if (movie) {
        need(std::string(SkillRes::find("SINGLE_HUIFU")->path), SINGLE, kBornEffects);
        need(std::string(Resource::RES_FIRST_BATTLE_STAR1.view()), SINGLE, kStars);
        need(std::string(Resource::RES_FIRST_BATTLE_STAR2.view()), SINGLE, kStars);
    }
    // Runs only after all needs are known, since a later film may still raise the size of a pool.
    for (auto& [path, pool] : pools_) {
        for (int made = 0; made < pool.size; ++made) {
            Owned<QWidget> instance;
            if (isProjectile(pool.type)) {
                auto projectile = path.find(".ExportJson") != std::string::npos ? QProjectile::createWithArmature(path)
                                                                                : make<QProjectile>(path);
                // Until a flight of its own skill's row sizes it, a missile takes the battles' effect scale.
                projectile->effectScale = static_cast<float>(battleTiming().EFFECT_SCALE);
                instance = std::move(projectile);
            } else {
                instance = make<QArmature>(path);
            }
            instance->setVisible(false);
            instance->setPos(kParked);
            // The layer owns the instance and the pool keeps only a handle, which is why `clear`
            // tests each one before removing it.
            pool.instances.emplace_back(layer.add(std::move(instance)).z(kEffectZ).get());
        }
    }
    preloadSounds(films, fight);
}

void EffectPools::preloadSounds(const std::vector<BattleFilm>& films, const FormationBlock* fight) {
    using namespace Resource;
    // Whatever goes into this list is unloaded by `clear`; a sound preloaded without being listed
    // is not.
    sounds_ = {RES_SOUND_BLOCK, RES_SOUND_CRIT, RES_SOUND_DODGE, RES_SOUND_BUFF};
    for (int n = 0; n <= 4; ++n) sounds_.push_back(RES_SOUND_ATTACK(n));
    for (int n = 0; n <= 2; ++n) sounds_.push_back(RES_SOUND_SKILL(n));
    for (const auto& sound :
         {RES_SOUND_BOY, RES_SOUND_GIRL, RES_SOUND_DASHEN_ATTACK, RES_SOUND_DASHEN_SKILL, RES_SOUND_DASHU_ATTACK,
          RES_SOUND_DASHU_SKILL, RES_SOUND_LAOTOU_ATTACK, RES_SOUND_LAOTOU_SKILL, RES_SOUND_SHAONIAN_ATTACK,
          RES_SOUND_SHAONIAN_SKILL, RES_SOUND_SHAONV_ATTACK, RES_SOUND_SHAONV_SKILL, RES_SOUND_YOUNV_ATTACK,
          RES_SOUND_YOUNV_SKILL}) {
        sounds_.push_back(sound);
    }
    for (const VoiceRes& voice : VoiceRes::all()) {
        if (voice.preloaded) sounds_.push_back("voices/" + std::string(voice.file));
    }
    for (const std::string& sound : sounds_) AudioManager::preloadEffect(sound);
    // The result's sounds, and the units' own voices, stay loaded afterwards.
    AudioManager::preloadEffect(RES_SOUND_BATTLE_RESULTWIN);
    AudioManager::preloadEffect(RES_SOUND_BATTLE_RESULTFAIL);
    // Unit voices are loaded only for a stage fight with a formation, and only for skills cast
    // from the left side, because `leftFigure` reads the left side's icons.
    if (!fight || !battleContext().isStageFight()) return;
    for (const BattleFilm& film : films) {
        if (film.type != BattleFilm::TYPE_ATTACK || !film.isSkill() || sideOf(film.source()) != SIDE_LEFT) continue;
        const SoundCfg* row = SoundCfg::find(leftFigure(*fight, film.source()));
        if (!row || row->voice.empty()) continue;
        if (!row->text.empty()) log::info("{}", row->text);
        AudioManager::preloadEffect("voices/" + row->voice);
    }
}

std::vector<Handle<QWidget>>& EffectPools::find(const std::string& path) {
    const auto pool = pools_.find(path);
    // An unknown path yields the shared empty list, so a caller can loop over the result without a
    // test but must not add to it. A reference to a real pool ends with the next `clear` or
    // `build`.
    return pool == pools_.end() ? emptyPool_ : pool->second.instances;
}

void EffectPools::clear() {
    for (auto& [path, pool] : pools_) {
        for (Handle<QWidget>& instance : pool.instances) {
            if (instance) instance->removeFromParent();
        }
        // The cached armature data is dropped only after the pool's instances have left the layer.
        QArmature::removeCache(path);
    }
    pools_.clear();
    for (const std::string& sound : sounds_) AudioManager::unloadEffect(sound);
    sounds_.clear();
}

}  // namespace velmoran
