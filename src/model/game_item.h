#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/fate.h"
#include "protocol/item.h"
#include "protocol/unit.h"

namespace velmoran {

struct GameItem;

// Items and fates have identity: a bag, a slot and a tip may all hold the same one, and see it change.
using ItemPtr = std::shared_ptr<GameItem>;
using ItemList = std::vector<ItemPtr>;
using FatePtr = std::shared_ptr<Fate>;
using FateList = std::vector<FatePtr>;

/// An item that the client holds.
struct GameItem : ItemRecord {
    GameItem() = default;
    explicit GameItem(ItemRecord record);

    bool isHave = false;          // it is worn; false for the placeholder of an empty slot
    std::optional<RoleId> owner;  // whose slot it is in
    bool isEnough = false;        // as a material in the workshop: the bag holds enough

    std::string getIconFile() const;
    /// Whether the bag holds a design map for this piece whose level its wearer has reached.
    bool canUpdate() const;
    /// The bag's first design map for this piece, or null.
    ItemPtr getMap() const;
    bool canEnhance() const;
};

ItemPtr makeItem(ItemRecord record);
/// The first `most` of the records.
ItemList makeItems(const std::vector<ItemRecord>& records, size_t most = SIZE_MAX);
FateList makeFates(const std::vector<Fate>& records);

}  // namespace velmoran
