/*
 * Plays the escort mode as a whole: the offer and its quality roll, the choice of a guard, the run
 * across the board, and the robbery of another player's carrier with the fight and the way back.
 * The longer journeys go by taps against the server's real answers; the others push answers by
 * hand to reach states such as an expired carrier or an empty guard list. The board's carriers and
 * cool-down are read from attendActivityData(), the offer from xunBaoData(), the guards and the
 * news from escortState(), and a robbery's outcome from battleContext(). A test enters the hub and
 * opens the board before anything else can be tapped or pushed, joining a guild in between where
 * it is to choose a guard.
 */
#include "model/escort.h"

#include "core/lookup.h"
#include "features/battle/battle_result.h"
#include "features/modes/escort/escort_data.h"
#include "features/modes/escort/escort_lists.h"
#include "features/modes/escort/sky_xun_bao.h"
#include "features/modes/escort/xun_bao.h"
#include "features/social/chat/chatting_layer.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "protocol/chat.h"
#include "protocol/guild.h"
#include "server/social/guilds.h"
#include "support/journey.h"
#include "support/memory.h"
#include "ui/buttons.h"
#include "ui/hand_tip.h"
#include "ui/notice_ui.h"

namespace velmoran {
namespace {

// An upper limit, not a delay: the wait ends as soon as the result screen is up.
constexpr Seconds kLongestFight = 600;
// 234 steps of 0.02 seconds make 4.68 seconds, the time the quality roll keeps the dialog's
// buttons locked.
constexpr Seconds kRoulette = 234 * 0.02;
/// The glow over the fifth card that refreshes straight to 财.
Target bestHint() {
    // Looks inside the dialog alone, so a hand tip elsewhere on the screen doesn't count.
    return Target::of<HandTip>().in(Target::of<XunBao>());
}

class EscortJourney : public Journey {
protected:
    EscortJourney() : Journey("escort") {}

    // Applies to the first guild on the server's list, which must not be empty, without going
    // through the guild screens. It returns once the client knows its guild, as the board's guard
    // button depends on it.
    void joinGuild() {
        sendRequest(Guild_ApplyRequest{server::guilds(*server).list.front().id});
        robot.waitUntil([] { return player().guildId != 0; }, 30);
    }

    void openBoard() {
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("天界运宝").tap(strings::skyact_enterActivit);
        waitForScene(SCENE_ID_SKY_XUNBAO);
        // The scene being up is not enough: the board must exist and isFirst() must have turned
        // false before its content is read.
        robot.waitUntil([] { return SkyXunBao::inst && !SkyXunBao::inst->isFirst(); }).wait(0.5);
    }

    /// The carrier drawn last: another player's, since the own one comes first.
    static const TotalPlayerInfo& topCarrier() { return attendActivityData().infos.back(); }

