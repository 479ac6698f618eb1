/*
 * Converts what a role owns, and templates that nobody owns yet, into the records that messages
 * carry. The show functions wrap a template in a temporary item or fate and pass it to the same
 * recordOf that serves owned things, so both look alike to the client. A unit's record nests the
 * records of its equipment and fates. Gem sockets are described twice: in full within each piece,
 * and as a list from socketStates that says which gems could be raised.
 */
#include "server/role/records.h"

#include <limits>

#include <fmt/format.h>

#include "server/role/strength.h"

namespace velmoran::server {
namespace {

// The content is a gem's template id or one of the markers for empty and locked, so the gem's row
// may be looked up only once hasGem has ruled the markers out. The chisel figures are filled in
// for every socket: number 1 costs none and number 4 costs 3.
GemSocket socketRecord(int8_t number, int32_t content) {
    GemSocket socket{.stonekey = number,
                     .stoneValue = content,
                     .stoneId = kChisel,
                     .stoneCount = chiselsToOpen(number),
                     .stoneNeedEquipName = gameData().items.get(kChisel).name};
    if (socket.hasGem()) {
        const ItemRow& gem = gameData().items.get(content);
        socket.stoneIconId = gem.icon;
        socket.stonekind = gem.gem;
        socket.stoneLevel = gem.level;
        socket.stoneDownloadCurr = copperToRemoveGem(gem.level);
    }
    return socket;
}

// Replaces the template's level in the record with the piece's enhancement level and moves the
// template's level to reqLevel and originLevel. It therefore has to run after the general fields
// are set.
void describeEquipment(ItemRecord& record, const Item& piece) {
    const ItemRow& row = piece.row();
    record.level = piece.level;
    record.reqLevel = record.originLevel = row.level;
    record.part = row.part;
    record.attrAdd = bonusOf(piece).list();
    for (const int32_t job : row.jobs) record.canUseClasses.push_back({job, gameData().jobs.get(job).name});
    int8_t number = 0;
    for (const int32_t content : piece.sockets) record.sockets.push_back(socketRecord(++number, content));
}

// The main character takes its id, name and quality from the role, and its skill from the row of
// its job. A companion takes all of these from its own row, but its sex is still the role's.
// Experience and the amount needed for the next level both follow the unit's own level while it
// trails the team.
UnitProfile profileOf(const Role& role, const Unit& unit) {
    const FighterRow& row = role.rowOf(unit);
    const bool isPlayer = unit.id == kPlayerRole;
    return {.id = isPlayer ? role.id : unit.id,
            .name = isPlayer ? role.name : row.name,
            .sex = role.sex,
            .jobId = row.job,
            .jobTitle = gameData().jobs.get(row.job).name,
            .quality = isPlayer ? role.quality : row.quality,
            .portraitId = isPlayer ? kPlayerFigure : unit.id,
            .iconId = isPlayer ? kPlayerFigure : unit.id,
            .skill = row.skill,
            .skillDesc = row.skillDesc,
            .exp = role.expOf(unit),
            .levelUpExp = gameData().level(role.levelOf(unit)).exp,
            .deityBeastLevel = {unit.beastLevels.begin(), unit.beastLevels.end()}};
}

bool canRaise(const Role& role, int32_t gemId) {
    const ItemRow& gem = gameData().items.get(gemId);
    // The inlaid gem is itself one of the five, so four more in the bags are enough. A gem of the
    // highest level has no successor and cannot be raised.
    return role.countOf(gemId) >= kGemsPerSynthesis - 1 && gameData().findGem(gem.gem, gem.level + 1);
}

/// A stack's count is a single byte, so a resource names its amount in its description.
ItemRecord showResource(int32_t itemId, int64_t amount) {
    ItemRecord record = showItem({itemId});
    record.desc = fmt::format("{}{}", amount, record.name);
    return record;
}

}  // namespace

ItemRecord recordOf(const Item& item) {
    const ItemRow& row = item.row();
    ItemRecord record{.id = item.id,
                      .count = item.count,
                      .name = row.name,
                      .type = row.type(),
                      .level = row.level,
                      .quality = row.quality,
                      .price = row.price,
                      .max = static_cast<int8_t>(row.stackLimit()),
                      .sellFlag = ITEM_SELLFLAG_TOPLAYER | ITEM_SELLFLAG_TONPC,
                      .desc = row.desc,
                      .iconId = row.icon,
                      .itemId = row.id,
                      .effect = {.id = UseEffect::kNone}};
    if (record.isEquipment()) describeEquipment(record, item);
    if (record.type == ITEM_TYPE_PRESENT_BAG) record.originLevel = row.level;  // to open it
    if (record.type == ITEM_TYPE_PAPER_MAP) {
        record.stuffEquipId = row.upgrades;
        record.stuffEquipLevel = gameData().items.get(row.makes).level - gameData().items.get(row.upgrades).level;
    }
    return record;
}

Fate recordOf(const OwnedFate& fate) {
    const FateRow& row = fate.row();
    return {.id = fate.id,
            .baseId = row.id,
            .name = row.name,
            .quality = row.quality,
            .iconId = row.icon,
            .centsCount = row.fragments,
            .attrAdd = bonusOf(fate).list(),
            .content = row.desc,
            .exp = fate.exp,
            .nextLevelExp = fate.nextLevelExp(),
            .level = fate.level,
            .totalExp = fate.totalExp()};
}

PetRecord recordOf(const Role& role, const Unit& unit) {
    UnitRecord record{.profile = profileOf(role, unit), .attributes = attributesOf(role, unit).list()};
    for (const auto& piece : unit.equipment) {
        // The place comes from the template's part, and at throws if that part is out of range.
        if (piece) record.equipment.at(piece->row().part).item = recordOf(*piece);
    }
    for (const auto& [slot, fate] : unit.fates) record.fates.push_back({slot, recordOf(fate)});
    // For the main character the base id carries the sex, which selects its figure, and for a
    // companion the companion's id.
    return {.unit = std::move(record), .baseMonsterId = unit.id == kPlayerRole ? role.sex : unit.id};
}

std::vector<StoneSync> socketStates(const Role& role) {
    std::vector<StoneSync> states;
    const auto add = [&](RoleId wearer, const Item& piece) {
        // Gem ids are positive and the markers are 0 and -1, so a highest value of 0 or less means
        // no gem at all. Bag items that are not equipment keep the default sockets and drop out
        // here too.
        if (std::ranges::max(piece.sockets) <= kSocketEmpty) return;
        auto& entries = states.emplace_back(StoneSync{.id = wearer, .equipId = piece.id}).data;
        int8_t position = 0;
        for (const int32_t gem : piece.sockets) {
            const bool raisable = gem > kSocketEmpty && canRaise(role, gem);
            // Every socket gets an entry, including empty and locked ones, so that positions run
            // from 1 to 4 without gaps.
            entries.push_back({++position, raisable ? SocketState::Combinable : SocketState::NotCombinable});
        }
    };
    for (const Unit& unit : role.team) {
        for (const auto& piece : unit.equipment) {
            if (piece) add(unit.id, *piece);
        }
    }
    // Pieces in the bank are not reported. Bag pieces have no wearer and share one placeholder id.
    for (const Item& item : role.bag) add(kSpareBagRole, item);
    return states;
}

ItemRecord showItem(ItemCount item) {
    // The count travels as a single signed byte, so a stack of 200 is shown as 127.
    const int32_t count = std::min<int32_t>(item.count, std::numeric_limits<int8_t>::max());
    return recordOf(Item{.id = item.id, .itemId = item.id, .count = count});
}

Fate showFate(int32_t baseId) {
    // Level and experience keep their defaults, so the fate is shown as new: level 1 with no
    // experience.
    return recordOf(OwnedFate{.id = baseId, .baseId = baseId});
}

CompanionData showCompanion(int32_t id) {
    const FighterRow& row = gameData().companions.get(id);
    CompanionData record{
        .compName = row.name, .compID = id, .compQuality = row.quality, .skill = row.skill, .desc = row.skillDesc};
    // A tip shows all but the three main figures as percentages, so only rates go with them.
    for (const auto& [attribute, value] : baseAttributes(row, 1).list()) {
        const bool main = attribute == ATTR_POWER || attribute == ATTR_MAGIC || attribute == ATTR_HPMAX;
        // The range test relies on the order of the attribute enum: whatever is numbered between
        // these two is sent as a rate.
        const bool rate = attribute >= ATTR_CRITICAL && attribute <= ATTR_PARRY;
        if (main || rate) record.attributes.push_back({attribute, value});
    }
    return record;
}

std::vector<ItemRecord> showItems(const Prize& prize) {
    std::vector<ItemRecord> records;
    for (const Currency& currency : kCurrencies) {
        // A currency with an amount of 0 gets no record, and the same goes for experience below.
        if (const int64_t amount = amountOf(prize, currency)) records.push_back(showResource(currency.itemId, amount));
    }
    if (prize.exp != 0) records.push_back(showResource(kExperienceItem, prize.exp));
    for (const ItemCount& item : prize.items) records.push_back(showItem(item));
    return records;
}

}  // namespace velmoran::server
