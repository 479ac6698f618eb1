#include "shell/hub_functions.h"

#include <algorithm>

#include "model/game_function.h"
#include "model/player.h"
#include "model/screen_flags.h"
#include "shell/routes.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr FunctionId kAlwaysOpen[] = {
    FUNCTION_JINGCAIHUODONG, FUNCTION_TIANJIEHUODONG, FUNCTION_LIANXUDENGLU,  FUNCTION_MEIRIQIANDAO,
    FUNCTION_ZAIXIANJIANGLI, FUNCTION_TASK,           FUNCTION_MESSAGE,       FUNCTION_DAILYTASK,
    FUNCTION_XUANSHANG,      FUNCTION_CHAT,           FUNCTION_FIRSTCHONGZHI, FUNCTION_MYSTERY_SHOP,
    FUNCTION_VIPGIFT,
};

bool isStillToWin(PackedProgress fight) {
    const StageItems* stage = player().stageInfo.findInstance(fight);
    const StageProgress* progress = stage ? stage->getProgress(getProgressId(fight)) : nullptr;
    return progress && !progress->passed;
}

}  // namespace

bool isHomeFunctionOpened(FunctionId id) {
    if (id == FUNCTION_ZHUANGBEI) id = FUNCTION_RENWU;
    return std::ranges::count(kAlwaysOpen, id) > 0 || gameFunction().isFunctionOpened(id);
}

void showOpenCondition(FunctionId id) {
    const std::string condition = gameFunction().getOpenConditionString(id);
    condition.empty() ? showNotOpenYet() : Dialog::openErrorMessage(condition);
}

void gotoXiajie() {
    const PackedProgress intro = player().stageIntroId;
    if (intro != 0 && intro == screenFlags().openStage.value_or(player().openProgress)) {
        player().stageIntroId = 0;
        if (isStillToWin(intro)) {
            open(route::OpenChapter{intro});
            return;
        }
    }
    open(route::StageMap{});
}

}  // namespace velmoran
