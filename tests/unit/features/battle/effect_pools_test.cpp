#include <gtest/gtest.h>

#include "features/battle/effect_pools.h"

namespace velmoran {
namespace {

struct PoolCase {
    EffectType type;
    AttackBound bound;
    std::optional<int> count;
    int targets;
    int size;
};

using enum EffectType;

TEST(EffectPoolsTest, OneInstanceFliesOrStrikesForEachTargetWhereTheShapeNeedsOneEach) {
    const PoolCase cases[] = {
        // The table's own sizes, when the film has no more targets than they allow.
        {SINGLE, ATTACK_BOUND_SINGLE, {}, 1, 1},
        {SINGLE, ATTACK_BOUND_ALL, {}, 5, 5},
        {ROW, ATTACK_BOUND_ROW, {}, 3, 1},
        {COL, ATTACK_BOUND_ROW, {}, 3, 3},
        {RAIN, ATTACK_BOUND_ALL, {}, 5, 20},
        {RAIN, ATTACK_BOUND_ALL, 5, 5, 5},
        // One for each target, beyond the table, for the shapes that strike or fly to each target alone.
        {SINGLE, ATTACK_BOUND_SINGLE, {}, 4, 4},
        {PARABOLA, ATTACK_BOUND_LINE, {}, 6, 6},
        {BULLET, ATTACK_BOUND_ALL, {}, 9, 9},
        // The other shapes keep their sizes, however many they hit.
        {ROW, ATTACK_BOUND_ALL, {}, 9, 3},
        {COL, ATTACK_BOUND_SINGLE, {}, 3, 1},
        {LINE, ATTACK_BOUND_ALL, {}, 9, 3},
        {ALL, ATTACK_BOUND_ALL, {}, 9, 1},
        {BIGLINE, ATTACK_BOUND_LINE, {}, 3, 1},
        {RAIN, ATTACK_BOUND_ALL, 5, 9, 5},
    };
    for (const PoolCase& c : cases) {
        EXPECT_EQ(EffectPools::poolSize(c.type, c.bound, c.count, c.targets), c.size)
            << "shape " << int(c.type) << ", bound " << int(c.bound) << ", " << c.targets << " targets";
    }
}

}  // namespace
}  // namespace velmoran
