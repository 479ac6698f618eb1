#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "model/player.h"
#include "protocol/chat.h"
#include "protocol/fate.h"
#include "server/fates/fate_palace.h"
#include "shell/widgets/home_icon.h"
#include "support/journey.h"
#include "support/pixels.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/notice_ui.h"
#include "ui/window.h"

namespace velmoran {
namespace {

class FatesJourney : public Journey {
protected:
    FatesJourney() : Journey("fates") {}

    BeautyPalace& palace() { return *BeautyPalace::inst; }

    void openPalace() {
        robot.tap(Resource::RES_HOME_SELECT_ELITE_PALACE);
        waitForScene(SCENE_ID_HUNT);
        robot.waitUntil([this] { return BeautyPalace::inst && palace().belle; }).wait(0.5);
    }

    bool shows(int cell) {
        const QBagCell& shown = *palace().bagGrid->getCell(cell);
        return shown.icon && shown.icon->isShown();
    }

    /// Sets the veil that the server will draw from next, before the palace opens.
    void setVeil(int8_t quality) {
        onServer([quality](server::Call& call) { server::palaceOf(call).veil = quality; });
    }
};

TEST_F(FatesJourney, ADrawChargesTheVeilAndItsFateIsCollectedIntoTheBag) {
    const server::Role& role = enterHub(veteran());
    setVeil(2);
    openPalace();
    robot.screenshot("palace");
    const int64_t copper = player().money;
    const size_t bag = player().fateInBag.size();

    robot.tap(palace().belle);
    robot.waitUntil([this] { return bool(palace().btnBubble); });
    EXPECT_EQ(player().money, copper - 10000);
    EXPECT_EQ(server.lastRequest<HUNTFATE_HuntOnceRequest>().quality, 2);
    robot.wait(0.3).screenshot("bubble");

    robot.tapAt({100, 400});
    robot.waitUntil([this] { return !palace().btnBubble; }).wait(0.5);
    ASSERT_EQ(fateData().fateCount.size(), 1U);
    const Fate drawn = *fateData().fateCount.front();
    EXPECT_EQ(palace().bagGrid->getCell(1)->iconId(), drawn.iconId);
    robot.screenshot("drawn");

    robot.tap(*palace().bagGrid->getCell(1));
    if (drawn.quality == 0) {
        robot.waitFor("全部卖出").screenshot("tip_grey").tap("卖出");
        robot.waitUntil([] { return fateData().fateCount.empty(); });
        EXPECT_EQ(player().fateInBag.size(), bag);
        return;
    }
    robot.waitFor("收取").screenshot("tip").tap("收取");
    robot.waitUntil([] { return fateData().fateCount.empty(); }).wait(1);
    EXPECT_EQ(player().fateInBag.size(), bag + 1);
    EXPECT_EQ(role.fateBag.size(), bag + 1);
    EXPECT_EQ(player().fateInBag.back()->id, drawn.id);
    // Every collect ends with a sell-all, whose reply unlocks the palace.
    EXPECT_EQ(server.requests<HUNTFATE_SellAllRequest>().size(), 1U);
    robot.waitUntil([this] { return !palace().touchMask; });
    robot.screenshot("collected");
}

TEST_F(FatesJourney, AGreyFatesNameStandsOutPaleOnTheReveal) {
    enterHub(veteran());
    setVeil(0);
    openPalace();
    // The lowest veils yield grey fates more often than not.
    for (int draw = 0; draw < 12; ++draw) {
        robot.tap(palace().belle);
        robot.waitUntil([this] { return bool(palace().btnBubble); }).wait(0.3);
        if (fateData().fateCount.back()->quality == 0) break;
        robot.tapAt({100, 400});
        robot.waitUntil([this] { return !palace().btnBubble; }).wait(0.5);
    }
    const Fate& fate = *fateData().fateCount.back();
    ASSERT_EQ(fate.quality, 0);
    robot.screenshot("grey_reveal");

    // Grey letters alone are lost on the dark band: a pale rim must draw them out.
    const Rect name = robot.find(Target(fate.name)).worldBounds();
    const Bitmap screen = engine().screenshot();
    int pale = 0;
    int all = 0;
    for (float y = name.bottom(); y < name.top(); ++y) {
        for (float x = name.left(); x < name.right(); ++x) {
            const Color color = pixelAt({x, y}, screen);
            pale += std::min({color.r, color.g, color.b}) >= 200;
            ++all;
        }
    }
    EXPECT_GE(pale * 10, all) << pale << " of " << all;
}

TEST_F(FatesJourney, ABatchFillsTheGridAndTheSummonTurnsTheVeilGolden) {
    enterHub(veteran().withVip(0));  // one summon a day
    openPalace();
    robot.tap(strings::beauty_AUTOXUAN);
    robot.waitUntil([] { return fateData().fateCount.size() == size_t(kPalaceCells); });
    robot.wait(5).screenshot("batch");
    EXPECT_TRUE(robot.sees(strings::beauty_AUTOPICK));

    // A grid that is full takes no draw.
    robot.tap(palace().belle);
    robot.waitFor(strings::beauty_bagfull);
    robot.wait(3);

    robot.tap(strings::beauty_AUTOPICK);
    robot.waitUntil([] { return fateData().fateCount.size() < size_t(kPalaceCells); }).wait(3);
    robot.screenshot("picked");

    // Cheap veils only: the summon is for the plain ones.
    robot.tap(Target::of<QButtonBackToSky>());
    waitForScene(SCENE_ID_HOME);
    robot.wait(1);
    setVeil(0);
    openPalace();
    const int32_t summons = palace().useCount;
    const int64_t premium = player().currency;
    robot.tap(strings::beauty_PLEASER);
    robot.waitUntil([] { return fateData().bolJinSe; }).wait(0.5);
    EXPECT_EQ(player().currency, premium - fateData().money4star);
    EXPECT_EQ(palace().useCount, summons - 1);
    EXPECT_EQ(palace().belle->image->picture(), Resource::RES_BEAUTY_BELLE_HEAD_ALL(5));
    EXPECT_TRUE(robot.sees("今日剩余" + std::to_string(summons - 1) + "次"));
    EXPECT_EQ(summons, 1);
    EXPECT_TRUE(palace().star->pushup->isGrey());
    robot.screenshot("golden");
    // The day's summon is used up: the button takes no tap.
    robot.tapAt(middleOf(*palace().star)).wait(1);
    const auto summonsSent = std::ranges::count_if(server.requests<HUNTFATE_HuntOnceRequest>(),
                                                   [](const auto& draw) { return draw.quality == kSummonQuality; });
    EXPECT_EQ(summonsSent, 1);

    // The golden veil of four stars has a result of its own, and a fate of purple or better.
    robot.tap(palace().belle).waitUntil([this] { return bool(palace().btnBubble); }).wait(0.3);
    EXPECT_EQ(palace().belle->image->picture(), Resource::RES_BEAUTY_BELLE_PRE(6));
    EXPECT_GE(fateData().fateCount.back()->quality, 4);
    robot.screenshot("golden_result");

    // Opened again the same day, the spent summon is only grey: a tap says why, and asks nothing of the server.
    robot.tapAt({100, 400});
    robot.waitUntil([this] { return !palace().btnBubble; }).wait(0.5);
    robot.tap(Target::of<QButtonBackToSky>());
    waitForScene(SCENE_ID_HOME);
    robot.wait(1);
    openPalace();
    EXPECT_EQ(palace().useCount, 0);
    EXPECT_TRUE(palace().star->pushup->isGrey());
    robot.tap(strings::beauty_PLEASER).waitFor("抱歉，今日召唤次数已用完。");
    EXPECT_EQ(std::ranges::count_if(server.requests<HUNTFATE_HuntOnceRequest>(),
                                    [](const auto& draw) { return draw.quality == kSummonQuality; }),
              1);
}

TEST_F(FatesJourney, CollectingBatchAfterBatchKeepsNoMoreFatesThanTheBagsCells) {
    enterHub(veteran());
    openPalace();
    const size_t most = std::max(player().fateInBag.size(), size_t(FateBag::kBagCells));
    // Each collected fate went into the bag for good, though the bag shows twenty-five.
    for (int32_t batch = 0; batch < 20; ++batch) {
        HUNTFATE_HuntAllResponse draws{.fates = {}, .qualities = {2}};
        HUNTFATE_GetAllResponse collect;
        for (int32_t id = batch * kPalaceCells + 1; id <= (batch + 1) * kPalaceCells; ++id) {
            draws.fates.push_back({.id = id, .baseId = 3013, .name = "宝莲灯", .quality = 4, .iconId = 3013});
            collect.fateIds.push_back(id);
        }
        server.push(draws);
        robot.wait(0.2);
        server.push(collect);
        robot.wait(0.2);
    }
    EXPECT_EQ(player().fateInBag.size(), most);
    EXPECT_TRUE(fateData().fateCount.empty());
}

TEST_F(FatesJourney, TheSummonButtonGreysOnlyOnceTheDaysSummonsAreGone) {
    enterHub(veteran());
    setVeil(3);
    openPalace();
    ASSERT_GT(palace().useCount, 0);
    robot.tap(palace().belle).waitUntil([this] { return bool(palace().btnBubble); });
    // A draw's count reaches the button while the veil stands at four stars, whose own picture is the grey one.
    EXPECT_GT(palace().useCount, 0);
    EXPECT_FALSE(palace().star->pushup->isGrey());
}

TEST_F(FatesJourney, ARefusedDrawLeavesThePalaceUsable) {
    enterHub(veteran());
    openPalace();
    server.refuseNext<HUNTFATE_HuntOnceRequest>("选秀宫正在整修");
    robot.tap(palace().belle);
    robot.waitFor("选秀宫正在整修");
    robot.waitUntil([this] { return !palace().belle->drawing(); });
    EXPECT_FALSE(palace().touchMask);
    // The veil shows again bare; its price and stars come back with its next redraw.
    EXPECT_TRUE(palace().belle->image->isShown());
    EXPECT_FALSE(robot.sees(strings::beauty_copper(3000)));
    robot.screenshot("refused");

    // A refusal of another of the palace's requests does not end the next draw.
    robot.wait(3);
    server.refuseNext<HUNTFATE_HuntAllRequest>("一键选秀暂未开放");
    robot.tap(strings::beauty_AUTOXUAN).waitFor("一键选秀暂未开放");
    robot.wait(3).tap(palace().belle);
    robot.waitUntil([this] { return bool(palace().btnBubble); });
}

TEST_F(FatesJourney, TheLazySettingsCollectAndDevourByThemselvesOnceABatchFillsTheGrid) {
    enterHub(veteran());
    openPalace();
    robot.tap(strings::beauty_LAZY).waitFor(strings::FateBag_AUTOSELL);
    robot.screenshot("lazy");
    robot.tap(Target::of<QCheckBox>().nth(1));
    // Ticking the devour asks the server for its qualities at once; a cancel keeps the switch and the flags.
    robot.tap(Target::of<QCheckBox>().nth(2)).waitFor("请选择想要炼化的仙器品质");
    robot.screenshot("lazy_picker");
    const std::vector<int8_t> flags = fateData().fateDevourQuality;
    robot.tap(strings::sys_cancel).waitUntilGone("请选择想要炼化的仙器品质");
    EXPECT_TRUE(fateData().lazySwitch(1));
    EXPECT_EQ(fateData().fateDevourQuality, flags);
    EXPECT_TRUE(server.requests<HUNTFATE_DevourAllRequest>().empty());
    robot.tap(Target::of<QButtonClose>().in(Target::of<QWindow>()));
    robot.waitUntilGone(strings::FateBag_AUTOSELL);
    const HUNTFATE_tougelanState sent = server.lastRequest<HUNTFATE_tougelanState>();
    EXPECT_EQ(sent.autoCollect, 1);
    EXPECT_EQ(sent.autoDevour, 1);

    // The full grid collects by itself, and every collect devours the bag's whites and greens and collects again.
    robot.tap(strings::beauty_AUTOXUAN);
    robot.waitUntil([] { return fateData().fateCount.empty(); }, 30);
    robot.waitUntil([this] { return !palace().touchMask; }).wait(1);
    EXPECT_GE(server.requests<HUNTFATE_GetAllRequest>().size(), 2U);
    EXPECT_GE(server.requests<HUNTFATE_DevourAllRequest>().size(), 1U);
    for (const FatePtr& fate : player().fateInBag) EXPECT_GT(fate->quality, 2) << fate->name;
    robot.screenshot("lazy_collected");
}

TEST_F(FatesJourney, ADrawAnsweredLateWaitsInTheGridForItsNextRedraw) {
    enterHub(veteran());
    openPalace();
    server.withholdNext<HUNTFATE_HuntOnceResponse>();
    robot.tap(palace().belle).wait(11);
    EXPECT_FALSE(palace().belle->drawing());
    EXPECT_FALSE(palace().touchMask);
    server.release();
    robot.waitUntil([] { return fateData().fateCount.size() == 1; }).wait(0.5);
    // It waits for the grid's next redraw.
    EXPECT_FALSE(shows(1));
    EXPECT_FALSE(palace().btnBubble);
    robot.screenshot("late_draw");

    // Left while the draw is out: the fate waits in the grid for the next visit.
    robot.wait(1);
    server.withholdNext<HUNTFATE_HuntOnceResponse>();
    robot.tap(palace().belle).wait(0.5);
    robot.tap(Target::of<QButtonBackToSky>());
    waitForScene(SCENE_ID_HOME);
    server.release();
    robot.wait(1);
    ASSERT_EQ(fateData().fateCount.size(), 2U);
    openPalace();
    EXPECT_EQ(palace().bagGrid->getCell(2)->iconId(), fateData().fateCount.back()->iconId);
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(shows(2));
    // The next draw waits for its own fate, not the one that waited.
    server.withholdNext<HUNTFATE_HuntOnceResponse>();
    robot.tap(palace().belle).wait(1);
    EXPECT_FALSE(palace().btnBubble);
    server.release();
    robot.waitUntil([this] { return bool(palace().btnBubble); });
    EXPECT_EQ(fateData().fateCount.size(), 3U);
}

TEST_F(FatesJourney, AWhisperMarksThePalacesChatButtonUntilItIsTapped) {
    enterHub(veteran());
    openPalace();
    EXPECT_FALSE(palace().tipNum->isShown());
    server.push(CHANNEL_Chat{.srcId = 7, .srcName = "子龙", .channel = 1, .text = "选到好仙器了吗？", .level = 50});
    robot.waitUntil([this] { return palace().tipNum->isShown(); });
    EXPECT_EQ(palace().tipNum->number(), 1);
    robot.screenshot("chat_badge");
    robot.tap(palace().btnChat).waitFor(Target::containing("选到好仙器了吗"));
    EXPECT_FALSE(palace().tipNum->isShown());
}

TEST_F(FatesJourney, TheHelpAndTheOffersForAClosedBatchAndTooLittleCopper) {
    enterHub(veteran().withLevel(30).withVip(0).withCopper(1000));
    openPalace();
    robot.tap("说明").waitFor("选秀宫说明").wait(0.5);
    robot.screenshot("help");
    robot.tap(Target::of<QButtonClose>().in(Target::of<NoticeUI>())).waitUntilGone("选秀宫说明");

    robot.tap(strings::beauty_AUTOXUAN).waitFor(strings::beauty_DESNAME17).wait(0.5);
    robot.screenshot("batch_closed");
    robot.tap(strings::sys_ok).waitUntilGone(strings::beauty_DESNAME17);
    EXPECT_TRUE(server.requests<HUNTFATE_HuntAllRequest>().empty());

    robot.tap(palace().belle).waitFor(strings::sys_notEnoughTongbi).wait(0.5);
    robot.screenshot("copper_short");
    EXPECT_TRUE(server.requests<HUNTFATE_HuntOnceRequest>().empty());
    EXPECT_FALSE(palace().belle->drawing());
}

TEST_F(FatesJourney, ThePalaceCanBeLeftBeforeItAnswers) {
    enterHub(veteran());
    server.withholdNext<HUNTFATE_InitResponse>();
    robot.tap(Resource::RES_HOME_SELECT_ELITE_PALACE);
    waitForScene(SCENE_ID_HUNT);
    robot.wait(1).screenshot("unanswered");
    robot.tap(Target::of<QButtonBackToSky>());
    waitForScene(SCENE_ID_HOME);
}

}  // namespace
}  // namespace velmoran
