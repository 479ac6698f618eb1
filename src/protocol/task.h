#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace velmoran {

enum TaskConditionType : int8_t {
    TASK_CONDITION_TYPE_KILLMONSTER = 0,
    TASK_CONDITION_TYPE_GETITEM = 1,
    TASK_CONDITION_TYPE_CLEARSTAGE = 2,
    TASK_CONDITION_TYPE_DOBEHAVIOR = 3,
};

struct TaskCondition {
    /// How the player is led to where the condition is met.
    enum Conduct : int8_t { TYPE_NONE = -1, TYPE_STAGE_GUIDE = 0, TYPE_FUNCTION_GUIDE = 1, TYPE_OPEN_UI = 2 };

    int32_t id = 0;
    TaskConditionType type{};
    bool finished = false;
    Conduct conductType = TYPE_NONE;
    int32_t conductParam = 0;  // a packed progress id or a screen code
    std::string conductMsg;
    std::string title;
    int32_t needCount = 0;
    int32_t haveCount = 0;

    /// "title [have/need]"
    std::string getDesc() const;

    void fields(auto& io) {
        io(id, type, finished, conductType, conductParam, utf(conductMsg), utf(title), needCount, haveCount);
    }
};

struct TaskPrize {
    enum Type : int8_t {
        TASK_BONUS_EXP = 0,
        TASK_BONUS_MONEY = 1,
        TASK_BONUS_CREDIT = 2,
        TASK_BONUS_EXP2 = 3,
        TASK_BONUS_ITEM = 4,
    };

    Type type{};
    int32_t count = 0;

    void fields(auto& io) { io(type, count); }
};

/// A quest as the server describes it.
struct TaskRecord {
    enum Type : int8_t { TYPE_MAIN = 0, TYPE_BRANCH = 1 };
    enum State : int8_t { TASK_STATE_DOING = 1, TASK_STATE_ASSIGN = 2, TASK_STATE_FINISH = 3 };

    int32_t id = 0;
    Type taskType = TYPE_MAIN;
    int32_t level = 0;
    State taskState = TASK_STATE_DOING;
    std::string title;
    std::string taskDesc;  // rich text
    std::string headName;
    int16_t headId = 0;    // the giver's portrait; below 0 the player's own
    bool autoPop = false;  // the quest window opens by itself once the quest is finished
    std::vector<TaskCondition> conditions;
    std::vector<TaskPrize> prizes;

    bool isFinished() const { return taskState == TASK_STATE_FINISH; }
    TaskCondition* findCondition(int32_t conditionId);
    int64_t getMoneyBonus() const;
    int64_t getExpBonus() const;

    void fields(auto& io) {
        io(id, taskType, level, taskState, utf(title), utf(taskDesc), utf(headName), headId, autoPop,
           list<int8_t>(conditions), list<int8_t>(prizes));
    }
};

}  // namespace velmoran