    // The robot finds the caption's label, and the button is that label's direct parent. If the
    // parent is another kind of widget, the cast throws and the test fails.
    QButton& button(std::string_view caption) { return dynamic_cast<QButton&>(*robot.find(caption).parent()); }
};

TEST_F(EscortJourney, ARunIsRefreshedToCaiGuardedAndCrossesAndARobberyCoolsDownTheBoard) {
    enterHub(veteran().withPremium(1000));
    joinGuild();
    openBoard();
    robot.screenshot("board");
    EXPECT_TRUE(robot.sees(Target::containing("宝已平安送达"))) << "the road's news";
    EXPECT_FALSE(robot.sees(Target::containing("】"))) << "no chat yet: the strip is empty";
    EXPECT_TRUE(robot.sees(strings::xunbao_spareXunBao(3)));
    EXPECT_TRUE(robot.sees(strings::xunbao_spareDaJie(4)));
    EXPECT_GT(attendActivityData().infos.size(), 3);

    // The first offer of a run is rolled before the player's eyes.
    robot.tap("开始寻宝").waitFor(Target::containing("免费摇出")).wait(1.2).screenshot("free_roll");
    robot.tap(strings::sys_ok).wait(1);
    EXPECT_FALSE(button(strings::xunbao_startCarry).enabled()) << "nothing but the roll takes taps";
    robot.wait(kRoulette).screenshot("rolled");
    EXPECT_TRUE(button(strings::xunbao_startCarry).enabled());

    robot.tap(bestHint()).waitFor(Target::containing("刷满品质吗"));
    // Read after the question is up and before it is confirmed, so the 150 checked below is the
    // price of this refresh alone.
    const int64_t premium = player().currency;
    robot.tap(strings::sys_ok).waitUntil([] { return xunBaoData().quality == TreasureQuality::Cai; });
    robot.wait(0.3).screenshot("refreshed");
    EXPECT_EQ(player().currency, premium - 150);
    // A single request with this flag jumps to the best quality, instead of a row of single
    // refreshes.
    EXPECT_TRUE(server.lastRequest<CHARGEDART_RefreshQualityRequest>().toBest);
    EXPECT_FALSE(robot.sees(bestHint())) << "财 is the best";

    robot.tap("帮派护送").waitFor(Target::of<EscortLists>()).wait(0.5).screenshot("guards");
    // A copy, since the name is needed for the tap and the id for the check of the start request
    // after the picker has closed.
    const EscortCandidate guard = escortState().escortDatas.front();
    robot.tap(guard.name).waitUntilGone(Target::of<EscortLists>());
    EXPECT_TRUE(robot.sees("取消护送"));
    robot.tap(strings::xunbao_startCarry).waitUntilGone(Target::of<XunBao>());
    // The own carrier is placed first in the list, so its id at the front tells that the run has
    // reached the board.
    robot.waitUntil([] {
        const auto& carriers = attendActivityData().infos;
        return !carriers.empty() && carriers.front().myselfID == player().id;
    });
    robot.wait(2.2).screenshot("own_run");
    EXPECT_EQ(server.lastRequest<CHARGEDART_StartRequest>().guardId, guard.id);
    EXPECT_TRUE(robot.sees(Resource::RES_SKY_TREASURE_PRE("myself_caizi")));
    // Only the minutes are compared, because the seconds depend on how long the steps before took.
    EXPECT_TRUE(robot.sees(Target::containing("宝物送达还需：00:19:")));
    robot.tap("开始寻宝").waitFor("您正在运宝，不能重复运宝哟！");
    // The one request is from the first offer: a tap during the run is answered by the notice and
    // asks the server nothing.
    EXPECT_EQ(server.requests<CHARGEDART_GetChargeDartQualityRequest>().size(), 1);

    // A robbery: the tip, the fight, and back on the board with the cool-down.
    const TotalPlayerInfo target = topCarrier();
    ASSERT_NE(target.myselfID, player().id);
    // Several carriers can share one icon. The last match is the one drawn on top, which fits the
    // last entry of the list.
    robot.tapAt(middleOf(*Target(target.iconFile()).findAll().back()));
    robot.waitFor(strings::tips_dajie).screenshot("carrier_tip");
    robot.tap(strings::tips_dajie);
    robot.waitFor(Target::of<BattleResult>(), kLongestFight).wait(1.5).screenshot("robbery_result");
    // What follows goes by the owner named in the request, so the checks hold for the carrier that
    // was really robbed.
    const int32_t owner = server.lastRequest<CHARGEDART_LootRequest>().ownerId;
    const TotalPlayerInfo* robbed = findBy(attendActivityData().infos, owner, &TotalPlayerInfo::myselfID);
    ASSERT_NE(robbed, nullptr);
    const std::optional<RobberyPrize>& loot = BattleResult::inst->fight().robbery;
    ASSERT_TRUE(loot);
    // The fight may be won or lost; the result screen merely has to agree with the prize it was
    // given.
    EXPECT_EQ(BattleResult::inst->kind(), loot->resultLoot ? BattleResult::TYPE_SUCCESS : BattleResult::TYPE_FAILURE);
    // Despite its name, this field holds the id of the robbed carrier's owner.
    EXPECT_EQ(server.lastRequest<CHARGEDART_LootRequest>().ownerId, escortState().quality);
    EXPECT_NE(escortState().quality, player().id);
    EXPECT_EQ(loot->lootmsg, robbed->myselfName + "运送的" + treasureName(robbed->qualityValue))
        << "whose convoy it was";
    robot.tap(strings::battle_result_ok);
    waitForScene(SCENE_ID_SKY_XUNBAO);
    robot.waitUntil([] { return SkyXunBao::inst && !SkyXunBao::inst->isFirst(); }).wait(1.5);
    robot.screenshot("cooling_down");
    EXPECT_TRUE(robot.sees(Target::containing("后可以打劫")));
    // Either line will do, as the outcome of the fight is not fixed.
    EXPECT_TRUE(robot.sees(Target::containing("劫走了")) || robot.sees(Target::containing("失败了")))
        << "the news of the robbery, which the fight kept from the board";
}

// Makes a carrier of another player, named after its id: 801 becomes 路人801. With 0 seconds it
// counts as out of time, and the default quality decides which icon the tests look for.
CarrierRecord carrier(int32_t owner, int32_t seconds, TreasureQuality quality = TreasureQuality::Fu) {
    return {.myselfID = owner,
            .myselfName = "路人" + std::to_string(owner),
            .canrobberytimes = 2,
            .qualityValue = quality,
            .surplusSeconds = seconds};
}

// Makes a chat line whose text carries its number, so a test can tell which lines the strip still
// shows: 3 gives 第3句话 from sender 903.
CHANNEL_Chat worldLine(int number) {
    return {.srcId = 900 + number,
            .srcName = "仙友" + std::to_string(number),
            .channel = CHANNEL_WORLD,
            .text = "第" + std::to_string(number) + "句话",
            .vipLevel = 2};
}

TEST_F(EscortJourney, TheBoardStopsAtAnOutOfTimeCarrierAndFollowsTheChatTheNewsAndTheCoolDown) {
    enterHub(veteran());
    openBoard();
    // The rules come after the short wait, in their two sections.
    robot.tap(strings::xunbao_show).waitFor(Target::of<NoticeUI>()).wait(1.2).screenshot("rules");
    EXPECT_TRUE(robot.sees("玩法说明") && robot.sees("活动介绍") && robot.sees("帮派玩法"));
    robot.tap(Target::of<QButtonClose>().in(Target::of<NoticeUI>())).waitUntilGone(Target::of<NoticeUI>());
    for (int line = 1; line <= 5; ++line) server.push(worldLine(line));
    std::vector<std::string> news;
    for (int line = 1; line <= 6; ++line) news.push_back("消息" + std::to_string(line));
    server.push(CHARGEDART_MsgResponse{news});
    const int32_t self = player().id;
    // Carrier 802 has no time left and ends the drawing there: 801 appears, 803 behind it does
    // not, though it has 900 seconds. Both counts at 0 leave no run and no robbery, and the
    // cool-down starts at 90 seconds.
    server.push(CHARGEDART_InitResponse{
        .carriers = {carrier(self, 600, TreasureQuality::Xi), carrier(801, 300), carrier(802, 0), carrier(803, 900)},
        .carrycout = 0,
        .lootedcout = 0,
        .time = 90});
    // The first tick shows the pushed value itself, so 90 still reads 00:01:30. The second tick
    // takes one off, which turns the own run's 600 into 00:09:59. The extra 0.05 makes sure the
    // tick has fallen due.
    robot.wait(1.05);
    EXPECT_TRUE(robot.sees("00:01:30后可以打劫"));
    robot.wait(1.05).screenshot("strips");
    EXPECT_TRUE(robot.sees("第5句话") && robot.sees("第3句话"));
    EXPECT_FALSE(robot.sees("第2句话")) << "three chat lines";
    EXPECT_TRUE(robot.sees("消息6") && robot.sees("消息3"));
    EXPECT_FALSE(robot.sees("消息2")) << "four news lines";
    EXPECT_TRUE(robot.sees(Resource::RES_SKY_TREASURE_PRE("myself_xizi")));
    EXPECT_EQ(robot.count(Resource::RES_SKY_TREASURE_PRE("yunbao_fu")), 1) << "the carrier out of time ends the list";
    EXPECT_TRUE(robot.sees("宝物送达还需：00:09:59"));
    robot.tap("第4句话")
        .waitFor(Target::of<ChattingLayer>())
        .tap(Target::of<QButtonClose>().in(Target::of<ChattingLayer>()));
    robot.waitUntilGone(Target::of<ChattingLayer>());
    CHANNEL_Chat longLine = worldLine(6);
    for (int times = 0; times < 20; ++times) longLine.text += "，话说得比这一栏还长";
    server.push(longLine);
    // A line too long for the strip is shown as far as the strip goes, and the older ones go under it.
    robot.waitFor(Target::containing("第6句话")).screenshot("long_chat_line");
    EXPECT_FALSE(robot.sees("第4句话"));

    // No robbery left: the tip's button says so, and the clocks go on.
    robot.tap(Resource::RES_SKY_TREASURE_PRE("yunbao_fu")).wait(0.3);
    EXPECT_FALSE(robot.sees(strings::tips_dajie)) << "no robbery while cooling down";
    robot.tapAt({20, 20});
    // With the two seconds and more already waited, this outlasts the 90 of the cool-down, which
    // must stop at 0 and not go below. Carrier 801 had 300 seconds, so it is still there to be
    // tapped.
    robot.wait(89);
    EXPECT_TRUE(robot.sees(strings::xunbao_spareDaJie(0)));
    EXPECT_EQ(attendActivityData().time, 0);
    robot.tap(Resource::RES_SKY_TREASURE_PRE("yunbao_fu")).waitFor(strings::tips_dajie);
    robot.tap(strings::tips_dajie).waitFor(strings::xunbao_dajieNum);
    // With no robbery left the client refuses by itself: no request goes out and the board is not
    // left for a fight.
    EXPECT_TRUE(server.requests<CHARGEDART_LootRequest>().empty());
    EXPECT_TRUE(SkyXunBao::inst);

    // A batch without the own carrier stops its clock and hides its line.
    server.push(CHARGEDART_InitResponse{.carriers = {carrier(801, 200)}, .carrycout = 0, .lootedcout = 1});
    robot.wait(1.5);
    EXPECT_FALSE(robot.sees(Target::containing("宝物送达还需")));
    // With the own run gone, the button no longer speaks of a run under way but of the used-up
    // count, carrycout being 0.
    robot.tap("开始寻宝").waitFor("寻宝次数已经用完啦！");
    EXPECT_TRUE(server.requests<CHARGEDART_GetChargeDartQualityRequest>().empty());

    // Frames full of news: each line was kept for good, though the strip draws four.
    std::vector<std::string> flood(15'000, "劫镖快讯：某人在城外劫得一车宝物");
    // Measured after the list is built, so the test's own 15,000 lines are not counted as growth.
    const long before = residentKb();
    for (int push = 1; push <= 20; ++push) {
        flood.back() = "快讯" + std::to_string(push);
        server.push(CHARGEDART_MsgResponse{flood});
    }
    robot.wait(0.5);
    // Twenty pushes bring 300,000 lines, of which the state may keep just the few it shows. The
    // limit is in kilobytes: 100 * 1024 is 100 MB.
    EXPECT_LT(residentKb() - before, 100 * 1024 + kSanitizerSlackKb);
    EXPECT_EQ(escortState().chatMsg.size(), EscortState::kNewsShown);
    EXPECT_TRUE(robot.sees("快讯20"));
    // The last four lines of the final push are three equal fillers and 快讯20, so nothing of the
    // push before is left on the strip.
    EXPECT_FALSE(robot.sees("快讯19"));
}

TEST_F(EscortJourney, AGodOfWealthCarrierIsRobbedAsSuchAndARefusedRobberyReturnsToTheBoard) {
    options.platform = Platform::Android;
    enterHub(veteran());
    openBoard();
    server.push(CHARGEDART_InitResponse{
        .carriers = {carrier(40001, 500, TreasureQuality::GodOfWealth)}, .carrycout = 3, .lootedcout = 2});
    robot.wait(0.5).tap(Resource::RES_SKY_TREASURE_PRE("yunbao_caishen")).waitFor(strings::tips_dajie);
    robot.screenshot("god_of_wealth_tip");
    // The refusal comes after the robbery has left the board, so the client has to find its way
    // back to that scene without a fight.
    server.refuseNext<CHARGEDART_LootRequest>("这支运宝队伍已经走远了");
    robot.tap(strings::tips_dajie).waitFor("这支运宝队伍已经走远了");
    EXPECT_EQ(server.lastRequest<CHARGEDART_LootRequest>().godOfWealth, 1);
    waitForScene(SCENE_ID_SKY_XUNBAO);
    robot.waitUntil([] { return SkyXunBao::inst && !SkyXunBao::inst->isFirst(); });
    // The refused attempt must not leave the context set for a robbery, or the next fight's result
    // would be taken for one.
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);

    // A robbery's gain is told although no board is up to hear it: the robbery left it.
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    // Sent while the player is in the hub and no fight runs: the gain must be kept and reported,
    // yet the result type must stay as it was.
    server.push(CHARGEDART_LootResponse{.result = 1, .copper = 300});
    robot.waitUntil([] { return battleContext().robbery.has_value(); });
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage) << "no robbery's fight is under way";
    // The pushed answer sets just a result and an amount; 40001 is the owner of the carrier tapped
    // earlier.
    EXPECT_THAT(reportedUses(), testing::Contains("铜币 - 天界运宝打劫 - 第40001挡 - 增加 -  300"));
}

TEST_F(EscortJourney, TheTreasureDialogFollowsItsQualityItsGuardsAndItsRollToCai) {
    // 5 premium is too little for a refresh, which the shortage notice further down relies on.
    enterHub(veteran().withVip(0).withPremium(5));
    joinGuild();
    openBoard();
    const XunBaoData best{.quality = TreasureQuality::Cai, .value = {1, 2, 3, 4, 5}, .chargedarttime = 1200};
    server.push(CHARGEDART_GetChargeDartQualityResponse{best});
    robot.waitFor(Target::of<XunBao>()).wait(1.2).screenshot("offer_cai");
    robot.tap(strings::pantao_shuXin).waitFor("品质已经最高，快运宝吧!");
    EXPECT_FALSE(robot.sees(bestHint())) << "VIP4 lists it, above the player's level";
    robot.tap(Target::of<QButtonClose>().in(Target::of<XunBao>())).waitUntilGone(Target::of<XunBao>());

    // The same offer, but marked to be rolled first, so the dialog must run its lights before it
    // settles on the quality it was given.
    XunBaoData rolled = best;
    rolled.refresh = 1;
    rolled.remainTime = 3;
    server.push(CHARGEDART_GetChargeDartQualityResponse{rolled});
    robot.waitFor(Target::containing("免费摇出")).tap(strings::sys_ok);
    // At 4.58 seconds the start button is still locked; 0.2 later, at 4.78, the roll is over and
    // it is free.
    robot.wait(kRoulette - 0.1);
    EXPECT_FALSE(button(strings::xunbao_startCarry).enabled());
    robot.wait(0.2).screenshot("rolled_to_cai");
    EXPECT_TRUE(button(strings::xunbao_startCarry).enabled()) << "the roll ends on its 41st light";

    // A guard is chosen at 财, and dropped by a refresh down to 寿 that says nothing.
    server.push(ChartgeDartGetProtecterListResponse{{{.id = 7, .name = "甲", .level = 50, .guardsLeft = 0},
                                                     {.id = 8, .name = "乙", .level = 51, .guardsLeft = 2}}});
    robot.waitFor(Target::of<EscortLists>()).tap("甲").waitFor("护送次数已经用完啦！");
    robot.tap("乙").waitUntilGone(Target::of<EscortLists>());
    EXPECT_TRUE(robot.sees("取消护送"));
    // The quality is taken over even with a result of -1. As 寿 allows no guard, the chosen one is
    // dropped and the button offers guarding again.
    server.push(CHARGEDART_RefreshQualityResponse{.result = -1, .quality = TreasureQuality::Shou});
    robot.wait(0.3);
    EXPECT_TRUE(robot.sees("帮派护送"));
    EXPECT_FALSE(robot.sees("乙"));
    robot.tap("帮派护送").waitFor("只有喜和财能用帮派护送！");
    robot.tap(strings::pantao_shuXin).waitFor(strings::sys_tianbiShort);
    // Stays empty through the whole test: one tap came at the best quality, one without enough
    // premium, and the refresh itself was pushed.
    EXPECT_TRUE(server.requests<CHARGEDART_RefreshQualityRequest>().empty());

    // With nobody to choose from, a notice takes the place of the picker.
    server.push(ChartgeDartGetProtecterListResponse{});
    robot.waitFor("你的帮派太弱啦！");
    EXPECT_FALSE(robot.sees(Target::of<EscortLists>()));
}

TEST_F(EscortJourney, AnArrivedRunPaysWhatIsLeftOfItsRewardAndFreesTheStartButton) {
    // Starting without copper makes the money at the end equal to the reward.
    enterHub(veteran().withCopper(0));
    openBoard();
    robot.tap("开始寻宝").waitFor(Target::containing("免费摇出")).tap(strings::sys_ok).wait(kRoulette + 0.3);
    // Each quality has its own reward, so the amount is read after the roll has settled and before
    // the run starts.
    const int32_t reward = xunBaoData().value.at(size_t(xunBaoData().quality));
    robot.tap(strings::xunbao_startCarry).waitUntilGone(Target::of<XunBao>());
    robot.waitUntil([] {
        return !attendActivityData().infos.empty() && attendActivityData().infos.front().myselfID == player().id;
    });
    robot.wait(0.5);
    EXPECT_FALSE(SkyXunBao::inst->yunBaoBtn->enabled());

    // The run's length is given in milliseconds; dividing as a double keeps fractions of a second,
    // and the 1.5 on top leaves time for the payment and the news to arrive.
    robot.wait(Seconds(double(TotalPlayerInfo::kTotalTimeMs) / 1000) + 1.5).screenshot("arrived");
    EXPECT_EQ(player().money, reward);
    const std::string arrival = "你的" + treasureName(xunBaoData().quality) + "宝已平安送达";
    EXPECT_TRUE(robot.sees(Target::containing(arrival))) << "the news of the arrival";
    EXPECT_TRUE(SkyXunBao::inst->yunBaoBtn->enabled());
    EXPECT_FALSE(robot.sees(Target::containing("宝物送达还需")));
}

TEST_F(EscortJourney, TheRollEndsWithItsDialogAndThePickerLeavesAClosedOneAlone) {
    enterHub(veteran());
    openBoard();
    server.push(CHARGEDART_GetChargeDartQualityResponse{
        {.quality = TreasureQuality::Xi, .value = {1, 2, 3, 4, 5}, .chargedarttime = 1200, .refresh = 1}});
    robot.waitFor(Target::containing("免费摇出")).tap(strings::sys_ok).wait(1);
    // Closes the dialog one second into its roll. The full roll time waited next would let any
    // step still pending fire on the closed dialog.
    XunBao::inst->popClose();
    robot.wait(kRoulette);
    EXPECT_FALSE(XunBao::inst);

    // Without the refresh mark this offer opens without a roll, so the picker can follow at once.
    server.push(CHARGEDART_GetChargeDartQualityResponse{{.quality = TreasureQuality::Cai, .value = {1, 2, 3, 4, 5}}});
    robot.waitFor(Target::of<XunBao>());
    server.push(ChartgeDartGetProtecterListResponse{{{.id = 8, .name = "乙", .level = 51, .guardsLeft = 2}}});
    robot.waitFor(Target::of<EscortLists>());
    // The dialog under the picker goes first. Choosing a guard afterwards must just close the
    // picker, without reaching for the dialog or bringing it back.
    XunBao::inst->popClose();
    robot.wait(0.3).tap("乙").waitUntilGone(Target::of<EscortLists>());
    EXPECT_FALSE(XunBao::inst);
}

}  // namespace
}  // namespace velmoran
