/*
 * Turns the guide records of the protocol into a queue of steps that is played from the front.
 * Both constructors convert steps the same way, but the one for quests can lengthen the queue.
 * Removing the current step shortens it until the guide is done.
 */
#include "model/guide.h"

#include <algorithm>

namespace velmoran {
namespace {

GuideContent contentOf(const GuideStepRecord& step) {
    return {.photoId = step.photoId,
            .photoName = step.photoName,
            .photoPosition = step.photoPosition,
            .guideContent = step.guideContent,
            .sound = step.sound,
            .linkContainer = step.linkContainer,
            .linkWidget = step.linkWidget,
            .arrowDir = static_cast<GuideContent::ArrowDir>(step.arrowDir),
            .guideTip = step.guideTip};
}

GuideContent confirmRecruitStep() {
    return {.photoId = GuideContent::kOperation,
            .photoPosition = -1,
            .linkContainer = "recruit",
            .linkWidget = "btnZhaomu2",
            .arrowDir = GuideContent::ARROW_DIR_DOWN,
            .guideTip = "点击确定"};
}

}  // namespace

Guide::Guide(const PushedGuideRecord& record) : fireType(FireType{record.fireType}), progressId(record.progressId) {
    for (const auto& step : record.steps) guideContents.push_back(contentOf(step));
}

Guide::Guide(const TaskGuideRecord& record) : fireType(FireType{record.fireType}), progressId(record.progressId) {
    for (const auto& step : record.steps) {
        guideContents.push_back(contentOf(step));
        // The check looks at the step just appended, so the extra one lands directly behind it:
        // three recorded steps, one of them this button, become four.
        if (guideContents.back().getWidgetId() == "recruit|btnZhaomu") guideContents.push_back(confirmRecruitStep());
    }
}

void Guide::removeCurrentContent() {
    // Popping an empty deque is undefined, hence the check. A pointer from `getCurrentContent`
    // dangles after the pop.
    if (!isDone()) guideContents.pop_front();
}

bool Guide::needTaskUI() const {
    // Looks at the steps still queued, so the answer can turn false as the guide advances.
    return std::ranges::any_of(guideContents, &GuideContent::needTaskUI);
}

}  // namespace velmoran
