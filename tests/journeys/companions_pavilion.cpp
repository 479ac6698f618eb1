/*
 * These journeys play the pavilion's plate game: choosing a tier deals four plates, turning one
 * spends prestige, and the tokens won fly to their counters before the next deal. The usual way in
 * is hub, then hall, then pavilion, and openHall, openPavilion and chooseTier must be called in
 * that order. A turn blocks the window with layerMask until it is shown, refused or timed out, so
 * tests wait for showingResult, moveOk and layerMask rather than for fixed times. Some replies are
 * withheld or pushed by hand to reach states that play alone would not bring.
 */
#include "content/amount.h"
#include "engine/scheduler.h"
#include "features/companions/pavilion/pavilion_data.h"
#include "features/companions/pavilion/treasure_cabinet.h"
#include "features/companions/recruit/fengshen.h"
#include "features/growth/role_info/role_info.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "protocol/credit.h"
#include "protocol/player_sync.h"
#include "shell/jump_interface.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/popups/fly_string.h"
#include "ui/popups/waiting_dialog.h"

namespace velmoran {
namespace {

constexpr int32_t kChengHuang = 185;  // 10 green tokens

class PavilionJourney : public Journey {
protected:
    PavilionJourney() : Journey("companions") {}

    Fengshen& hall() { return *Fengshen::inst; }
    TreasureCabinet& cabinet() { return *TreasureCabinet::inst; }

    void openHall() {
        robot.tap(Resource::RES_HOME_FENGSHEN_PALACE);
        waitForScene(SCENE_ID_RECRUIT);
        // The scene is up before the hall has built its recruit button, so waiting for the scene
        // alone would be too early for tests that use the hall's controls.
        robot.waitUntil([this] { return Fengshen::inst && hall().zhaomu; }).wait(0.5);
    }

    void openPavilion() {
        robot.tap(hall().jianbao);
        robot.waitUntil([] { return bool(TreasureCabinet::inst); }).wait(0.5);
    }

    /// Chooses a tier, counted from 1, and waits for its deal.
    void chooseTier(int tier) {
        // Tiers count from 1 and the buttons from 0, so tier 2 is dealbtn[1].
        robot.tap(cabinet().dealbtn[static_cast<size_t>(tier - 1)]);
        robot.waitUntil([this] { return cabinet().moveOk; }).wait(0.2);
    }

    /// Waits for a turn's plates to be turned and dealt again.
    void waitForTheNextDeal() {
        // The result must first be seen to start. Before the reply comes showingResult is still
        // false, and waiting only for its end could pass on the old deal.
        robot.waitUntil([this] { return cabinet().showingResult; });
        robot.waitUntil([this] { return !cabinet().showingResult && cabinet().moveOk && !cabinet().layerMask; }, 10);
    }

