/*
 * Turns goods into tips: rows of text, a picture and the buttons that suit the scene. Items and
 * gems share one path, because a gem is first rewritten as a stone item, while fortune signs and
 * fates build their rows themselves. A prize hands its record on to the overload for that record's
 * type.
 */
#include "content/res_names.h"
#include "content/strings.h"
#include "content/util.h"
#include "model/attribute_names.h"
#include "model/player.h"
#include "shell/tips/tip_actions.h"

namespace velmoran {
namespace {

using Rows = std::vector<TipRow>;

constexpr Color kIllOmen{125, 125, 125};

TipRow nameRow(std::string name, int quality, float gap = 5) {
    return {std::move(name), 24, Util::getQualityColor(quality), gap};
}

void addAttributes(Rows& rows, const std::vector<AttrValue>& attributes) {
    for (const auto& [id, value] : attributes) {
        rows.push_back({strings::tips_plus(attrName(id), value), 22, kTipGreen, 2});
    }
}

// Gives a row only for one or two classes; a piece listing none, or three or more, gets no row.
// For two classes both titles share the row, which is white if `jobId` is either of them and red
// if it is neither.
void addClassRow(Rows& rows, const std::vector<WearerJob>& classes, int32_t jobId) {
    if (classes.empty() || classes.size() > 2) return;
    const std::string titles = classes.size() == 1 ? classes[0].title : classes[0].title + " " + classes[1].title;
    const bool allowed = findBy(classes, jobId, &WearerJob::id) != nullptr;
    rows.push_back({strings::tips_needJob(titles), 20, allowed ? COLOR_WHITE : kTipRed, 2});
}

Rows equipmentRows(const ItemRecord& piece, const TipContext& context) {
    Rows rows{nameRow(strings::tips_plus(piece.name, piece.level), piece.quality)};
    addAttributes(rows, piece.attrAdd);
    rows.push_back({strings::tips_needLevel(piece.originLevel)});
    // In the bag the piece is judged for the role named by the context, and for the player if none
    // is named. The shop ignores the context's job and always asks for the player's. Other scenes
    // show no class row.
    if (context.scene == ITEM_BAG_SCENE) addClassRow(rows, piece.canUseClasses, context.jobId.value_or(player().jobId));
    if (context.scene == SHOP_SCENE) addClassRow(rows, piece.canUseClasses, player().jobId);
    return rows;
}

// The order of the tests matters: equipment and fortune items are settled before the type range is
// looked at. Types from `ITEM_TYPE_TASK` to `ITEM_TYPE_STONE`, both included, get name and
// description. Anything else gets no rows, though `tipOf` still adds picture and buttons.
Rows itemRows(const ItemRecord& item, const TipContext& context) {
    if (item.isEquipment()) return equipmentRows(item, context);
    if (item.type == ITEM_TYPE_FORTUNE) return {nameRow(item.name, item.quality)};
    if (item.type < ITEM_TYPE_TASK || item.type > ITEM_TYPE_STONE) return {};
    return {nameRow(item.name, item.quality, 20), {item.desc, 22, Util::getQualityColor(item.quality)}};
}

}  // namespace

Tip tipOf(const GameItem& item, const TipContext& context) {
    return {itemRows(item, context), getItemResName(item.iconId), actionsFor(item, context)};
}

// Wrapped as a `GameItem`, so that a bare record takes the same path as an item.
Tip tipOf(const ItemRecord& item, const TipContext& context) {
    return tipOf(GameItem(item), context);
}

Tip tipOf(const GemCard& gem, const TipContext& context) {
    const ItemRecord stone{.name = strings::gemLvAndNameTitle(gem.level, gemName(gem.kind)),
                           .type = ITEM_TYPE_STONE,
                           .quality = static_cast<int8_t>(gem.quality),
                           .desc = strings::gemArriDesc(gem.gemAttr, gemName(gem.kind)),
                           .iconId = gem.iconId};
    return tipOf(stone, context);
}

// Good lines come before bad ones, and the tip has no buttons in any scene.
Tip tipOf(const FortuneSign& sign, const TipContext& /*context*/) {
    Rows rows{nameRow(sign.name, sign.quality)};
    for (const std::string& line : sign.goodStr) rows.push_back({line, 20, COLOR_YELLOW, 1});
    for (const std::string& line : sign.badStr) rows.push_back({line, 20, kIllOmen, 1});
    return {std::move(rows), getItemResName(sign.iconId)};
}

Tip tipOf(const Fate& fate, const TipContext& context) {
    Rows rows{nameRow(fate.name, fate.quality), {strings::sys_level(fate.level), 20, COLOR_WHITE, 2}};
    addAttributes(rows, fate.attrAdd);
    rows.push_back({strings::tips_fateExp(fate.exp, fate.nextLevelExp)});
    return {std::move(rows), getItemResName(fate.iconId), actionsFor(fate, context)};
}

Tip tipOf(const Prize& prize, const TipContext& context) {
    // Every type that the variant can hold must suit some `tipOf` overload, or this does not
    // compile.
    return std::visit([&](const auto& record) { return tipOf(record, context); }, prize.record);
}

}  // namespace velmoran
