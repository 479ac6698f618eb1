/*
 * Checks the game's tables against each other: declared message ids against the server's and
 * client's handlers, routes against registered screens, and hub icons and link numbers against the
 * places they open. The message tests sort each id by its name and by hand-kept exception sets,
 * then ask both ends whether they handle it. Two further tests send blank requests or push
 * messages to a logged-in client and look at what stays unanswered or is logged as a fault. The
 * entrance tests share one cycle: take the way in, wait for the place, leave it, and wait until
 * the hub is free again before the next entry.
 */
#include <set>
#include <string_view>

#include "content/strings.h"
#include "features/hub/home_layer.h"
#include "features/hub/icon_lists.h"
#include "features/social/guild/guild_donate.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/player.h"
#include "protocol/vote.h"
#include "server/social/guilds.h"
#include "shell/jump_interface.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "shell/widgets/home_icon.h"
#include "support/journey.h"
#include "ui/dialog.h"

// Whether every message, route, hub icon and link of the whole game has someone to answer it.
namespace velmoran {
namespace {

// The name is a view of a string literal made by the macro below, so it stays valid for the whole
// run.
struct Declared {
    std::string_view name;
    MessageId id;
};

// Built from the shared list: MODULE lines expand to nothing and each MESSAGE line to one row, so
// a message added there is tested here without a change. For example, the entry for USER_Heartbeat
// gives the row {"USER_Heartbeat", Protocol::USER_Heartbeat}.
constexpr Declared kDeclared[] = {
#define MODULE(name, number)
#define MESSAGE(module, name, number) {#name, Protocol::name},
#include "protocol/message_ids.inc"
#undef MESSAGE
#undef MODULE
};

/// The servers' numbering names these, but no screen of the game sends them.
const std::set<std::string_view> kNeverSent = {
    "ACCOUNTCENTER_PartnerLoginRequest",
    "ACCOUNTCENTER_FBLoginRequest",
    "ACCOUNTCENTER_GatewayLoginRequest",
    "USER_FormationPutRequest",
    "USER_PrizeFillSigninRequest",
    "USER_GetActivityImageRequest",
    "USER_GetChargePrizeRequest",
    "USER_RockInitRequest",
    "BATTLE_OpenStageInstanceRequest",
    "BATTLE_GetPassedInstenceRewardRequest",
    "BATTLE_OpenActivityStageInstUIRequest",
    "BATTLE_ActivityStageResetRequest",
    "BATTLE_ActivityStageOpenStateRequest",
};

/// Replies and pushes that the client leaves unread, since nothing of the game reads them.
const std::set<std::string_view> kNotRead = {
    "USER_GetActivityImageResponse",
    "USER_GetChargePrizeResponse",
    "USER_RockInitResponse",
    "USER_SyncChargePrizeInfo",
    "USER_Heartbeat",
    // A fight begins with `BATTLE_Init`.
    "BATTLE_Response",
    "BATTLE_ActivityStageOpenStateResponse",
};

/// Role creation reads these itself, while it is up.
const std::set<std::string_view> kReadByTheirScreen = {"USER_CreateActorResponse", "USER_RandomNameResponse"};

/// Named as the other kind. The servers push the first; the client sends the rest.
const std::set<std::string_view> kPushedThoughNamedRequest = {"DUPLICATE_OpenFunRequest"};
// None of these contains a spelling of "request", so the name rule alone would take them for
// messages from the server.
const std::set<std::string_view> kSentThoughNamedReply = {
    "CHANNEL_ChatMessage", "USER_SwitchItem",           "HUNTFATE_tougelanState",
    "Guild_Donate",        "SEIZE_TREASURE_CARD_CLOSE", "guildBattle_GuildWarSendPrizeResponse",
};

// Decides the direction of a message by its name. The two exception sets are asked first, so they
// win over the spelling: DUPLICATE_OpenFunRequest contains "Request" and still gives false, while
// Guild_Donate gives true.
bool isSentByTheClient(std::string_view name) {
    if (kPushedThoughNamedRequest.contains(name)) return false;
    if (kSentThoughNamedReply.contains(name)) return true;
    // The search is case-sensitive and finds the word anywhere in the name, so each spelling in
    // use needs its own test, the misspelt one included.
    return name.find("Request") != name.npos || name.find("REQUEST") != name.npos || name.find("Resquest") != name.npos;
}

// Gives the tests below their common journey name; the entrance tests build on it too.
class WiringJourney : public Journey {
protected:
    WiringJourney() : Journey("wiring") {}
};

// Needs a client for its table of replies but no login, since nothing is sent: both ends are only
// asked what they handle.
TEST_F(WiringJourney, EveryRequestHasAnAnswerAndEveryReplyAHandler) {
    makeClient();
    for (const auto& [name, id] : kDeclared) {
        const bool answered = server->handles(id);
        const bool handled = shell().replies.handles(id);
        if (isSentByTheClient(name)) {
            // The two flags must differ: a request is either answered or listed as never sent.
            // Answered and listed fails as a stale entry, and neither fails as a gap, so the list
            // cannot fall behind the server unnoticed.
            EXPECT_NE(answered, kNeverSent.contains(name))
                << name << (answered ? " is sent after all" : " has no answer");
            // A handler for the client's own request would mean that the name was sorted to the
            // wrong side or the handler registered under the wrong id.
            EXPECT_FALSE(handled) << name << " is the client's own request";
        } else if (kReadByTheirScreen.contains(name)) {
            EXPECT_FALSE(handled) << name << " is read by the shell after all";
        } else {
            // The same either-or as for requests: a reply has a handler or stands in the unread
            // list, and having both or neither fails.
            EXPECT_NE(handled, kNotRead.contains(name)) << name << (handled ? " is read after all" : " has no handler");
        }
    }
}

// Goes further than comparing tables: it sends the requests and then logs in again, which brings
// to light those that the client still keeps because no reply settled them.
TEST_F(WiringJourney, EveryRequestThatIsKeptIsTakenByWhatTheLocalServerAnswersIt) {
    enterHub(veteran());
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(sentRequests().empty());
    std::set<MessageId> declared;
    for (const Declared& message : kDeclared) declared.insert(message.id);
    std::vector<MessageId> unanswered;
    // The handler writes to the local vector by reference; what it gathers before the second login
    // is thrown away further down.
    shell().listen(Requests::current().unanswered, [&](MessageId id) { unanswered.push_back(id); });
    std::set<MessageId> sent;
    for (const MessageId id : sentRequests()) {
        // The tests' own kinds aside.
        if (!declared.contains(id)) continue;
        EXPECT_TRUE(shell().replies.answers(id)) << nameOf(id) << " would be kept until the next login";
        // The body is blank, so what counts is which messages come back, not what they say. One
        // step follows each request before the next is sent.
        sendBlank(id);
        robot.step();
        sent.insert(id);
    }
    // A copy taken before the second login, so the traffic of that login does not mix with the
    // answers named in the failures.
    const std::vector<TestServer::Answer> answers = server.answers();
    // Drops what was reported while the requests went out, so that the list holds just what is
    // reported from the login onwards.
    unanswered.clear();
    // What is still kept at a login is what no reply took: its answer was not the one that the client waits for.
    commonData().requestPlayerLogin(player().name, "");
    robot.waitUntil([] { return baseLayer().socket().isConnected(); }).wait(2);
    for (const MessageId id : unanswered) {
        // Requests that this test did not send, such as those of the login itself, are none of its
        // business.
        if (!sent.contains(id)) continue;
        std::string replies;
        for (const auto& [request, answer] : answers) {
            // One id can have several entries, as entering the hub may already have sent it. The
            // replies of all of them are joined into the message.
            if (request != id) continue;
            for (const MessageId reply : answer) replies += " " + nameOf(reply);
        }
        ADD_FAILURE() << nameOf(id) << " was answered with" << (replies.empty() ? " nothing" : replies)
                      << ", which did not take it";
    }
}

/// News of the tower, with what the servers might put in it.
struct TowerNews {
    // The id and the visitor below are what make this struct a message that the test server can
    // push.
    static constexpr MessageId id = Protocol::TOWER_RaidsResponse;
    int32_t floor = 12;
    std::string text = "第十二层";

