/*
 * Builds the workshop's item cells and the starter pieces from fixed tables. starterPiece() joins
 * three sources: the template id from starter_gear::itemFor(), name and icon by job and slot, and
 * attributes by template id, so a new starter piece needs an entry in each.
 */
#include "features/growth/workshop/workshop_cells.h"

#include <array>
#include <map>

#include "content/res_names.h"
#include "content/strings.h"
#include "protocol/starter_gear.h"
#include "shell/widgets/prize_cell.h"

namespace velmoran {
namespace {

constexpr int8_t kStarterQuality = 3;
constexpr int16_t kStarterOrigin = 10;

struct Starter {
    // A pointer, so the text is read when a piece is made and not when the table is built.
    const TableText* name;
    int32_t icon;
};

/// By job, then by slot.
const std::array<std::array<Starter, kEquipSlots>, starter_gear::kJobs>& starters() {
    using namespace strings;
    // The jobs differ only in slots 1 and 2; the other four entries are the same in each row.
    static const std::array<std::array<Starter, kEquipSlots>, starter_gear::kJobs> table{{
        {{{&enhance_freePendants, 27},
          {&enhance_freePistol, 24},
          {&enhance_freeWrist, 22},
          {&enhance_freePileum, 19},
          {&enhance_freeRobe, 21},
          {&enhance_freeBoots, 23}}},
        {{{&enhance_freePendants, 27},
          {&enhance_freeSword, 26},
          {&enhance_freeWrist, 22},
          {&enhance_freePileum, 19},
          {&enhance_freeRobe, 21},
          {&enhance_freeBoots, 23}}},
        {{{&enhance_freeJade, 28},
          {&enhance_freeCane, 25},
          {&enhance_freeWrist, 22},
          {&enhance_freePileum, 19},
          {&enhance_freeRobe, 21},
          {&enhance_freeBoots, 23}}},
    }};
    return table;
}

/// What each starter piece gives, by its template.
const std::map<int32_t, std::vector<AttrValue>> kAttributes{
    {40, {{ATTR_MAGICDEF, 27}}},
    {41, {{ATTR_POWERDEF, 11}, {ATTR_MAGICDEF, 11}}},
    {42, {{ATTR_POWERDEF, 27}}},
    {43, {{ATTR_HPMAX, 123}}},
    {44, {{ATTR_MAGICATK, 23}, {ATTR_HPMAX, 33}}},
    {45, {{ATTR_POWERATK, 23}, {ATTR_HPMAX, 33}}},
    {46, {{ATTR_POWERATK, 79}}},
    {47, {{ATTR_POWERATK, 54}}},
    {48, {{ATTR_MAGICATK, 54}}},
};

// In slot order, and to be kept in step with starter_gear::priceOf(): slot 2 reads 1万, which is
// 10,000 copper.
constexpr std::array<std::string_view, kEquipSlots> kPriceTexts{"1.8万", "1万", "2.4万", "1.6万", "2万", "1.2万"};

}  // namespace

ItemCell::ItemCell(const ItemRecord& item, int64_t count)
    : QActivityCell(getItemResName(item.iconId), count, {.background = getCellBg(item.quality)}) {}

GameItem starterPiece(int32_t job, int slot) {
    GameItem piece;
    const std::optional<int32_t> itemId = starter_gear::itemFor(job, slot);
    // Without a template the piece stays at its defaults. This has to come before the lookup
    // below, which indexes by job and slot without a bound check.
    if (!itemId) return piece;
    const Starter& starter = starters()[static_cast<size_t>(job - 1)][static_cast<size_t>(slot - 1)];
    piece.type = ITEM_TYPE_EQUIP;
    piece.name = *starter.name;
    piece.iconId = starter.icon;
    piece.itemId = *itemId;
    piece.level = 1;
    piece.originLevel = piece.reqLevel = kStarterOrigin;
    piece.quality = kStarterQuality;
    piece.part = static_cast<int8_t>(slot - 1);
    piece.price = starter_gear::priceOf(slot);
    // at() throws for a template that has no entry in kAttributes.
    piece.attrAdd = kAttributes.at(*itemId);
    return piece;
}

std::string_view starterPriceText(int slot) {
    // Slot 0 wraps to a huge index, so at() throws for it as for a slot past the last.
    return kPriceTexts.at(static_cast<size_t>(slot - 1));
}

}  // namespace velmoran
