#include <gtest/gtest.h>

#include "protocol/account.h"
#include "protocol/game_login.h"
#include "protocol/guide.h"
#include "protocol/money_tree.h"
#include "protocol/player_login.h"
#include "protocol/quest.h"
#include "server/guides.h"
#include "server/world/game_data.h"
#include "support/roles.h"

namespace velmoran {
namespace {

class GuideServer : public testing::Test {
protected:
    bool isWelcomed() {
        return peer.send(USER_PlayerLoginRequest{}, kTestServerId).received<USER_FirstLoginGuideResponse>().has_value();
    }

    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(GuideServer, OnlyANewcomerIsWelcomedAndOnlyOnce) {
    logIn(server, peer.connection(), newRole().withGuides());
    EXPECT_TRUE(isWelcomed());
    EXPECT_FALSE(isWelcomed());

    logIn(server, peer.connection(), veteran().withGuides());
    EXPECT_FALSE(isWelcomed());
}

TEST_F(GuideServer, ALinkedGuideNamesItsQuestAndComesOnce) {
    constexpr int32_t kQuest = 1001;
    logIn(server, peer.connection(), newRole().withGuides());
    actAs(server, peer.connection(), [&](server::Call& call) {
        const auto guides = takeGuidesOfQuest(call, kQuest);
        ASSERT_EQ(guides.size(), 1);
        EXPECT_EQ(guides[0].fireType, 3);
        EXPECT_EQ(guides[0].progressId, kQuest);
        EXPECT_TRUE(takeGuidesOfQuest(call, kQuest).empty());
    });
}

TEST_F(GuideServer, OnlyANewcomerIsLedBackToItsQuestAfterAFightThatLeavesMoreOfItsStage) {
    for (const auto& [level, led] : {std::pair{11, true}, {12, false}}) {
        TestServer fresh;
        Peer& player = fresh.addPeer();
        logIn(fresh, player.connection(), newRole().withLevel(level));
        actAs(fresh, player.connection(), [](server::Call& call) { server::leadBackToQuest(call); });
        EXPECT_EQ(player.received<BATTLE_SendGuideResponse>().has_value(), led) << "at level " << level;
    }
}

TEST_F(GuideServer, OnlyANewcomerWhoLogsInAgainWithAQuestIsLedBackToItAsAfterAFight) {
    // A role that has passed every stage of both lines has no present quest to be led to, and one spared the tutorial
    // finds its own way.
    const auto everyStage = [](StageType type) {
        int32_t stages = 0;
        for (const server::ChapterRow& chapter : server::gameData().chapters(type)) {
            stages += static_cast<int32_t>(chapter.stages.size());
        }
        return stages;
    };
    struct Case {
        int32_t level;
        bool questLeft;
        bool guided;
        bool led;
    };
    for (const auto& [level, questLeft, guided, led] :
         {Case{2, true, true, true}, Case{11, true, true, true}, Case{12, true, true, false},
          Case{11, false, true, false}, Case{11, true, false, false}}) {
        TestServer fresh;
        Peer& player = fresh.addPeer();
        RoleBuilder role = newRole().withLevel(level);
        if (guided) role.withGuides();
        if (!questLeft) {
            role.withStagesPassed(everyStage(StageType::TYPE_COMMON))
                .withStagesPassed(everyStage(StageType::TYPE_ELITE), StageType::TYPE_ELITE);
        }
        // From the login screen, where the client announces itself.
        player.send(MODULE_ClientLoginRequest{});
        logIn(fresh, player.connection(), role);
        const auto login = player.send(USER_PlayerLoginRequest{}, kTestServerId).received<USER_PlayerLoginResponse>();
        ASSERT_TRUE(login);
        ASSERT_EQ(login->tasks.empty(), !questLeft) << "at level " << level;
        EXPECT_FALSE(player.received<USER_FirstLoginGuideResponse>()) << "the welcome is a new role's alone";
        const auto guide = player.received<BATTLE_SendGuideResponse>();
        ASSERT_EQ(guide.has_value(), led) << "at level " << level << (questLeft ? "" : " with no quest left")
                                          << (guided ? "" : " spared the tutorial");
        if (!led) continue;

        // The same way as after a fight: the quest icon, then the quest window's button.
        std::vector<std::string> pressed;
        pressed.reserve(guide->guide.steps.size());
        for (const GuideStepRecord& step : guide->guide.steps) {
            pressed.push_back(step.linkContainer + "|" + step.linkWidget + " " + step.guideTip);
        }
        EXPECT_EQ(pressed,
                  (std::vector<std::string>{"gridMenuUI|button_mtask 点击任务", "frmTaskUI|task_con_goto_0 点击前往"}));
    }
}

TEST_F(GuideServer, ALoginThatTheClientRenewsByItselfInTheMiddleOfPlayLeadsNowhere) {
    const auto isLedBack = [](Peer& peer) {
        return peer.send(USER_PlayerLoginRequest{}, kTestServerId).received<BATTLE_SendGuideResponse>().has_value();
    };
    peer.send(MODULE_ClientLoginRequest{});
    logIn(server, peer.connection(), newRole().withGuides().withLevel(5));
    ASSERT_TRUE(isLedBack(peer)) << "come in from the login screen";
    EXPECT_FALSE(isLedBack(peer)) << "renewed on the same connection, as after the server forgot the login";

    // A connection that was lost and came back logs in again without the login screen.
    Peer& back = server.addPeer();
    back.connection().login = peer.connection().login;
    EXPECT_FALSE(isLedBack(back));
    // Started again, the client comes through its login screen.
    Peer& restarted = server.addPeer();
    restarted.send(MODULE_ClientLoginRequest{});
    restarted.connection().login = peer.connection().login;
    EXPECT_TRUE(isLedBack(restarted));
}

TEST_F(GuideServer, TheMoneyTreesFirstShakeBringsThePresentQuestBackWithAGuideOnceTheResultHasShown) {
    logIn(server, peer.connection(), newRole().withGuides().withLevel(7));
    const auto shakeAndWait = [this](Seconds time) {
        peer.send(USER_RockRequest{.count = 1});
        EXPECT_TRUE(peer.received<USER_RockResponse>());
        server.clock.advance(time);
        server.settle();
        return peer.received<TASK_SendNewTasks>();
    };
    EXPECT_FALSE(shakeAndWait(3)) << "nothing cuts the shake's result short";
    // A second shake before the guide comes puts it off until its own result has shown.
    EXPECT_FALSE(shakeAndWait(7));
    server.clock.advance(3);
    server.settle();
    const auto push = peer.received<TASK_SendNewTasks>();
    ASSERT_TRUE(push);
    ASSERT_EQ(push->tasks.size(), 1);
    ASSERT_EQ(push->guides.size(), 1);
    EXPECT_EQ(push->guides[0].fireType, 2) << "the quest window follows it";
    EXPECT_EQ(push->guides[0].progressId, push->tasks[0].id);
    EXPECT_FALSE(push->guides[0].steps.empty());

    EXPECT_FALSE(shakeAndWait(60)) << "the lead comes once";
}

}  // namespace
}  // namespace velmoran
