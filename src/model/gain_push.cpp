/*
 * Applies a gain push to the player entry by entry, and gathers in a report what is to be shown of
 * it, in the order of the push. An entry's kind decides which of its lists is read: properties,
 * new records, removed ids or stack changes. The signals go out in a second step, from the
 * finished report, so their listeners find the player as the whole push left him.
 */
#include "model/gain_push.h"

#include <cstdlib>

#include <fmt/format.h>

#include "content/util.h"
#include "model/gain_properties.h"
#include "model/player.h"
#include "model/signals.h"

namespace velmoran {
namespace {

std::string coloredName(const GameItem& item) {
    return Util::getColorString(item.quality, "[" + item.name + "]");
}

// `hiddenBy` keeps its default, so a caller whose notice must stay away from some screen sets it
// afterwards.
GainNotice noticeOf(const GameItem& item, std::string text, int32_t count) {
    return {.text = std::move(text),
            .color = Util::getQualityColor(item.quality),
            .icon = item.getIconFile(),
            .count = count,
            .quality = item.quality};
}

/// Puts a gain where it belongs while there is room for it there.
ItemPtr keep(ItemList& list, const ItemRecord& record, size_t room) {
    ItemPtr item = makeItem(record);
    // A full list drops the record, but the item is still returned, so that its gain can be told
    // all the same.
    if (list.size() < room) list.push_back(item);
    return item;
}

void gainItem(const ItemRecord& record, GainReport& report) {
    const ItemPtr item = keep(player().itemBag, record, Belongings::kMostInBag);
    report.systemMsg.push_back(fmt::format("恭喜您获得{} x{}\n", coloredName(*item), item->count));
    report.events.emplace_back(noticeOf(*item, "获得" + item->name, item->count));
}

void gainGem(const ItemRecord& record, GainReport& report) {
    const ItemPtr gem = keep(player().gemstoneBag, record, Belongings::kMostGems);
    report.systemMsg.push_back(fmt::format("{} x {}\n", coloredName(*gem), std::abs(gem->count)));
    report.events.emplace_back(noticeOf(*gem, gem->name, gem->count));
}

// An id that is not in the bag changes nothing.
void loseItem(int32_t id) {
    if (const ItemPtr item = player().removeItem(id)) item->count = 0;  // a tip may still hold it
}

// Every location other than the bag and the bank is searched among the gems. The result is null
// when no such stack is held.
ItemPtr findStack(const StackChange& change) {
    if (change.location == ItemLocation::Bag) return player().findItem(change.id);
    if (change.location == ItemLocation::Bank) return player().findItemInBank(change.id);
    return player().findStoneItemId(change.id);
}

void resizeStack(const StackChange& change, GainReport& report) {
    const ItemPtr item = findStack(change);
    if (!item) return;
    // `exchange` stores the new count and hands back the old one, so this line both updates the
    // stack and measures the change: from 5 to 8 gives 3, from 8 to 5 gives -3. The difference is
    // taken in 64 bits, where it cannot overflow.
    const int64_t growth = int64_t{change.count} - std::exchange(item->count, change.count);
    // A stack in the bank has its new count by now, and is neither told in the chat nor shown.
    if (change.location != ItemLocation::Bag && change.location != ItemLocation::GemBag) return;

    // A loss is told too, as a positive number without the word for gaining: -3 reads "x 3".
    report.systemMsg.push_back(
        fmt::format("{}{} x {}\n", growth >= 0 ? "获得" : "", coloredName(*item), std::abs(growth)));
    // Only the chat tells of a loss; no notice rises for it.
    if (growth < 0) return;
    GainNotice notice = noticeOf(*item, item->name, static_cast<int32_t>(growth));
    notice.hiddenBy = GainNotice::HiddenBy::StageMap;
    report.events.emplace_back(std::move(notice));
}

void applyEntry(const GainEntry& entry, GainReport& report) {
    switch (entry.kind) {
        case GainEntry::TYPE_PROPERTY:
            for (const PropertyChange& change : entry.properties) applyProperty(change, report);
            break;
        case GainEntry::TYPE_ITEM:
            for (const ItemRecord& item : entry.items) gainItem(item, report);
            break;
        case GainEntry::TYPE_STONE:
            for (const ItemRecord& gem : entry.items) gainGem(gem, report);
            break;
        case GainEntry::TYPE_BANKITEM:
            // What goes into the bank is not reported, and the number of its cells is the limit.
            for (const ItemRecord& item : entry.items) keep(player().bank, item, player().bankCells());
            break;
        case GainEntry::TYPE_REMOVEITEM:
            for (const int32_t id : entry.removedIds) loseItem(id);
            break;
        case GainEntry::TYPE_REMOVEBANKITEM:
            for (const int32_t id : entry.removedIds) player().removeItemInBank(id);
            break;
        case GainEntry::TYPE_UPDATE_ITEMCOUNT:
            for (const StackChange& change : entry.stacks) resizeStack(change, report);
            break;
        // Changes nothing and adds nothing to the report.
        case GainEntry::TYPE_REMOVEITEM_NOTIFY: break;
    }
}

}  // namespace

GainReport apply(const USER_GetItem& push) {
    GainReport report;
    // Entries are applied in their order, so a later one works on what an earlier one left: a
    // stack change can find an item gained in the same push.
    for (const GainEntry& entry : push.entries) applyEntry(entry, report);
    return report;
}

// `bag` is emitted even for an empty report, since removals and bank changes leave no trace in it.
void announceGains(const GainReport& report) {
    for (const std::string& line : report.systemMsg) signals().chatLine.emit(line);
    signals().bag.emit();
    signals().gains.emit(report);
}

}  // namespace velmoran
