#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/game_item.h"
#include "model/model.h"
#include "protocol/compound.h"
#include "protocol/equipment.h"

namespace velmoran {

/// The last word of the server on the next enhancement of a piece and on its compound.
struct EquipUpgradeData {
    // Enhancing.
    int32_t equipId = 0;
    int32_t prob = 0;  // per cent
    int32_t cd = 0;    // seconds
    int32_t cost = 0;  // copper
    int32_t upLevel = 0;
    std::string prefix;
    std::vector<AttrValue> attrAdd;  // after the next step

    // Compounding: item 1 is the piece, the others are its materials. The lists go along `items`.
    ItemList items;
    std::vector<int32_t> needCount;
    std::vector<int32_t> currCount;
    std::vector<int32_t> stageInfo;
    std::vector<int8_t> stageState;
    int32_t makeFlag = GAMEITEM_MakeInfoResponse::kCannotMake;
    int32_t mapItemId = 0;
    ItemPtr resultItem;

    void setInfo(const EQUIPMENT_UpgradeInfoResponse& info);
    void setCompound(const GAMEITEM_MakeInfoResponse& info);

    int getMeterialSize() const { return static_cast<int>(items.size()); }
    // These count from 1, and give nothing, or 0, outside the lists.
    ItemPtr getItem(int index) const;
    int32_t getCurrCount(int index) const { return at(currCount, index); }
    int32_t getNeedCount(int index) const { return at(needCount, index); }
    int32_t getStageInfo(int index) const { return at(stageInfo, index); }
    int getStageState(int index) const { return at(stageState, index); }

private:
    template <class T>
    static T at(const std::vector<T>& list, int index) {
        return index >= 1 && static_cast<size_t>(index) <= list.size() ? list[static_cast<size_t>(index - 1)] : T{};
    }
};

inline EquipUpgradeData& equipUpgradeData() {
    return roleState<EquipUpgradeData>();
}

}  // namespace velmoran
