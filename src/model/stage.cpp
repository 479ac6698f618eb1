/*
 * Builds chapters, stages and fights from the map records and keeps what is shown and won in them.
 * A chapter passes an opened fight down to its stages, and each stage marks its earlier fights as
 * won. Both walk their lists in record order, so that order decides what counts as earlier.
 */
#include "model/stage.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/res_names.h"
#include "core/lookup.h"

namespace velmoran {
namespace {

std::string pictureName(int imageId) {
    return fmt::format("image_{}.jpg", imageId);
}

}  // namespace

StageItems::StageItems(const StageRecord& record, int chapterId) : StageProfile(record.profile), stageId(chapterId) {
    for (const FightRecord& fight : record.fights) stageprogress.push_back({fight});
}

std::string StageItems::iconName() const {
    return getStageIconResName(iconId);
}

const StageProgress* StageItems::getProgress(int progressId) const {
    return findBy(stageprogress, progressId, &StageProgress::progressId);
}

const StageProgress* StageItems::getCurrentProgress() const {
    if (stageprogress.empty()) return nullptr;
    const StageProgress* next = findBy(stageprogress, false, &StageProgress::passed);
    return next ? next : &stageprogress.back();
}

PackedProgress StageItems::getCurrentGlobalId() const {
    const StageProgress* fight = getCurrentProgress();
    // Masked like every packed id, so that a stage number past eight bits cannot spill into its chapter's.
    return fight ? packProgress(stageId, itemId, fight->progressId) : kNoProgress;
}

void StageItems::openToProgress(int progressId) {
    isShow = true;
    for (StageProgress& fight : stageprogress) {
        if (fight.progressId == progressId) {
            // A stage already passed keeps this fight won; otherwise the fight stays as it was.
            // With fights 1, 2 and 3 and an id of 3, fights 1 and 2 become won and 3 is the next
            // to play.
            fight.passed |= isPass;
            return;
        }
        fight.passed = true;
    }
}

void StageItems::progressPassed(int progressId) {
    if (StageProgress* fight = findBy(stageprogress, progressId, &StageProgress::progressId)) fight->passed = true;
    // The stage passes once no fight is left unwon, and a stage already passed stays so whatever
    // its fights say.
    isPass |= std::ranges::all_of(stageprogress, &StageProgress::passed);
}

void StageItems::setPassed(bool passed) {
    isPass = passed;
    for (StageProgress& fight : stageprogress) fight.passed = passed;
}

Stage::Stage(const ChapterRecord& record, int position) : ChapterProfile(record.profile), index(position) {
    for (const StageRecord& stage : record.stages) stageitems.emplace_back(stage, stageId);
}

std::string Stage::getStageImageName() const {
    return pictureName(imageId);
}

std::string Stage::getStageOpenImageName() const {
    return pictureName(openImgId);
}

StageItems* Stage::getInstance(int instanceId) {
    return findBy(stageitems, instanceId, &StageItems::itemId);
}

const StageItems* Stage::getInstance(int instanceId) const {
    return findBy(stageitems, instanceId, &StageItems::itemId);
}

void Stage::openAll() {
    for (StageItems& stage : stageitems) stage.isShow = true;
}

void Stage::openToProgress(PackedProgress fight) {
    // Stage numbers alone do not tell chapters apart, so without this test a fight of another
    // chapter would open stages here.
    if (getStageId(fight) != stageId) return;
    for (StageItems& stage : stageitems) {
        // For fight 2 of the third stage, the first three stages are shown and the fights before 2
        // in each are marked won. An unknown stage id never ends the loop early, so the whole
        // chapter is shown.
        stage.openToProgress(getProgressId(fight));
        if (stage.itemId == getInstanceId(fight)) return;
    }
}

}  // namespace velmoran
