#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "content/guide_content.h"
#include "protocol/game_function.h"
#include "protocol/guide.h"

namespace velmoran {

/// One tutorial: the steps that are still to be played, and what follows the last.
struct Guide {
    enum FireType : int32_t {
        FIRE_TYPE_NONE = 0,
        FIRE_TYPE_PUSH = 1,
        FIRE_TYPE_TASK = 2,       // queued as it arrives with new quests
        FIRE_TYPE_TASK_LINK = 3,  // queued when the player follows its quest
    };

    Guide() = default;
    explicit Guide(const PushedGuideRecord& record);
    /// A step that presses the recruit button gains one that confirms the reveal.
    explicit Guide(const TaskGuideRecord& record);

    FireType fireType = FIRE_TYPE_NONE;
    int32_t progressId = 0;  // for FIRE_TYPE_TASK_LINK, the quest
    std::deque<GuideContent> guideContents;
    std::optional<FunctionId> toFunctionId;
    bool openTaskOnEnd = false;

    bool isDone() const { return guideContents.empty(); }
    const GuideContent* getCurrentContent() const { return isDone() ? nullptr : &guideContents.front(); }
    void removeCurrentContent();
    bool needTaskUI() const;
};

}  // namespace velmoran