    // The index is raised by one because the hall counts its cards from 1: the first entry of the
    // table is row 1.
    static int rowOf(int32_t companion) {
        const auto& rows = growthTables().companionData;
        return static_cast<int>(std::ranges::find(rows, companion, &RecruitableCompanion::id) - rows.begin()) + 1;
    }
};

TEST_F(PavilionJourney, FlippedPlatesFlyTheirTokensHomeUntilACompanionCanBeRecruited) {
    // Starting with no tokens makes every green one counted later a token won in this test.
    const server::Role& role = enterHub(veteran().with([](server::Role& changed) { changed.jade = {}; }));
    openHall();
    const int row = rowOf(kChengHuang);
    // The card's page has to be in front before the card can be tapped, and the wait gives the
    // page time to turn.
    hall().pagenum->setFocusIndex(hall().getPortrait(row)->page);
    robot.wait(1).tap(*hall().getPortrait(row)).wait(0.3);
    EXPECT_FALSE(hall().plateEnabled);

    openPavilion();
    robot.screenshot("pavilion");
    EXPECT_EQ(cabinet().dealbtn.size(), 4U);
    EXPECT_FALSE(cabinet().tenTimes->isVisible());
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_44_2).control, cabinet().dealbtn.front().get());
    chooseTier(1);
    robot.screenshot("pavilion_dealt");
    // The anchor leads to the third plate, which is the one turned below.
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_44_3).control, cabinet().platebtn[2].get());
    EXPECT_TRUE(cabinet().tenTimes->isVisible());

    const int64_t prestige = player().credit;
    robot.tap(cabinet().platebtn[2]);
    // The tokens won rise as words, as every gain does, while they also fly to their counter.
    robot.waitFor(Target::containing("绿色玉牌").in(Target::of<FlyString>()));
    robot.waitUntil([this] { return cabinet().showingResult; }).wait(0.6);
    robot.screenshot("pavilion_flying");
    const auto sent = server.lastRequest<CREDIT_exchangeCardRequest>();
    // The tier is sent counted from 0 but the plate from 1, so the first button goes out as 0 and
    // platebtn[2] as 3.
    EXPECT_EQ(sent.tier, 0);
    EXPECT_EQ(sent.plate, 3);
    EXPECT_EQ(pavilionData().plateIndex, 3);
    // The amount won is read from the reply's map, whose keys are plate numbers, and is then
    // expected alike in the player, the server's role and the counter.
    const int32_t won = pavilionData().plateMap.at(3);
    EXPECT_EQ(player().jadeCount(JadeColor::Green), won);
    EXPECT_EQ(role.jade[0], won);
    // One turn at the first tier costs 20.
    EXPECT_EQ(player().credit, prestige - 20);
    robot.wait(1.2).screenshot("pavilion_turned");
    waitForTheNextDeal();
    EXPECT_EQ(cabinet().res.at(JadeColor::Green)->title->getString(), returnResNum(won));

    // Ten turns at once, until the tokens are enough.
    while (player().jadeCount(JadeColor::Green) < 10) {
        robot.tap(cabinet().tenTimes);
        waitForTheNextDeal();
    }
    // A tenfold turn uses the same request, with kTenTurns in the plate's field.
    EXPECT_EQ(server.lastRequest<CREDIT_exchangeCardRequest>().plate, kTenTurns);
    EXPECT_EQ(player().jadeCount(JadeColor::Green), role.jade[0]);

    // Back in the hall, the counters and the terms follow.
    robot.tap(cabinet().ret).wait(1);
    EXPECT_FALSE(TreasureCabinet::inst);
    // The same card had its token term unmet when the hall was left. Coming back must judge it
    // again without another tap on the card.
    EXPECT_TRUE(hall().plateEnabled);
    EXPECT_EQ(hall().res.at(JadeColor::Green)->title->getString(), returnResNum(player().jadeCount(JadeColor::Green)));
    robot.tap(hall().zhaomu);
    robot.waitUntil([this] { return hall().reveal && hall().reveal->zhaomuAniBtn; });
    EXPECT_TRUE(player().getPet(kChengHuang));
}

TEST_F(PavilionJourney, TwentyTokensOrMoreFlyTenTimesAsFast) {
    enterHub(veteran());
    openHall();
    openPavilion();
    chooseTier(1);
    // Flying tokens are pictures placed directly on the pavilion, as some of its own are. The ones
    // present beforehand are kept in still, so that the loop below can leave them out.
    const auto tokensNow = [this] {
        std::vector<Node*> flying;
        for (const auto& child : cabinet().children()) {
            if (dynamic_cast<QImage*>(child.get())) flying.push_back(child.get());
        }
        return flying;
    };
    const std::vector<Node*> still = tokensNow();  // the pavilion's own pictures

    struct Row {
        int32_t won;
        Seconds fastest;  // from the first token's start to the last one's arrival
        Seconds slowest;
    };
    // The two amounts lie on either side of 20: 25 tokens must be done within 0.8 seconds, while
    // the fewer 19 need at least 1.7.
    for (const Row& row : {Row{25, 0.2, 0.8}, Row{19, 1.7, 2.3}}) {
        SCOPED_TRACE(row.won);
        // The reply is pushed without a turn having been asked for, which fixes the amount: plate
        // 1 is the winner and holds the row's number.
        server.push(CREDIT_exchangeCardResponse{.plates = {{1, row.won}, {2, 1}, {3, 1}, {4, 1}}, .plateIndex = 1});
        std::vector<Handle<Node>> seen;
        Seconds first = -1;
        Seconds last = -1;
        for (Seconds time = 0; time < 4; time += kStep) {
            robot.step();
            int flying = 0;
            for (Node* token : tokensNow()) {
                if (std::ranges::find(still, token) != still.end()) continue;
                ++flying;
                // A token is in the air for many steps but is added to seen once, so the size of
                // seen is the number that flew.
                if (std::ranges::find(seen, Handle<Node>(*token)) == seen.end()) seen.emplace_back(*token);
            }
            // Steps with nothing in the air change neither time, so first is the step where a
            // token first shows and last the final step where one is still there.
            if (flying == 0) continue;
            if (first < 0) first = time;
            last = time;
        }
        EXPECT_EQ(std::ssize(seen), row.won);
        EXPECT_GE(last - first, row.fastest);
        EXPECT_LE(last - first, row.slowest);
        // The next row needs a fresh deal, so the result of this one must be over first.
        robot.waitUntil([this] { return !cabinet().showingResult && cabinet().moveOk && !cabinet().layerMask; });
    }
}

