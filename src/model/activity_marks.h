#pragma once

#include <vector>

#include "model/model.h"
#include "protocol/operate_activity.h"

namespace velmoran {

/// The marks of the running events. A screen that has drawn them beside its gains empties the list.
struct ActivityMarks : std::vector<OperateActivityData> {};

/// Forgotten when another role logs in: the marks of one server's events say nothing of another's.
inline std::vector<OperateActivityData>& activityMark() {
    return roleState<ActivityMarks>();
}

/// A push without marks leaves the held ones in place.
inline void apply(const FUNCTION_Sync& push) {
    if (!push.marks.empty()) activityMark() = push.marks;
}

}  // namespace velmoran
