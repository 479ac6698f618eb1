#include "model/game_item.h"

#include <algorithm>

#include "content/res_names.h"
#include "model/player.h"

namespace velmoran {
namespace {

// Blue equipment can be enhanced to a fixed level, any other to the player's.
constexpr int kBlueQuality = 3;
constexpr int kBlueEnhanceLimit = 30;

/// How many levels ahead of a piece's requirement it may be upgraded.
constexpr int kUpgradeLead = 5;

}  // namespace

GameItem::GameItem(ItemRecord record) : ItemRecord(std::move(record)) {
    // As -1 the template would match the `stuffEquipId` of everything that is no design map.
    if (itemId == kStoreOffer) itemId = 0;
}

std::string GameItem::getIconFile() const {
    return getItemResName(iconId);
}

bool GameItem::canUpdate() const {
    if (!isEquipment()) return false;
    const AbstractUnit* wearer = player().findRole(owner.value_or(kPlayerRole));
    return wearer && std::ranges::any_of(player().itemBag, [&](const ItemPtr& map) {
               const int needed = std::max(originLevel + map->stuffEquipLevel, reqLevel - kUpgradeLead);
               return map->stuffEquipId == itemId && needed <= wearer->level;
           });
}

ItemPtr GameItem::getMap() const {
    const ItemPtr* map = findBy(player().itemBag, itemId, &GameItem::stuffEquipId);
    return isEquipment() && map ? *map : nullptr;
}

bool GameItem::canEnhance() const {
    return level < (quality == kBlueQuality ? kBlueEnhanceLimit : player().level);
}

ItemPtr makeItem(ItemRecord record) {
    return std::make_shared<GameItem>(std::move(record));
}

ItemList makeItems(const std::vector<ItemRecord>& records, size_t most) {
    ItemList items;
    for (const auto& record : records) {
        if (items.size() == most) break;
        items.push_back(makeItem(record));
    }
    return items;
}

FateList makeFates(const std::vector<Fate>& records) {
    FateList fates;
    for (const auto& record : records) fates.push_back(std::make_shared<Fate>(record));
    return fates;
}

}  // namespace velmoran
