#pragma once

#include <vector>

#include "model/model.h"
#include "protocol/operate_activity.h"

namespace velmoran {

/// The marks of the running events. Forgotten when another role logs in: the marks of one server's events say nothing
/// of another's.
struct ActivityMarks {
    std::vector<OperateActivityData> marks;
};

/// The marks, as the last push that had any gave them. Only a push sets them, and only `useUpActivityMarks` spends
/// them.
inline const std::vector<OperateActivityData>& activityMark() {
    return roleState<ActivityMarks>().marks;
}

/// A screen that has shown the marks beside its gains spends them: each is shown once.
inline void useUpActivityMarks() {
    roleState<ActivityMarks>().marks.clear();
}

/// A push without marks leaves the held ones in place.
inline void apply(const FUNCTION_Sync& push) {
    if (!push.marks.empty()) roleState<ActivityMarks>().marks = push.marks;
}

}  // namespace velmoran
