#pragma once

#include <cstdint>
#include <optional>

#include "core/geometry.h"
#include "protocol/item.h"

// The workshop's arithmetic, apart from its screens.
namespace velmoran::workshop {

/// The panels of the workshop window, and the id of the gem synthesis button.
enum class Panel : int8_t {
    PANEL_ENHANCE = 1,
    PANEL_COMB = 2,
    PANEL_ENBED = 3,
    PANEL_BUY = 4,
    FIND_COMB_MAP = 5,
    PANEL_SYNTHESIZE_GEM = 6,
};

/// The player's level from which pieces can be compounded.
constexpr int kCompoundLevel = 24;
constexpr auto kCompoundClosed = "角色24级，通关赤壁之战-竹林东后开放";

/// The premium price of paying off `rest` seconds of cool-down, at `payCost` hundredths a started minute.
int64_t payOffPrice(int64_t rest, int32_t payCost);
/// Whether a cool-down must be paid off before the next enhancement; once it must, it stays so.
bool mustPayOff(int32_t coolDown, bool already);
/// A blue piece at 30, or any other at 90: enhancing ends there.
bool isAtLastLevel(const ItemRecord& piece);

/// Whether a failed enhancement plays its effect: by the last cool-down that the server named, or when the piece
/// may still go higher.
bool showsFailure(int32_t coolDown, bool mayGoOn);

enum class EnhanceResult : int8_t { None, Success, SuccessX2, SuccessX3, Failure };
/// What a gain of levels shows; -1 is a failure.
EnhanceResult resultOf(int gain);

/// Where compound item `index` of `count` stands, from 1: on the upper half circle around (0, 0), the first at its
/// right end and the last at its left end.
Point materialPlace(int index, int count, float radius);

/// Gem bag stacks a page, and its pages: always one cell to spare.
constexpr int kGemsAPage = 12;
constexpr int gemBagPages(int stacks) {
    return stacks / kGemsAPage + 1;
}

/// Gems that make one of the next level.
constexpr int kGemsPerSynthesis = 5;
/// The copper that `count` syntheses of gems of `level` cost; nothing for a level that the price list lacks.
std::optional<int64_t> synthesisCost(int level, int count);
/// What material slot `slot` (1 to 5) shows, of `total` gems held, when `rest` fewer than the most are chosen.
int slotCount(int slot, int total, int rest);

}  // namespace velmoran::workshop