    // Hands over both members in one call, the number first and the text second; the order is part
    // of the message's layout.
    void fields(auto& io) { io(floor, text); }
};

// Pushes messages with filled and with default fields, so that reading is tried on both, the list
// of prize states included.
TEST_F(WiringJourney, WhatNothingKeepsIsReadWithoutAFault) {
    enterHub(veteran());
    server.push(VOTO_showVotoButtonReponse{.state = 1});
    server.push(VOTO_openVotoStatusResponse{.voteCount = 12, .prizeStates = {1, 0, 2}});
    server.push(VOTO_getVotoAwardResponse{});
    server.push(TowerNews{});
    // Nothing waits after this, so the one step has to be enough for the pushed messages to reach
    // the client.
    robot.step();
    // Proves that the push arrived; without it, a count of no faults could also mean that nothing
    // was read.
    EXPECT_THAT(log.text(), testing::HasSubstr("TOWER_RaidsResponse"));
    // A byte left unread, or one too few, would be a fault.
    EXPECT_EQ(log.takeFaults(""), 0);
}

/// Every place that one area opens and another builds.
using EveryRoute =
    std::tuple<route::Update, route::Login, route::Home, route::Battle, route::StageMap, route::EliteMap,
               route::ActivityMap, route::Arena, route::Recruit, route::FatePalace, route::PeachGarden, route::Guild,
               route::Escort, route::BeastAltarScene, route::RefiningScene, route::GemInlayScene, route::OpenChapter,
               route::CreateRole, route::Tasks, route::DailyTasks, route::Bounties, route::DragonBall, route::RoleInfo,
               route::Enhance, route::GemSynthesis, route::Refining, route::FateBag, route::Formation,
               route::BeastAltar, route::Chat, route::Messages, route::Friends, route::GuildList, route::SkyActivities,
               route::Adventure, route::GemHunt, route::SeizeTreasure, route::Fortune, route::MoneyTree,
               route::Campaigns, route::SevenLogin, route::SignIn, route::OnlineGift, route::Rankings,
               route::MysteryShop, route::VipIntro, route::FirstRecharge, route::SkillBoard, route::OtherPlayer,
               route::OwnGuild, route::GuildDonation, route::VipLevelUp, route::BuyPower>;

// Puts the check into a function of its own so that a failure can name the route's type. The text
// of typeid depends on the compiler and may be mangled.
template <class R>
void expectRegistered() {
    EXPECT_TRUE(shell().routes.has<R>()) << typeid(R).name();
}

TEST_F(WiringJourney, EveryRouteHasAScreen) {
    makeClient();
    // The tuple's values matter only for their types: apply unpacks them and the fold checks one
    // type after another. A route must therefore be default-constructible to stand in the list.
    std::apply([](auto... route) { (expectRegistered<decltype(route)>(), ...); }, EveryRoute{});
    // The fold finds listed routes that have no screen; comparing the sizes finds the reverse, a
    // registered route that nobody listed. A type listed twice would upset the count.
    EXPECT_EQ(shell().routes.registered().size(), std::tuple_size_v<EveryRoute>) << "a route is missing from the list";
}

/// Whether the place that a tap or a link leads to is up, and how to leave it for the hub again.
struct Place {
    // Used in the failure text alone; whether the place is up is decided by the function below.
    std::string name;
    std::function<bool()> isUp;
    // Called only once the place is known to be up, since some of these functions dereference the
    // window.
    std::function<void()> leave;
};

// Makes the table entry for a route from its type, so that the tables need to give no more than a
// label.
template <class R>
Place place(std::string name) {
    // Chosen at compile time, so the window lookup is not instantiated for scene routes. A scene
    // is left by opening the hub in its stead; a window is taken off the scene it lies over.
    if constexpr (SceneRoute<R>) {
        return {std::move(name), [] { return isUp<R>(); }, [] { open(route::Home{}); }};
    } else {
        return {std::move(name), [] { return isUp<R>(); }, [] { shell().routes.findUI<R>()->removeFromParent(); }};
    }
}

// Shares one round trip between the icon table and the link table, so an entry starts from a hub
// that is at rest.
class EntranceJourney : public WiringJourney {
protected:
    /// In steps: the pause before some screens, and the loading screen.
    static constexpr int kPatience = 180;

