/*
 * Exercises the rules of the nine-slot formation board: placing a companion, swapping two slots
 * and building the request that saves the board. The rules work on a plain array of slots, where
 * special values mark locked, empty and player slots and any other value is a companion.
 */
#include <gtest/gtest.h>

#include "features/companions/formation/formation_rules.h"

namespace velmoran::formation {
namespace {

constexpr int32_t kZhao = 63;
constexpr int32_t kGuan = 311;
// The level that opens each slot, in slot order: slots 2 and 5 open at 1, slot 3 at 15 and slot 4
// at 25.
constexpr OpenLevels kLevels{10, 1, 15, 25, 1, 30, 35, 20, 40};
constexpr int32_t L = kSlotLocked;
constexpr int32_t E = kSlotEmpty;
constexpr int32_t P = kSlotPlayer;

TEST(FormationRules, AListedCompanionTakesTheFirstEmptySlotWhileFewerThanFiveStand) {
    struct Case {
        const char* what;
        int level;
        Slots before;
        bool placed;
        Slots after;
    };
    const Case cases[] = {
        {"the first empty slot", 60, {E, P, kZhao, E, E, E, E, E, E}, true, {kGuan, P, kZhao, E, E, E, E, E, E}},
        {"locked slots are passed by", 9, {L, P, L, L, E, L, L, L, L}, true, {L, P, L, L, kGuan, L, L, L, L}},
        {"no empty slot", 1, {L, P, L, L, kZhao, L, L, L, L}, false, {L, P, L, L, kZhao, L, L, L, L}},
        {"five stand, though slots are empty", 60, {1, P, 2, 3, 4, E, E, E, E}, false, {1, P, 2, 3, 4, E, E, E, E}},
    };
    for (const Case& each : cases) {
        Slots slots = each.before;
        EXPECT_EQ(place(slots, kLevels, each.level, kGuan), each.placed) << each.what;
        EXPECT_EQ(slots, each.after) << each.what;
    }
}

TEST(FormationRules, OnlyTwoDifferentOpenSlotsSwap) {
    Slots slots{E, P, kZhao, E, E, E, E, E, E};
    // Slot numbers count from 1, so this exchanges slots[1] and slots[2]; level 15 is just enough
    // for slot 3.
    EXPECT_TRUE(swap(slots, kLevels, 15, 2, 3));
    EXPECT_EQ(slots[1], kZhao);
    EXPECT_EQ(slots[2], P);
    EXPECT_FALSE(swap(slots, kLevels, 15, 3, 3));
    EXPECT_FALSE(swap(slots, kLevels, 15, 3, 4));  // opens at 25
    EXPECT_FALSE(swap(slots, kLevels, 15, 0, 3));
    EXPECT_EQ(slots[2], P);
}

TEST(FormationRules, TheRequestNamesTheSlotsOfTheTeamInOrder) {
    // One who has left the team is left out, as the board shows his slot empty.
    const auto request = modifyRequest({E, P, kZhao, L, E, kGuan, E, E, 404}, {kGuan, kZhao});
    EXPECT_EQ(request.slotNumbers, (std::vector<int32_t>{2, 3, 6}));
    EXPECT_EQ(request.values, (std::vector<int32_t>{P, kZhao, kGuan}));
}

}  // namespace
}  // namespace velmoran::formation
