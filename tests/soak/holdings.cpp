/*
 * Flattens the client's live player and a login reply built from the server's role into two maps
 * of text, then lists the keys whose values differ. Both sides share the helpers for stats, items,
 * gems and fates, so equal state gives equal text. The unit loops and the companion and jade
 * entries are written once for each side, and their keys must be kept alike.
 */
#include "soak/holdings.h"

#include <set>

#include <fmt/format.h>

#include "model/player.h"
#include "protocol/player_login.h"
#include "server/role/player_login.h"

namespace velmoran {
namespace {

// The members share one type and are filled by position, so swapping two still compiles. The order
// here, in the binding in addFigures and in the list in addStats must stay the same.
struct Figures {
    int64_t level, exp, copper, premium, vip, stamina, prestige, fragments, essence, beastSouls, contribution;
};

void addFigures(Holdings& holdings, const Figures& figures) {
    const auto& [level, exp, copper, premium, vip, stamina, prestige, fragments, essence, beastSouls, contribution] =
        figures;
    const std::pair<const char*, int64_t> named[] = {{"level", level},
                                                     {"exp", exp},
                                                     {"copper", copper},
                                                     {"premium", premium},
                                                     {"vip", vip},
                                                     {"stamina", stamina},
                                                     {"prestige", prestige},
                                                     {"fragments", fragments},
                                                     {"essence", essence},
                                                     {"beast souls", beastSouls},
                                                     {"contribution", contribution}};
    for (const auto& [name, value] : named) holdings[name] = std::to_string(value);
}

// Level and experience are arguments because the two callers take them from different places.
void addStats(Holdings& holdings, int64_t level, const PlayerStats& stats, int64_t exp) {
    addFigures(holdings, {level, exp, stats.money, stats.currency, stats.vipLevel, stats.physicalPower, stats.credit,
                          stats.centsFragment, stats.specialCentsCount, stats.deityBeastResCount, stats.guildDonate});
    for (size_t slot = 0; slot < kFormationSlots; ++slot) {
        holdings[fmt::format("formation slot {}", slot)] = std::to_string(stats.formationSlots[slot]);
    }
}

// Id 12 in the bag with itemId 305, count 2 and level 3 gives "bag 12" with "305 x2 +3". A second
// item with the same place and id would overwrite the first.
void addItem(Holdings& holdings, std::string_view where, const ItemRecord& item) {
    holdings[fmt::format("{} {}", where, item.id)] = fmt::format("{} x{} +{}", item.itemId, item.count, item.level);
}

void addGem(Holdings& holdings, const ItemRecord& gem) {
    // A gem kind not seen yet starts as an empty string, which counts as 0 below. Stacks of one
    // itemId are summed, so 3 and 4 give "7" however the gems are split.
    std::string& count = holdings[fmt::format("gem {}", gem.itemId)];
    count = std::to_string((count.empty() ? 0 : std::stoi(count)) + gem.count);
}

void addFate(Holdings& holdings, std::string_view where, const Fate& fate) {
    holdings[fmt::format("{} {}", where, fate.id)] = fmt::format("{} L{} {}xp", fate.baseId, fate.level, fate.exp);
}

// Only the id of a worn fate is compared, not its level and experience as for one in the bag.
void addWornFate(Holdings& holdings, RoleId unit, int slot, const Fate& fate) {
    holdings[fmt::format("fate of {} in slot {}", unit, slot)] = std::to_string(fate.id);
}

// The item's id ends the key, as in "piece of 7 in slot 1: 90", so two different pieces in one
// slot give two differences, each with "nothing" on one side.
void addWornPiece(Holdings& holdings, RoleId unit, int slot, const ItemRecord& piece) {
    addItem(holdings, fmt::format("piece of {} in slot {}:", unit, slot), piece);
}

void addUnit(Holdings& holdings, RoleId unit, const UnitRecord& record) {
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        if (const auto& piece = record.equipment[slot].item) addWornPiece(holdings, unit, slot + 1, *piece);
    }
    for (const WornFate& worn : record.fates) {
        if (worn.fate) addWornFate(holdings, unit, worn.slot, *worn.fate);
    }
}

void addUnit(Holdings& holdings, const AbstractUnit& unit) {
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const ItemPtr& piece = unit.items[slot];
        // A piece without isHave counts as an empty slot. Index 0 is written as slot 1, while fate
        // slots are used as stored.
        if (piece && piece->isHave) addWornPiece(holdings, unit.roleId(), slot + 1, *piece);
    }
    for (const auto& [slot, fate] : unit.equipFates) {
        if (fate) addWornFate(holdings, unit.roleId(), slot, *fate);
    }
}

}  // namespace

Holdings heldByClient() {
    const Player& self = player();
    Holdings holdings;
    addStats(holdings, self.level, self, self.exp);
    for (const ItemPtr& item : self.itemBag) addItem(holdings, "bag", *item);
    for (const ItemPtr& gem : self.gemstoneBag) addGem(holdings, *gem);
    for (const FatePtr& fate : self.fateInBag) addFate(holdings, "fate bag", *fate);
    // The server side keys this unit by kPlayerRole, so worn entries match only while roleId()
    // equals it.
    addUnit(holdings, self);
    for (const Pet& pet : self.pets) {
        holdings[fmt::format("companion {}", pet.id)] = "in the team";
        addUnit(holdings, pet);
    }
    // The server side writes every colour, even at 0, so one absent from this map shows as
    // "nothing" against "0".
    for (const auto& [color, count] : self.jadeBrand) {
        holdings[fmt::format("jade {}", static_cast<int>(color))] = std::to_string(count);
    }
    return holdings;
}

Holdings keptByServer(const server::Role& role) {
    const USER_PlayerLoginResponse login = server::loginReply(role);
    Holdings holdings;
    // Level and jade are read from the role itself, the rest from the reply.
    addStats(holdings, role.level, login.stats, login.unit.profile.exp);
    for (const ItemRecord& item : login.itemBag) addItem(holdings, "bag", item);
    for (const ItemRecord& gem : login.gemstoneBag) addGem(holdings, gem);
    for (const Fate& fate : login.fateInBag) addFate(holdings, "fate bag", fate);
    addUnit(holdings, kPlayerRole, login.unit);
    for (const PetRecord& pet : login.pets) {
        holdings[fmt::format("companion {}", pet.unit.profile.id)] = "in the team";
        addUnit(holdings, pet.unit.profile.id, pet.unit);
    }
    for (size_t color = 0; color < role.jade.size(); ++color) {
        holdings[fmt::format("jade {}", color)] = std::to_string(role.jade[color]);
    }
    return holdings;
}

std::vector<std::string> differences(const Holdings& client, const Holdings& server) {
    std::vector<std::string> lines;
    const auto valueIn = [](const Holdings& holdings, const std::string& key) {
        const auto found = holdings.find(key);
        return found == holdings.end() ? std::string("nothing") : found->second;
    };
    // Keys come from both maps, so an entry that one side lacks is found too, and each is reported
    // once, in sorted order.
    std::set<std::string> keys;
    for (const auto& [key, value] : client) keys.insert(key);
    for (const auto& [key, value] : server) keys.insert(key);
    for (const std::string& key : keys) {
        const std::string held = valueIn(client, key), kept = valueIn(server, key);
        if (held != kept) lines.push_back(fmt::format("{}: the client holds {}, the server {}", key, held, kept));
    }
    return lines;
}

}  // namespace velmoran
