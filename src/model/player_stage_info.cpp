/*
 * Keeps the chapters of a stage type in page order and answers which stages are open and which
 * fights are won. Lookups go from chapter to stage to fight by the parts of a packed progress id.
 * The server's state comes in through `syncProgress`, which rebuilds the wins of all chapters,
 * while `setNewProgress` and `progressPassed` touch a single chapter.
 */
#include "model/player_stage_info.h"

#include <algorithm>

#include "core/lookup.h"
#include "protocol/message.h"

namespace velmoran {
namespace {

// Bit 0 stands for the first stage: a mask of 5 (binary 101) shows and passes the first and third
// stages and leaves the second as it was. The mask is unsigned, so zeros are shifted in and stages
// after the sixteenth stay untouched.
void markPassed(Stage& chapter, uint16_t mask) {
    for (StageItems& stage : chapter.stageitems) {
        if (mask & 1) {
            stage.isShow = true;
            stage.setPassed(true);
        }
        mask >>= 1;
    }
}

}  // namespace

PlayerStageInfo::PlayerStageInfo(const StageMapFile& file) {
    for (int page = 1; const ChapterRecord& chapter : file.chapters) allstages.emplace_back(chapter, page++);
}

PlayerStageInfo PlayerStageInfo::load(StageType type) {
    return PlayerStageInfo(decodeFile<StageMapFile>(stageMapPath(type)).value_or(StageMapFile{}));
}

const Stage* PlayerStageInfo::findStage(int stageId) const {
    return findBy(allstages, stageId, &Stage::stageId);
}

const StageItems* PlayerStageInfo::findInstance(PackedProgress fight) const {
    const Stage* chapter = findStage(getStageId(fight));
    return chapter ? chapter->getInstance(getInstanceId(fight)) : nullptr;
}

bool PlayerStageInfo::isFightWon(PackedProgress fight) const {
    const StageItems* stage = findInstance(fight);
    const StageProgress* progress = stage ? stage->getProgress(getProgressId(fight)) : nullptr;
    return progress && progress->passed;
}

int PlayerStageInfo::getStageIndex(int stageId) const {
    const Stage* chapter = findStage(stageId);
    return chapter ? chapter->index : 1;
}

int PlayerStageInfo::getCurrentStageIndex() const {
    const Stage* firstClosed = findBy(allstages, false, &Stage::isOpen);
    // If page 4 is the first closed one, the current page is 3; if none is closed, it is the last
    // page.
    return firstClosed ? std::max(1, firstClosed->index - 1) : static_cast<int>(allstages.size());
}

void PlayerStageInfo::syncProgress(std::span<const int16_t> passed, PackedProgress next) {
    // The reset has to come first, as it would wipe the wins that the next two steps set.
    resetProgresses();
    openUpTo(next);
    for (size_t i = 0; i < std::min(allstages.size(), passed.size()); ++i) markPassed(allstages[i], passed[i]);
}

void PlayerStageInfo::setNewProgress(PackedProgress next) {
    if (Stage* chapter = findBy(allstages, getStageId(next), &Stage::stageId)) chapter->openToProgress(next);
}

void PlayerStageInfo::progressPassed(PackedProgress fight) {
    Stage* chapter = findBy(allstages, getStageId(fight), &Stage::stageId);
    StageItems* stage = chapter ? chapter->getInstance(getInstanceId(fight)) : nullptr;
    if (stage) stage->progressPassed(getProgressId(fight));
}

void PlayerStageInfo::resetProgresses() {
    for (Stage& chapter : allstages) {
        for (StageItems& stage : chapter.stageitems) stage.setPassed(false);
    }
}

void PlayerStageInfo::openUpTo(PackedProgress next) {
    if (next == kNoProgress) {
        if (!allstages.empty() && !allstages[0].stageitems.empty()) allstages[0].stageitems[0].isShow = true;
        return;
    }
    setNewProgress(next);
    // For a fight on page 3 this opens pages 1 and 2 whole. An unknown chapter counts as page 1,
    // so the loop does nothing.
    for (int page = 1; page < getStageIndex(getStageId(next)); ++page) allstages[page - 1].openAll();
}

}  // namespace velmoran
