#pragma once

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/resource.h"
#include "features/battle/battle_result.h"
#include "support/robot.h"
#include "ui/bag/bag_cell.h"
#include "ui/popups/fly_string.h"
#include "ui/widgets.h"

namespace velmoran {

/// Waits until `gains` gains have risen over a result, and counts the overlaps of a gain, where it holds still for a
/// moment, with the words and pictures of the result. The first that holds still is shown as `shot`.
inline int coveredByRestingGains(Robot& robot, size_t gains, const std::string& shot) {
    // Every gain rises from 50 px left of the middle, 100 px below it, and holds still once it has risen 120 px.
    const Point resting = screenCenter() + Point{-50, 20};
    const auto resultsOwn = [] {
        std::vector<Rect> boxes;
        for (const Target& kind : {Target::of<QLabel>(), Target::of<QText>(), Target(Resource::RES_TASK_BONUS_NEWEXP),
                                   Target(Resource::RES_TIP_TONGBI), Target(Resource::RES_MONEYTREE_TONG_MONEY),
                                   Target(Resource::RES_SHOP_SHENGWANG), Target(Resource::RES_BATTLE_RESULT_ZHANLIPIN),
                                   Target(Resource::RES_GUILD_DONATE_TITLE_BG), Target::of<QBagCell>()}) {
            for (const Node* node : kind.in(Target::of<BattleResult>()).findAll()) {
                if (node->isShown()) boxes.push_back(node->worldBounds());
            }
        }
        return boxes;
    };
    std::set<std::string> rested;
    int covered = 0;
    robot.waitUntil(
        [&] {
            for (Node* gain : Target::of<FlyString>().findAll()) {
                // The words come first, then the picture and the count.
                const auto& words = dynamic_cast<const QLabel&>(*gain->children().front());
                const Point middle = words.worldBounds().center();
                EXPECT_NEAR(middle.x, resting.x, 0.5);
                if (std::abs(middle.y - resting.y) > 0.5f || !rested.insert(words.getString()).second) continue;
                if (rested.size() == 1) robot.screenshot(shot);
                for (const Owned<Node>& part : gain->children()) {
                    for (const Rect& own : resultsOwn()) covered += part->worldBounds().intersects(own) ? 1 : 0;
                }
            }
            return rested.size() == gains;
        },
        3);
    return covered;
}

}  // namespace velmoran
