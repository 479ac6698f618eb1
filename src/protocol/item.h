#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/fields.h"

namespace velmoran {

enum ItemType : int8_t {
    ITEM_TYPE_TASK = 0,
    ITEM_TYPE_PAPER_MAP = 1,
    ITEM_TYPE_MATERIAL = 2,
    ITEM_TYPE_FORTUNE = 3,
    ITEM_TYPE_RESOUSE = 4,
    ITEM_TYPE_BOX = 5,
    ITEM_TYPE_CHANGE_NAME = 6,
    ITEM_TYPE_PRESENT_BAG = 7,
    ITEM_TYPE_MONEY_BAG = 8,
    ITEM_TYPE_STONE = 9,
    ITEM_TYPE_EQUIP = 29,
};

/// The bits of `ItemRecord::useFlag`.
enum ItemUseTarget : int8_t {
    ITEM_USETYPE_SELFPET = 1,
    ITEM_USETYPE_OTHERPET = 2,
    ITEM_USETYPE_BATTLE = 4,
    ITEM_USETYPE_SELF = 8,
    ITEM_USETYPE_FRIENDS = 16,
    ITEM_USETYPE_ARMYS = 32,
    ITEM_USETYPE_OTHER = 64,
};

/// The bits of `ItemRecord::sellFlag`.
enum ItemSaleRight : int8_t { ITEM_SELLFLAG_TOPLAYER = 1, ITEM_SELLFLAG_TONPC = 2 };

/// Equipment of this `originLevel` or above cannot be compounded further.
constexpr int MAX_ITEM_USE_LEVEL = 50;

/// The template code of a store offer, which has prices in place of a template.
constexpr int32_t kStoreOffer = -1;

struct UseEffect {
    static constexpr int8_t kNone = -1;

    struct Value {
        std::string key;
        std::string value;

        void fields(auto& io) { io(utf(key), utf(value)); }
    };

    int8_t id = 0;
    std::vector<Value> values;

    void fields(auto& io) {
        io(id);
        if (id >= 0) io(list<int8_t>(values));
    }
};

/// A job that may wear a piece of equipment.
struct WearerJob {
    int32_t id = 0;
    std::string title;

    void fields(auto& io) { io(id, utf(title)); }
};

struct GemSocket {
    int8_t stonekey = 0;     // counts from 1
    int32_t stoneValue = 0;  // the inlaid gem's id; 0 while empty, below 0 while locked
    int32_t stoneIconId = 0;
    GemKind stonekind{};
    int32_t stoneLevel = 0;
    int32_t stoneId = 0;     // template of the item that opens the socket
    int32_t stoneCount = 0;  // how many of it opening takes
    int32_t stoneCurrCount = 0;
    int32_t stoneDownloadCurr = 0;  // copper to take the gem out
    std::string stoneNeedEquipName;

    bool isLocked() const { return stoneValue < 0; }
    bool isEmpty() const { return stoneValue == 0; }
    bool hasGem() const { return stoneValue > 0; }

    void fields(auto& io) {
        io(stonekey, stoneValue, stoneIconId, stonekind, stoneLevel, stoneId, stoneCount, stoneCurrCount,
           stoneDownloadCurr, utf(stoneNeedEquipName));
    }
};

enum BuyConditionType : int8_t { STOREITEM_BUYCON_CREDIT = 0, STOREITEM_BUYCON_HONOR = 1 };

struct BuyCondition {
    BuyConditionType type{};
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) {
        io(type);
        if (type == STOREITEM_BUYCON_CREDIT) io(itemId, count);
        if (type == STOREITEM_BUYCON_HONOR) io(itemId);
    }
};

enum BuyPriceType : int8_t {
    STOREITEM_PRIZE_MONEY = 0,
    STOREITEM_PRIZE_ITEM = 1,
    STOREITEM_PRIZE_CREDIT = 2,
    STOREITEM_PRIZE_CRYSTAL = 3,
    STOREITEM_PRIZE_TOKEN = 4,
};

struct ItemRecord;

struct BuyPrice {
    BuyPriceType type{};
    int32_t count = 0;
    int32_t itemId = 0;
    int32_t iconId = 0;
    std::string title;
    int32_t discount = 0;

    /// The item in which a `STOREITEM_PRIZE_ITEM` price is paid, as far as the price describes it.
    ItemRecord needItem() const;

    void fields(auto& io) {
        io(type);
        switch (type) {
            case STOREITEM_PRIZE_MONEY:
            case STOREITEM_PRIZE_TOKEN: return io(count);
            case STOREITEM_PRIZE_ITEM: return io(itemId, iconId, utf(title), count);
            case STOREITEM_PRIZE_CREDIT: return io(itemId, utf(title), count);
            case STOREITEM_PRIZE_CRYSTAL: return io(count, discount);
        }
    }
};

/// Any item as the server describes it: in a bag, worn, as a prize or on sale.
struct ItemRecord {
    int32_t id = 0;  // of this instance
    int32_t count = 0;
    std::string name;
    ItemType type{};
    int8_t useFlag = 0;
    int16_t level = 0;  // of enhancement
    int16_t reqLevel = 0;
    int16_t originLevel = 0;
    int8_t quality = 0;  // 0 grey to 5 orange
    int32_t price = 0;   // copper
    int8_t max = 0;      // largest stack
    int8_t sellFlag = 0;
    std::string useTip;
    std::string desc;
    int32_t iconId = 0;
    int32_t itemId = 0;            // the template, or kStoreOffer
    int32_t stuffEquipId = -1;     // design map: the template that it upgrades
    int32_t stuffEquipLevel = -1;  // design map: the levels that it adds
    UseEffect effect;

    // Equipment only.
    int8_t part = 0;         // worn in slot part + 1
    int32_t prefixFlag = 0;  // the prefix is sent only when this is above 0
    std::string powerUpPrefix;
    std::vector<WearerJob> canUseClasses;
    std::vector<AttrValue> attrAdd;
    std::vector<GemSocket> sockets;

    // Store offers only. Each keeps its own: one list for all offers would grow with every offer read, and give an
    // offer the price of another read before it.
    std::vector<BuyCondition> conditions;
    std::vector<BuyPrice> prices;

    bool isEquipment() const { return type == ITEM_TYPE_EQUIP; }
    int32_t getSellPrice() const;
    /// The enhancement level within its tier of ten: 1 to 10, or 0 for a piece never enhanced.
    int getUpgradeLevel() const;
    /// The bonus to an attribute, -1 when the item gives none.
    int32_t getAttrAdd(AttrId attribute) const;
    /// The amount that the item stands for: a resource names it in its description, anything else is its stack.
    int64_t getGameItemCount() const;

    void fields(auto& io) {
        io(id, as<int8_t>(count), utf(name), type, useFlag, level, reqLevel, originLevel, quality, price, max, sellFlag,
           utf(useTip), utf(desc), iconId, itemId, stuffEquipId, stuffEquipLevel, effect);
        if (isEquipment()) {
            io(part, prefixFlag);
            if (prefixFlag > 0) io(utf(powerUpPrefix));
            io(list<int8_t>(canUseClasses), list<int8_t>(attrAdd), list<int16_t>(sockets));
        }
        if (itemId == kStoreOffer) io(list<int8_t>(conditions), list<int8_t>(prices));
    }
};

}  // namespace velmoran
