// A chapter map file of the package or of an update, read into the chapters of the stage maps and played through:
// every fight that it lists is opened and won, and the server's account of progress is taken over.

#include <cstdlib>

#include "core/log.h"
#include "model/player_stage_info.h"
#include "protocol/message.h"

using namespace velmoran;

namespace {

void require(bool sound) {
    if (!sound) std::abort();
}

std::vector<PackedProgress> fightsOf(const PlayerStageInfo& stages) {
    std::vector<PackedProgress> fights;
    for (const Stage& chapter : stages.allstages) {
        for (const StageItems& stage : chapter.stageitems) {
            for (const StageProgress& fight : stage.stageprogress) {
                fights.push_back(packProgress(chapter.stageId, stage.itemId, fight.progressId));
            }
        }
    }
    return fights;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const Subscription quiet = log::capture([](log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = decode<StageMapFile>(ByteView(data, size), "a chapter map");
    if (!file) return 0;
    PlayerStageInfo stages(*file);
    require(stages.allstages.size() == file->chapters.size());
    for (const Stage& chapter : stages.allstages) {
        require(stages.getStageIndex(chapter.stageId) >= 1);
        chapter.getStageImageName();
        chapter.getStageOpenImageName();
        for (const StageItems& stage : chapter.stageitems) stage.iconName();
    }

    const std::vector<PackedProgress> fights = fightsOf(stages);
    std::vector<int16_t> passed(stages.allstages.size(), int16_t(0x5555));
    stages.syncProgress(passed, fights.empty() ? kNoProgress : fights[fights.size() / 2]);
    for (const PackedProgress fight : fights) {
        stages.setNewProgress(fight);
        // Ids that a file repeats find the first of their kind, which need not hold the fight.
        if (const StageItems* stage = stages.findInstance(fight)) {
            stage->getCurrentProgress();
            stage->getCurrentGlobalId();
        }
        stages.progressPassed(fight);
        stages.isFightWon(fight);
        stages.getCurrentStageIndex();
    }
    passed.assign(passed.size() + 1, int16_t(-1));
    stages.syncProgress(passed, kNoProgress);
    return 0;
}
