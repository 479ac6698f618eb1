/*
 * Builds the cost from the panel's right edge leftwards, placing each piece by the left edge of
 * the one before.
 */
#include "features/story/stage_window/stamina_cost.h"

#include "content/resource.h"
#include "model/activity_marks.h"
#include "ui/activity_mark.h"
#include "ui/widgets.h"

namespace velmoran {

void addStaminaCost(QWidget& panel, float line) {
    auto& cost = panel.add<QLabel>(" X 5", plain(19, COLOR_YELLOW)).at(panel.w() - 10, line, ANCHOR_RIGHTCENTER);
    auto& bun = panel.add<QImage>(Resource::RES_HOME_HEAD_BAOZI).at(cost.left() - 5, line, ANCHOR_RIGHTCENTER);
    auto& need = panel.add<QLabel>("需要", plain(19, COLOR_YELLOW)).at(bun.left() - 5, line, ANCHOR_RIGHTCENTER);
    if (activityMark().empty()) return;
    // A mark without an icon draws nothing but is still used up below.
    if (const std::string& icon = activityMark().front().icon; !icon.empty()) {
        panel.add<QActivityMark>(icon).at(need.left() - 20, line + need.h());
    }
    useUpActivityMarks();
}

}  // namespace velmoran
