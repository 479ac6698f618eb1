/*
 * Copies the server's two answers, on enhancing and on compounding, into one state; each writes
 * only its own fields, so they may come in either order.
 */
#include "model/equip_upgrade_data.h"

namespace velmoran {

void EquipUpgradeData::setInfo(const EQUIPMENT_UpgradeInfoResponse& info) {
    equipId = info.equipId;
    prob = info.prob;
    cd = info.cd;
    cost = info.cost;
    upLevel = info.upLevel;
    prefix = info.prefix;
    attrAdd = info.attributes;
}

void EquipUpgradeData::setCompound(const GAMEITEM_MakeInfoResponse& info) {
    mapItemId = info.mapItemId;
    resultItem = makeItem(info.result);
    items = makeItems(info.items);
    needCount = info.needCount;
    currCount = info.currCount;
    stageInfo = info.stageInfo;
    stageState.assign(info.stageState.begin(), info.stageState.end());
    makeFlag = info.makeFlag;
}

// Index 1 is `items[0]`. The lower bound is tested before the cast, which would turn a negative
// index into a huge one.
ItemPtr EquipUpgradeData::getItem(int index) const {
    return index >= 1 && static_cast<size_t>(index) <= items.size() ? items[static_cast<size_t>(index - 1)] : nullptr;
}

}  // namespace velmoran
