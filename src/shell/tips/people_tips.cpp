/*
 * Turns players, companions, biographies and convoys into tips. Each `tipOf` overload lists its
 * rows from top to bottom and adds a head picture or buttons where the subject has them. The
 * convoy tip is the only one here with a live row: its remaining time is looked up again on each
 * tick.
 */
#include "content/strings.h"
#include "content/util.h"
#include "model/attribute_names.h"
#include "protocol/player_sync.h"
#include "shell/tips/tip_actions.h"
#include "ui/figure.h"
#include "ui/hour_glass.h"

namespace velmoran {
namespace {

using Rows = std::vector<TipRow>;

constexpr Color kOwnerColor{254, 253, 11};
constexpr Color kLootColor{48, 255, 11};
constexpr Color kMessageColor{41, 243, 242};

std::string stars(int count) {
    std::string row;
    for (int star = 0; star < count; ++star) row += "★";
    return row;
}

/// The three figures that every companion has, and then its other rates, two to a row.
void addAttributes(Rows& rows, const CompanionData& companion) {
    const auto add = [&](std::string text, float gap = 4) { rows.push_back({std::move(text), 18, kTipGreen, gap}); };
    // Reads the value through `getAttribute`, so the three main figures are shown even when
    // `attributes` has no entry for them.
    const auto figure = [&](AttrId id) { return format("%s:%d", attrName(id), companion.getAttribute(id)); };

    add(figure(ATTR_POWER) + "    " + figure(ATTR_MAGIC));
    add(figure(ATTR_HPMAX));
    std::vector<std::string> rates;
    for (const auto& [id, value] : companion.attributes) {
        // Rates of zero are left out, and so are the three figures already shown above.
        if (value != 0 && id != ATTR_POWER && id != ATTR_MAGIC && id != ATTR_HPMAX) rates.push_back(figure(id) + "%");
    }
    // Comparing `i + 1` with the size keeps the pair within the list and copes with an empty one.
    // Five rates give the pairs 0-1 and 2-3; the loop ends at 4, and the last rate gets a row of
    // its own below.
    for (size_t i = 0; i + 1 < rates.size(); i += 2) add(rates[i] + "     " + rates[i + 1]);
    if (rates.size() % 2 == 1) add(rates.back(), 10);
}

std::string timeLeft(const TotalPlayerInfo* convoy) {
    // A convoy that has left the board has no time left to show.
    if (!convoy || convoy->surplusTime < 0) return " ";
    // `surplusTime` counts milliseconds, and the cast before the division keeps the fraction:
    // 90500 becomes 90.5 seconds. Zero is still shown as a time; only negative values count as
    // gone.
    return strings::tips_sparetime(QHourGlass::getTimeString(static_cast<Seconds>(convoy->surplusTime) / 1000));
}

}  // namespace

// A quality outside the range from `Fu` to `Xi` becomes `Cai`, not the nearest end of the range,
// so name and colour are always looked up for a kind within bounds or for that fallback.
TreasureQuality convoyKind(const TotalPlayerInfo& convoy) {
    const TreasureQuality quality = convoy.qualityValue;
    return quality >= TreasureQuality::Fu && quality <= TreasureQuality::Xi ? quality : TreasureQuality::Cai;
}

Tip tipOf(const PlayerCard& other, const TipContext& context) {
    Rows rows{{other.name, 24, Util::getQualityColor(other.quality), 5},
              {strings::tips_vip(other.vipLevel), 20, COLOR_YELLOW, 2},
              {strings::tips_level(other.level), 20, COLOR_WHITE, 2}};
    rows.push_back({other.guild + "-" + other.guildJob, 20, COLOR_YELLOW});
    return {std::move(rows), Figure(other.jobId, other.sex).head(), actionsFor(other, context)};
}

Tip tipOf(const CompanionData& companion, const TipContext& /*context*/) {
    Rows rows{{companion.compName, 24, Util::getCompNameQualityColor(companion.compQuality), 4}};
    // The quality sets both the colour of the name and the number of stars: 4 gives four, and 0
    // leaves the row's text empty.
    rows.push_back({stars(companion.compQuality), 24, COLOR_YELLOW, 4});
    addAttributes(rows, companion);
    rows.push_back({companion.skill, 20, COLOR_YELLOW, 4});
    rows.push_back({companion.desc});
    return {std::move(rows), Figure(companion.compID).head()};
}

Tip tipOf(const Biography& biography, const TipContext& /*context*/) {
    // Only text: no picture and no buttons.
    return {.rows = {{biography.text, 22}}};
}

Tip tipOf(const TotalPlayerInfo& convoy, const TipContext& context) {
    Rows rows;
    // The reference is good only until the next row is added, which may move the whole vector. Use
    // it within the same statement, as the calls below do.
    const auto add = [&](std::string text, Color color) -> TipRow& {
        return rows.emplace_back(TipRow{std::move(text), 20, color, 4});
    };

    const std::string level = strings::sys_level(convoy.myselfLevel);
    if (convoy.nameCol == nameBlinkState) {
        // Glinting applies to a whole row, so a name that blinks needs a row apart from the level.
        add(convoy.myselfName, kOwnerColor).glint = true;
        add(level, kOwnerColor);
    } else {
        add(convoy.myselfName + "  " + level, kOwnerColor);
    }
    if (!convoy.guildName.empty()) {
        const std::string post = convoy.bangzhu == 1 ? strings::tips_bangzhu : strings::tips_bangzhong;
        add(convoy.guildName + " - " + post, kOwnerColor);
    }
    // An id of 0 means that no friend guards the convoy, and the row is left out.
    if (convoy.friendID != 0) add(strings::tips_guard(convoy.friendName, convoy.friendLevel), kTipRed);
    const TreasureQuality kind = convoyKind(convoy);
    add(strings::tips_husong_obj(treasureName(kind)), treasureColor(kind));
    // A new batch of the board replaces its records, so the row follows the owner's convoy rather than the one opened.
    add(timeLeft(&convoy), COLOR_WHITE).ticking = [owner = convoy.myselfID] {
        // Only the owner's id is captured, by value, because this runs long after the call has
        // returned. If the owner has no convoy on the board any more, the search yields null and
        // `timeLeft` gives a blank.
        return timeLeft(findBy(attendActivityData().infos, owner, &TotalPlayerInfo::myselfID));
    };
    add(strings::tips_dajie_huode, COLOR_WHITE);
    add(strings::tips_tongqian(convoy.getMoney), kLootColor);
    // The last row needs no gap below it.
    add(convoy.getMsg, kMessageColor).gap = 0;
    return {.rows = std::move(rows), .actions = actionsFor(convoy, context)};
}

}  // namespace velmoran
