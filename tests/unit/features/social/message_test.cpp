#include <gmock/gmock.h>

#include "content/util.h"
#include "features/social/mail/message.h"

namespace velmoran {
namespace {

using Prize = PlayerPrize;

Prize resources(std::array<int32_t, 5> amounts) {
    return {.prizeType = Prize::PRIZE_EVERYDAY_TYPE_RESOURCE, .prizeDesc = "奖励：", .resources = amounts};
}

TEST(PrizeMail, TellsWhatItBringsAfterItsTextAndColoursItsBodyByTheThing) {
    struct Row {
        Prize prize;
        std::string body;
        Color color;
    };
    const std::vector<Row> rows{
        {resources({500, 0, 20, 0, 0}), "奖励：铜钱+500  声望+20  ", COLOR_WHITE},
        {resources({0, 8, 0, 5, 0}), "奖励：天币+8  体力+5  ", COLOR_WHITE},
        {resources({0, 0, 0, 0, 0}), "奖励：", COLOR_WHITE},
        // The fifth amount has no name: it is read and not told.
        {resources({0, 0, 0, 0, 99}), "奖励：", COLOR_WHITE},
        {{.prizeType = Prize::PRIZE_EVERYDAY_TYPE_ITEM, .prizeDesc = "获得：", .item = ItemRecord{.name = "蟠桃"}},
         "获得：蟠桃+1",
         Util::getQualityColor(0)},
        {{.prizeType = Prize::PRIZE_EVERYDAY_TYPE_FATE,
          .prizeDesc = "获得：",
          .fate = Fate{.name = "宝莲灯", .quality = 4}},
         "获得：宝莲灯+1",
         Util::getQualityColor(4)},
        // A companion takes the colour of companion names, which runs a step ahead of the items'.
        {{.prizeType = Prize::PRIZE_EVERYDAY_TYPE_COMPANION,
          .prizeDesc = "获得：",
          .companion = CompanionData{.compName = "哪吒", .compQuality = 3}},
         "获得：哪吒+1",
         Util::getCompNameQualityColor(3)},
        // A prize that carries nothing keeps its text as sent, in white.
        {{.prizeType = Prize::PRIZE_EVERYDAY_TYPE_FATE, .prizeDesc = "获得："}, "获得：", COLOR_WHITE},
        {{.prizeType = Prize::PRIZE_EVERYDAY_TYPE_COIN, .prizeDesc = "铜钱一袋"}, "铜钱一袋", COLOR_WHITE},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Message::describe(row.prize), row.body) << row.body;
        EXPECT_EQ(Message::getPrizeColor(row.prize), row.color) << row.body;
    }
}

}  // namespace
}  // namespace velmoran
