#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/skill_cfg.h"
#include "engine/handle.h"
#include "protocol/film.h"

namespace velmoran {

class Node;
class QWidget;
struct BattleFilm;
struct FormationBlock;

/// The effects of a battle, made before it plays and parked off the field, so that no film makes one; and the sounds
/// that it will need, loaded beforehand for the same reason.
class EffectPools {
public:
    /// How many instances a film of that shape and reach needs.
    static int poolSize(EffectType type, AttackBound bound, std::optional<int> count, int targets);

    /// `voices` come from the fight's own formation, whose left side is the player's.
    void build(Node& layer, const std::vector<BattleFilm>& films, const FormationBlock* fight, bool movie);
    /// Empty for an effect that the battle has no pool of.
    std::vector<Handle<QWidget>>& find(const std::string& path);
    void clear();

private:
    void need(const std::string& path, EffectType type, int size);
    void preloadSounds(const std::vector<BattleFilm>& films, const FormationBlock* fight);

    struct Pool {
        EffectType type;
        int size = 0;
        std::vector<Handle<QWidget>> instances;
    };
    std::map<std::string, Pool> pools_;
    std::vector<Handle<QWidget>> emptyPool_;
    std::vector<std::string> sounds_;
};

}  // namespace velmoran