    /// Takes the way in, waits for the place, and goes back to the hub.
    void expectLeadsTo(const std::string& way, const std::function<void()>& take, const Place& place) {
        take();
        // Looks before each step and gives up after 180 steps, so a way that leads nowhere ends in
        // the expectation below and not in an endless wait.
        for (int step = 0; step < kPatience && !place.isUp(); ++step) robot.step();
        EXPECT_TRUE(place.isUp()) << way << " does not lead to " << place.name;
        robot.wait(0.5);
        // Asked again because the expectation does not stop the test. Leaving a window that never
        // came would dereference null.
        if (place.isUp()) place.leave();
        waitForScene(SCENE_ID_HOME);
        // A modal dialog left from the last place would still lie over the hub when the next entry
        // starts.
        robot.waitUntil([] { return !Dialog::state().modal; });
        robot.wait(4);  // for the toasts to go
    }
};

/// What takes the presses of a function's building or icon on the hub.
QButton& buttonOf(FunctionId id) {
    // The hub must be on screen: its instance is dereferenced without a test.
    HomeLayer& hub = *HomeLayer::inst;
    // The seven-day icon is reached through the top icons and not by its id. It has to be shown
    // already, which the test sees to by setting its flag and refreshing the row.
    if (id == FUNCTION_LIANXUDENGLU) return dynamic_cast<QButton&>(*hub.ticons->sevenDay);
    QWidget* shown = id == FUNCTION_CHAT ? hub.chatIcon.get() : hub.findWidget(id);
    // Ends the test with the id of the missing icon instead of a null dereference.
    if (!shown) throw std::runtime_error("the hub shows no icon " + std::to_string(id));
    // A building is a button; an icon takes its presses on its face.
    auto* icon = dynamic_cast<QHomeIcon*>(shown);
    // A widget that is neither an icon nor a button makes the reference cast throw, which fails
    // the test too.
    return icon ? *icon->button : dynamic_cast<QButton&>(*shown);
}

TEST_F(EntranceJourney, EveryIconOfTheHubOpensItsPlace) {
    using namespace route;
    // Two ids expect the same window, the workshop. For them the check sees that the window is up,
    // not which panel it shows.
    const std::map<FunctionId, Place> expected = {
        {FUNCTION_XIAJIE, place<StageMap>("stage map")},
        {FUNCTION_DOUSHENDIAN, place<Arena>("arena")},
        {FUNCTION_TIANBANG, place<Rankings>("rankings")},
        {FUNCTION_MYSTERY_SHOP, place<MysteryShop>("mystery shop")},
        {FUNCTION_ZHENXING, place<Formation>("formation")},
        {FUNCTION_XIANQI, place<FateBag>("fate bag")},
        {FUNCTION_QIANGHUA, place<Enhance>("workshop")},
        {FUNCTION_RENWU, place<RoleInfo>("role panel")},
        {FUNCTION_SHILIAN, place<EliteMap>("elite map")},
        {FUNCTION_YAOQIANSHU, place<MoneyTree>("money tree")},
        {FUNCTION_LONGZHU, place<DragonBall>("dragon ball")},
        {FUNCTION_FENGSHENDIAN, place<Recruit>("recruitment")},
        {FUNCTION_XUANXIUGONG, place<FatePalace>("fate palace")},
        {FUNCTION_PANTAOYUAN, place<PeachGarden>("peach garden")},
        {FUNCTION_BANGHUI, place<GuildList>("guild list")},
        {FUNCTION_HAOYOU, place<Friends>("friends")},
        {FUNCTION_YUANSHENLIANHUA, place<Refining>("refining")},
        {FUNCTION_BAOSHIXIANGQIAN, place<Enhance>("gem inlay")},
        {FUNCTION_JINGCAIHUODONG, place<Campaigns>("events")},
        {FUNCTION_FIRSTCHONGZHI, place<FirstRecharge>("first recharge")},
        {FUNCTION_TIANJIEHUODONG, place<SkyActivities>("sky activities")},
        {FUNCTION_LIANXUDENGLU, place<SevenLogin>("seven-day login")},
        {FUNCTION_MEIRIQIANDAO, place<SignIn>("sign-in")},
        {FUNCTION_ZAIXIANJIANGLI, place<OnlineGift>("online gift")},
        {FUNCTION_TASK, place<Tasks>("quests")},
        {FUNCTION_DAILYTASK, place<DailyTasks>("daily tasks")},
        {FUNCTION_XUANSHANG, place<Bounties>("bounties")},
        {FUNCTION_MESSAGE, place<Messages>("messages")},
        {FUNCTION_CHAT, place<Chat>("chat")},
        {FUNCTION_VIPGIFT, place<VipIntro>("VIP pages")},
    };
    // Chat is added by hand, just as its button is taken from a member of its own.
    std::vector<FunctionId> icons{FUNCTION_CHAT};
    // The arrays are wrapped in spans because their types may differ in length, while the braces
    // need a single element type.
    for (const auto& row : {std::span<const HubIcon>(kBuildings), std::span<const HubIcon>(kBottomIcons),
                            std::span<const HubIcon>(kTopIcons), std::span<const HubIcon>(kLeftIcons),
                            std::span<const HubIcon>(kRightIcons)}) {
        for (const HubIcon& icon : row) icons.push_back(icon.id);
    }

    enterHub(veteran());
    // What the top row needs to show all its icons.
    badges().chargeStateForHome = true;
    badges().onlineGiftDueMs = 1;
    badges().onlineGiftPrizes = 1;
    badges().curVipGiftState = 2;
    badges().sevenDayDue = true;
    player().offlineExpTime = 24 * 60;
    // The flags were written straight into the client's data, so the row is refreshed by hand
    // before its icons are looked up.
    HomeLayer::inst->refreshTopIcons();
    for (const FunctionId id : icons) {
        // Stops at an icon without an entry, as the lookup further down would throw on it.
        ASSERT_TRUE(expected.contains(id)) << "the hub's icon " << int(id) << " leads nowhere in this table";
        // Calls the button's handler directly, so its position on screen plays no part. The button
        // is looked up at the press, so it belongs to the hub that is up at that moment.
        const auto press = [id] { buttonOf(id).onClicked(); };
        expectLeadsTo("icon " + std::to_string(id), press, expected.at(id));
    }
}

TEST_F(EntranceJourney, EveryLinkLeadsToItsPlace) {
    using namespace route;
    const Place workshop = place<Enhance>("workshop");
    const Place escort = place<Escort>("escort");
    // Written out by hand, as it is recognised by its instance and not through a route.
    const Place donation{"guild donation", [] { return bool(GuildDonate::inst); },
                         [] { GuildDonate::inst->removeFromParent(); }};
    // This one is a confirm dialog, so leaving means to cancel it. It captures the fixture for its
    // robot and must not outlive the test.
    const Place buyingStamina{"stamina purchase", [] { return Dialog::isConfirmUp(); },
                              [this] { robot.tap(strings::sys_cancel); }};
    // The first number is what a link carries. Several numbers may share a place, as 2 and 3 do
    // with the rankings.
    const std::vector<std::pair<int, Place>> links = {
        {0, place<StageMap>("stage map")},
        {1, place<Arena>("arena")},
        {2, place<Rankings>("rankings")},
        {3, place<Rankings>("rankings")},
        {5, workshop},
        {6, workshop},
        {8, place<EliteMap>("elite map")},
        {9, place<MoneyTree>("money tree")},
        {10, place<SevenLogin>("seven-day login")},
        {12, place<FatePalace>("fate palace")},
        {13, place<PeachGarden>("peach garden")},
        {14, donation},
        {15, place<Friends>("friends")},
        {21, place<Refining>("refining")},
        {41, buyingStamina},
        {42, escort},
        {43, place<Recruit>("recruitment")},
        {44, place<Fortune>("fortune sticks")},
        {45, escort},
    };

    enterHub(veteran());
    // Membership has two sides on the server: the guild's list of members and the role's own
    // record. Both are set, so that they agree on guild 901.
    onServer([](server::Call& call) {
        server::GuildRecord guild{.id = 901, .name = "落霞庄", .level = 3};
        guild.members.push_back({.id = call.roleId(), .post = "帮主"});
        // Stores a copy, so the member has to be added before this line; the local record still
        // supplies the id on the next.
        server::guilds(call.server).list.push_back(guild);
        call.server.store.role<server::Membership>(call.roleId()).guildId = guild.id;
    });
    // The server's store was changed directly, so the client's own field is set to the same id by
    // hand.
    player().guildId = 901;
    for (const auto& [link, leadsTo] : links) {
        const auto follow = [link] { JumpInterface::getFunc(link); };
        expectLeadsTo("link " + std::to_string(link), follow, leadsTo);
    }
}

}  // namespace
}  // namespace velmoran
