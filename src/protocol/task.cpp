/*
 * Works out what a task shows and pays: the progress text of a condition and the totals of its
 * money and experience prizes.
 */
#include "protocol/task.h"

#include <fmt/format.h>

#include "core/lookup.h"

namespace velmoran {
namespace {

int64_t sumOf(const std::vector<TaskPrize>& prizes, TaskPrize::Type type) {
    int64_t sum = 0;
    for (const auto& prize : prizes) {
        // Prizes of the same type add up, so counts of 100 and 50 give 150; without a match the
        // sum stays 0.
        if (prize.type == type) sum += prize.count;
    }
    return sum;
}

}  // namespace

std::string TaskCondition::getDesc() const {
    return fmt::format("{} [{}/{}]", title, haveCount, needCount);
}

TaskCondition* TaskRecord::findCondition(int32_t conditionId) {
    return findBy(conditions, conditionId, &TaskCondition::id);
}

int64_t TaskRecord::getMoneyBonus() const {
    return sumOf(prizes, TaskPrize::TASK_BONUS_MONEY);
}

int64_t TaskRecord::getExpBonus() const {
    return sumOf(prizes, TaskPrize::TASK_BONUS_EXP);
}

}  // namespace velmoran
