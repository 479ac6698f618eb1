/*
 * Turns server records and dialogue into replay steps; for an attack it settles repeated targets
 * first, then works out the last critical hit from the settled records.
 */
#include "features/battle/battle_film.h"

namespace velmoran {

BattleFilm BattleFilm::attack(FilmRecord record) {
    std::vector<TargetRecord>& targets = record.targets;
    for (size_t index = 0; index < targets.size(); ++index) {
        // Searching from the end finds the latest record: with targets A, B, A, entry 0 takes
        // entry 2's record, and the list keeps its length.
        for (size_t later = targets.size(); later-- > index + 1;) {
            if (targets[later].id == targets[index].id) {
                targets[index] = targets[later];
                break;
            }
        }
    }
    BattleFilm film{.type = TYPE_ATTACK, .record = std::move(record)};
    film.initLastCritIndex();
    return film;
}

BattleFilm BattleFilm::talk(std::vector<TalkItem> lines) {
    return {.type = TYPE_TALK, .talkData = std::move(lines)};
}

bool BattleFilm::hasSkillEffect() const {
    const SkillCfg* cfg = skillCfg();
    return cfg && !cfg->effectName.empty();
}

void BattleFilm::initLastCritIndex() {
    lastCritIndex = -1;
    for (int index = 1; index <= targetCount(); ++index) {
        if (targetData(index).isHit() && targetData(index).isCrit()) lastCritIndex = index;
    }
}

}  // namespace velmoran