TEST_F(PavilionJourney, ARefusedOrUnansweredTurnLiftsTheBlockAndALateReplyTakesTheWaitingDown) {
    enterHub(veteran());
    openHall();
    openPavilion();
    chooseTier(2);

    server.refuseNext<CREDIT_exchangeCardRequest>("鉴宝阁暂时关闭");
    robot.tap(cabinet().platebtn[0]).waitFor("鉴宝阁暂时关闭");
    EXPECT_FALSE(cabinet().layerMask);
    EXPECT_FALSE(cabinet().showingResult);

    server.withholdNext<CREDIT_exchangeCardRequest>();
    robot.tap(cabinet().platebtn[1]);
    EXPECT_TRUE(cabinet().layerMask);
    // The limit of 31 seconds leaves the request time to run out by itself.
    robot.waitFor(strings::sys_waitingOutTime, 31);
    EXPECT_FALSE(cabinet().layerMask);

    // A turn that names no plate of the deal turns nothing, and lifts the block as well.
    for (const int8_t won : {0, 5}) {
        // The server's own answer is held back so that the pushed one ends the turn. Plates count
        // from 1 to 4, and 0 and 5 lie just outside on either side.
        server.withholdNext<CREDIT_exchangeCardRequest>();
        robot.tap(cabinet().platebtn[2]);
        EXPECT_TRUE(cabinet().layerMask);
        server.push(CREDIT_exchangeCardResponse{.plates = {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, .plateIndex = won});
        robot.wait(0.5);
        // An int8_t would be printed as a character, so it is turned into an int for the message.
        EXPECT_FALSE(cabinet().layerMask) << int(won);
        EXPECT_FALSE(cabinet().showingResult);
    }

    // A turn whose pavilion has gone meanwhile still takes its waiting dialog down.
    robot.tap(cabinet().platebtn[1]);
    // The pavilion goes while its turn is still unanswered. This time nothing is withheld, so the
    // reply comes after the window has gone.
    cabinet().removeFromParent();
    robot.wait(0.5);
    EXPECT_FALSE(robot.sees(Target::of<WaitingDialog>()));
    // The five are the refused turn, the one that timed out, the two with plates out of range and
    // this last one.
    EXPECT_EQ(server.requests<CREDIT_exchangeCardRequest>().size(), 5U);
}

TEST_F(PavilionJourney, TooLittlePrestigeForTenGreysTheButtonAndSendsNothing) {
    // With 60 prestige, ten turns of 20 would need 200. One turn of 50 is still possible and
    // leaves 10, too little for a second.
    enterHub(veteran().with([](server::Role& role) { role.prestige = 60; }));
    openHall();
    openPavilion();
    chooseTier(1);
    EXPECT_FALSE(cabinet().tenTimes->enabled());
    robot.screenshot("pavilion_short");
    // The greyed button still takes the tap, to say what is lacking.
    robot.tap(cabinet().tenTimes).waitFor(strings::jianbao_shengwangbuzu);
    EXPECT_FALSE(cabinet().layerMask);
    chooseTier(2);  // 50 a turn
    // The chosen tier, chosen again, deals nothing new.
    const Handle<QWidget> deal = cabinet().bgPlate;
    robot.tap(cabinet().dealbtn[1]).wait(0.5);
    // A new deal would put another widget in bgPlate, so the same one shows that the plates were
    // left alone.
    EXPECT_EQ(cabinet().bgPlate.get(), deal.get());
    robot.tap(cabinet().platebtn[0]);
    waitForTheNextDeal();
    robot.tap(cabinet().platebtn[0]).waitFor(strings::jianbao_shengwangbuzu);
    EXPECT_EQ(server.requests<CREDIT_exchangeCardRequest>().size(), 1U);
}

TEST_F(PavilionJourney, TokensOfAColourThatCameLaterKeepOffTheOtherColoursCounters) {
    enterHub(veteran());
    // Only the colours held are told; blue comes later, with a turn at the blue tier.
    server.push(USER_SyncCardInfo{.tokens = {{JadeColor::Green, 7}, {JadeColor::Purple, 3}}});
    robot.wait(0.2);
    openHall();
    openPavilion();
    ASSERT_EQ(cabinet().res.size(), 2U);
    chooseTier(2);
    robot.tap(cabinet().platebtn[0]);
    waitForTheNextDeal();
    EXPECT_GT(player().jadeCount(JadeColor::Blue), 0);
    // The blue tokens just won have no counter of their own here, and the others must still read 7
    // and 3.
    EXPECT_EQ(cabinet().res.at(JadeColor::Green)->title->getString(), "7");
    EXPECT_EQ(cabinet().res.at(JadeColor::Purple)->title->getString(), "3");
    robot.tap(cabinet().ret).wait(1);
    EXPECT_EQ(hall().res.at(JadeColor::Purple)->title->getString(), "3");
    // The hall made its counters before any blue was held, and coming back to it adds none.
    EXPECT_FALSE(hall().res.contains(JadeColor::Blue));
}

TEST_F(PavilionJourney, TheJumpOpensItThroughTheHallOnceAndOverTheHubItOnlyCloses) {
    enterHub(veteran());
    JumpInterface::getFunc(43);
    waitForScene(SCENE_ID_RECRUIT);
    robot.waitUntil([] { return bool(TreasureCabinet::inst); });
    // The hall has used up the wish to go on to the pavilion. If the flag stayed set, the later
    // visit through the hub would open the pavilion again.
    EXPECT_FALSE(hall().goToJianbaoge);
    robot.tap(cabinet().ret).wait(0.3);
    robot.tap(hall().backButton);
    waitForScene(SCENE_ID_HOME);
    openHall();
    // This second gives a pavilion that should not come the time to appear.
    robot.wait(1);
    EXPECT_FALSE(TreasureCabinet::inst);

    // An answer with a tier that no row can show opens the rest, here over the hub, each tier as itself.
    robot.tap(hall().backButton);
    waitForScene(SCENE_ID_HOME);
    server.push(CREDIT_openPanelReponse{
        .tiers = {{.tier = 2, .prestige = 20, .copper = 2000}, {.tier = 7, .prestige = 1, .copper = 1}}});
    robot.waitUntil([] { return bool(TreasureCabinet::inst); });
    ASSERT_EQ(cabinet().dealbtn.size(), 1U);
    // The id is the server's tier plus one, so tier 2 stays the third tier although its button is
    // now first in the list. Tier 7 gets no button.
    EXPECT_EQ(cabinet().dealbtn[0]->id, 3);
    // Earlier this anchor led to the first tier's button. With only the third on show it must lead
    // nowhere, not to whichever button happens to be first.
    EXPECT_FALSE(shell().anchors.resolve(WIDGET_ID_44_2).control);
    robot.screenshot("pavilion_over_hub");
    robot.tap(cabinet().ret).wait(0.3);
    EXPECT_FALSE(TreasureCabinet::inst);
    EXPECT_TRUE(isUp<route::Home>());
}

}  // namespace
}  // namespace velmoran
