/*
 * Gathers the last compound's materials into a hint and opens the common or elite chapter map at
 * the stage that drops the chosen one. The hint travels through the shared materialHint() and not
 * in the route, so it has to be filled before the map opens.
 */
#include "features/growth/workshop/material_search.h"

#include "model/equip_upgrade_data.h"
#include "model/material_hint.h"
#include "model/player.h"
#include "shell/routes.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"

namespace velmoran {
namespace {

/// The compound as the chapter map shows it.
MaterialHint hintOf(const EquipUpgradeData& data, int index) {
    // Compound items count from 1 and the hint's list from 0, so item 3 is shown as index 2.
    MaterialHint hint{.needShowIndex = static_cast<size_t>(index - 1)};
    for (int item = 1; item <= data.getMeterialSize(); ++item) {
        const bool elite = data.getStageState(item) == GAMEITEM_MakeInfoResponse::EliteStage;
        hint.items.push_back({.item = *data.getItem(item),
                              .currCount = data.getCurrCount(item),
                              .needCount = data.getNeedCount(item),
                              .stage = data.getStageInfo(item),
                              .stageType = elite ? StageType::TYPE_ELITE : StageType::TYPE_COMMON});
    }
    if (const ItemPtr piece = data.getItem(1)) hint.pieceId = piece->id;
    return hint;
}

}  // namespace

void findCompoundMaterial(int index) {
    const EquipUpgradeData& data = equipUpgradeData();
    const PackedProgress stage = data.getStageInfo(index);
    const int kind = data.getStageState(index);
    if (kind != GAMEITEM_MakeInfoResponse::CommonStage && kind != GAMEITEM_MakeInfoResponse::EliteStage) return;
    const bool elite = kind == GAMEITEM_MakeInfoResponse::EliteStage;
    // Common and elite progress are kept apart, so the stage has to be looked up in the list of
    // its own kind.
    const velmoran::Stage* chapter =
        (elite ? player().eliteStageInfo : player().stageInfo).findStage(getStageId(stage));
    // A chapter that is not found counts as closed, like a stage without progress.
    if (stage == kNoProgress || !chapter || !chapter->isOpen()) return Dialog::openErrorMessage("该关卡还未开启");
    if (isUp<route::StageMap>() || isUp<route::EliteMap>()) QGuide::close();
    materialHint() = hintOf(data, index);
    elite ? open(route::EliteMap{.openStage = stage, .needShow = true})
          : open(route::StageMap{.openStage = stage, .needShow = true});
}

}  // namespace velmoran
