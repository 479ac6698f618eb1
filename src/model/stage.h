#pragma once

#include <string>
#include <vector>

#include "protocol/progress_id.h"
#include "protocol/stage_map.h"

namespace velmoran {

/// One fight of a stage.
struct StageProgress : FightRecord {
    bool passed = false;
};

/// One stage: an icon on a chapter's map, with its short series of fights.
struct StageItems : StageProfile {
    StageItems(const StageRecord& record, int chapterId);

    int stageId = 0;  // of its chapter
    std::vector<StageProgress> stageprogress;
    bool isShow = false;  // it can be played
    bool isPass = false;  // all its fights are won

    std::string iconName() const;
    const StageProgress* getProgress(int progressId) const;
    /// The first fight not yet won, or the last of a passed stage. Null for a stage without fights.
    const StageProgress* getCurrentProgress() const;
    /// `kNoProgress` for a stage without fights.
    PackedProgress getCurrentGlobalId() const;

    /// Shows the stage, with the fights before the given one won.
    void openToProgress(int progressId);
    /// Marks one fight won, and with the last of them the stage passed.
    void progressPassed(int progressId);
    /// Marks the stage and all its fights.
    void setPassed(bool passed);
};

/// One chapter: a page of the map with a path of stages.
struct Stage : ChapterProfile {
    Stage(const ChapterRecord& record, int position);

    int index = 0;  // its page, counted from 1
    std::vector<StageItems> stageitems;

    std::string getStageImageName() const;
    std::string getStageOpenImageName() const;
    StageItems* getInstance(int instanceId);
    const StageItems* getInstance(int instanceId) const;

    bool isOpen() const { return !stageitems.empty() && stageitems.front().isShow; }
    void openAll();
    /// Opens the path as far as a fight of this chapter.
    void openToProgress(PackedProgress fight);
};

}  // namespace velmoran
