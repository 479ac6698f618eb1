/*
 * Turns a role's count of won fights into positions in the chapters. Fights of a type are won in
 * order, so one count per type is enough: it serves as an index into the list from fightsInOrder,
 * and divided by the fights per stage it gives the stages passed.
 */
#include "server/role/progress.h"

namespace velmoran::server {
namespace {

std::vector<PackedProgress> fightsInOrder(StageType type) {
    std::vector<PackedProgress> fights;
    for (const ChapterRow& chapter : gameData().chapters(type)) {
        for (const StageRow& stage : chapter.stages) {
            for (int fight = 1; fight <= kFightsPerStage; ++fight) {
                fights.push_back(packProgress(chapter.id, stage.id, fight));
            }
        }
    }
    return fights;
}

int32_t fightsWon(const Role& role, StageType type) {
    return role.fightsWon.at(static_cast<size_t>(type));
}

}  // namespace

PackedProgress nextFight(const Role& role, StageType type) {
    const auto fights = fightsInOrder(type);
    // With every fight won the count equals the list's size, so the last fight is returned. The
    // type needs at least one fight.
    return fightsWon(role, type) < std::ssize(fights) ? fights.at(fightsWon(role, type)) : fights.back();
}

bool hasWon(const Role& role, PackedProgress fight) {
    for (const StageType type : {StageType::TYPE_COMMON, StageType::TYPE_ELITE, StageType::TYPE_ACTIVITY}) {
        if (const auto place = positionOf(fightsInOrder(type), fight)) return *place <= fightsWon(role, type);
    }
    return false;
}

StageState stageState(const Role& role, StageType type) {
    StageState state{.progress = fightsWon(role, type) == 0 ? kNoProgress : nextFight(role, type)};
    int stagesLeft = fightsWon(role, type) / kFightsPerStage;
    for (const ChapterRow& chapter : gameData().chapters(type)) {
        const int passed = std::min(stagesLeft, static_cast<int>(chapter.stages.size()));
        // Each passed stage sets one bit from the lowest up. With 7 stages passed and 5 in the
        // first chapter, that chapter gives 31 and the next, with 2 left, gives 3.
        state.passed.push_back(static_cast<int16_t>((1 << passed) - 1));
        stagesLeft -= passed;
    }
    return state;
}

}  // namespace velmoran::server
