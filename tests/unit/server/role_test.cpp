/*
 * Plays the server's role code against the real client model and checks that both hold the same
 * state. A test changes the role inside a call, the fixture feeds the messages sent to the peer
 * into the model, and then wallet, team, allowances and bags are compared. This happens after each
 * login and each act(), so a change that the server fails to announce fails the test that made it.
 * The last test needs no server and looks at how a prize is shown.
 */
#include <gmock/gmock.h>

#include "core/runtime.h"
#include "model/gain_push.h"
#include "model/game_function.h"
#include "model/item_download.h"
#include "model/player.h"
#include "model/player_sync.h"
#include "model/vip_tables.h"
#include "protocol/game_login.h"
#include "server/role/gains.h"
#include "server/role/outfit.h"
#include "server/role/player_login.h"
#include "server/role/privileges.h"
#include "server/role/progress.h"
#include "server/role/records.h"
#include "server/role/roster.h"
#include "server/role/strength.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kOre = 301;
constexpr int32_t kSword = 47;
constexpr int32_t kGem = 642;
constexpr int32_t kBell = 3003;
constexpr int32_t kDiaochan = 169;
constexpr Seconds kDay = 24 * 60 * 60;

// The fold over || stops at the first message type whose id matches. The comma expression drops
// what apply() gives back and yields true, so the result tells whether a type matched; a segment
// of another kind is passed over and gives false.
template <class... Messages>
bool applyOneOf(const Segment& segment) {
    return ((segment.getId() == Messages::id && ((void)apply(decode<Messages>(segment).value()), true)) || ...);
}

// Both sides are compared as encoded bytes and in sequence, so two bags with the same items in a
// different order count as different. held is a range of pointers, while owned first goes through
// recordsOf().
void expectSame(const auto& held, const auto& owned) {
    std::vector<Bytes> onClient;
    onClient.reserve(held.size());
    std::vector<Bytes> onServer;
    for (const auto& record : held) onClient.push_back(encode(*record));
    for (const auto& record : recordsOf(owned)) onServer.push_back(encode(record));
    EXPECT_EQ(onClient, onServer);
}

/// The server's role, and the client's model fed with all that the server sends.
class RoleOnBothEnds : public testing::Test {
protected:
    // Must run before give(), charge() or act(), because readInbox() reads through role, which is
    // null until here.
    void enter(const RoleBuilder& builder) {
        role = &logIn(server, peer->connection(), builder);
        requestLogin();
    }

    void requestLogin() {
        peer->send(USER_PlayerLoginRequest{});
        readInbox();
    }

    // The inbox is emptied before the work and not after it, so a test can still look at exactly
    // the messages that its last act() caused.
    void act(const std::function<void(Call&)>& work) {
        peer->inbox.clear();
        actAs(server, peer->connection(), work);
        readInbox();
    }

    void give(const Prize& prize) {
        act([&](Call& call) { grant(call, prize); });
    }

    /// The refusal, if there is one.
    std::optional<std::string> charge(const Cost& cost, const Prize& prize = {}) {
        // The result is ignored on purpose: the refusal is taken from what the peer received,
        // which is what a client would see.
        act([&](Call& call) { std::ignore = payOrRefuse(call, cost, prize); });
        return peer->refusal();
    }

    // Messages are applied in the order of their arrival, as a later one may build on an earlier
    // one. The login reply is handled apart because its apply() also takes the segment.
    void readInbox() {
        for (const Segment& segment : peer->inbox) {
            if (segment.getId() == USER_PlayerLoginResponse::id) {
                apply(decode<USER_PlayerLoginResponse>(segment).value(), segment);
            }
            applyOneOf<USER_GetItem, USER_UnitPropertyInfo, USER_SyncPlayerVIPLevelInfo, USER_SyncCardInfo,
                       USER_SyncStatusOfAll, USER_CompanionRecuritResponse, BATTLE_SendUnlockFunction,
                       HUNTFATE_SyncFateBag, GEM_SyncBackpack, GEM_SyncEquimentSynth>(segment);
        }
        expectSameWallet();
        expectSameTeam();
        expectSameAllowances();
        expectSame(player().itemBag, role->bag);
        expectSame(player().bank, role->bank);
        expectSame(player().gemstoneBag, role->gems);
        expectSame(player().fateInBag, role->fateBag);
    }

    // The two lists are matched by position, so a new currency has to be added at the same place
    // in both.
    void expectSameWallet() const {
        const Player& self = player();
        EXPECT_THAT(
            (std::vector<int64_t>{self.money, self.currency, self.physicalPower, self.credit, self.centsFragment,
                                  self.specialCentsCount, self.deityBeastResCount, self.guildDonate}),
            ElementsAre(role->copper, role->premium, role->stamina, role->prestige, role->fragments, role->essence,
                        role->beastSouls, role->contribution));
        for (int color = 0; color < 4; ++color) EXPECT_EQ(self.jadeCount(JadeColor(color)), role->jade.at(color));
        EXPECT_EQ(self.exp, role->exp);
        EXPECT_EQ(self.totalCharge, role->totalCharge);
        EXPECT_EQ(self.vipLevel, role->vipLevel());
    }

    void expectSameTeam() const {
        // The client keeps the leader apart from its pets while the server's team includes him,
        // hence the one more. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(player().pets.size() + 1, role->team.size());
        for (const Unit& unit : role->team) {
            const AbstractUnit* held = player().findRole(unit.id);
            ASSERT_TRUE(held);
            // levelOf() is compared and not unit.level, which is 0 for a companion that levels
            // with the team.
            EXPECT_EQ(held->level, role->levelOf(unit));
            EXPECT_EQ(held->levelUpExp, gameData().level(role->levelOf(unit)).exp);
            EXPECT_EQ(held->getAttribute(ATTR_FIGHTPOWER), fightPowerOf(attributesOf(*role, unit)));
        }
        EXPECT_EQ(player().formationSlots, loginReply(*role).stats.formationSlots);
        EXPECT_EQ(encode(GEM_SyncEquimentSynth{player().stonesync}),
                  encode(GEM_SyncEquimentSynth{socketStates(*role)}));
    }

    // Walks all rows of the table, so a function that is open on one side alone is found even if
    // no test names it. The title or id is printed with a failure.
    void expectSameAllowances() const {
        for (const FunctionRow& row : gameData().functions) {
            EXPECT_EQ(gameFunction().isFunctionOpened(row.id), role->hasOpened(row.id)) << row.title;
        }
        for (const VIPInfo& counter : vipCounters(*role)) {
            EXPECT_EQ(encode(vipTables().countersOf(counter.id)), encode(counter)) << counter.id;
        }
    }

    LogWatch log;
    // Has to stand before run, which takes its client folder from server.dataFolder(), and before
    // peer, which server hands out.
    TestServer server;
    Runtime run{bundledFolder("package"), server.dataFolder() / "client"};
    Model model;
    Peer* peer = &server.addPeer();
    Role* role = nullptr;
};

TEST_F(RoleOnBothEnds, ANewRoleStartsAtTheBeginning) {
    enter(newRole().withJob(3, kFemale));
    EXPECT_EQ(player().name, "云小侠");
    EXPECT_EQ(player().jobTitle, "天师");
    EXPECT_EQ(player().level, 1);
    EXPECT_TRUE(gameFunction().isFunctionOpened(FUNCTION_XIAJIE));
    EXPECT_FALSE(gameFunction().isFunctionOpened(FUNCTION_DOUSHENDIAN));
    EXPECT_EQ(gameFunction().getOpenConditionString(FUNCTION_DOUSHENDIAN), "12级开放斗神殿，加油升级吧");
    // With nothing won yet the first stage is shown and the second is not.
    EXPECT_TRUE(player().stageInfo.findInstance(packProgress(1, 1, 1))->isShow);
    EXPECT_FALSE(player().stageInfo.findInstance(packProgress(1, 2, 1))->isShow);
    // The pairs sit on both sides of a step: the limit rises from 150 to 200 between 19 and 20,
    // and the cost from 5 to 10 between 5 and 6.
    EXPECT_EQ(player().getCurLevelPhysicalUpperLimit(19), 150);
    EXPECT_EQ(player().getCurLevelPhysicalUpperLimit(20), 200);
    EXPECT_EQ(vipTables().getVipCost(VIP_ID_MONEYTREE, 5), 5);
    EXPECT_EQ(vipTables().getVipCost(VIP_ID_MONEYTREE, 6), 10);
    EXPECT_EQ(vipTables().getNextVipInfo(VIP_ID_PHYSICAL_POWER_BUY)->freeCount, 1);
}

TEST_F(RoleOnBothEnds, AVeteranHasEverythingOpenAndOutlastsARestart) {
    EXPECT_TRUE(hasWon(makeRole(gameData().veteran), packProgress(6, 8, 3))) << "the whole story";
    // With eight stages to a chapter, 42 passed stages are five chapters (40) and two stages of
    // the sixth. The extra win is the first fight of 6-3, so the next fight expected below is
    // 6-3-2.
    enter(veteran().withStagesPassed(42).with([](Role& made) { ++made.fightsWon[0]; }));
    EXPECT_EQ(std::tuple(player().level, player().vipLevel, player().getPetNum(), player().onBattleCount()),
              std::tuple(60, 6, 5, 4));
    for (const FunctionRow& row : gameData().functions) EXPECT_TRUE(role->hasOpened(row.id));
    EXPECT_TRUE(player().items[1]->sockets[0].hasGem());
    EXPECT_TRUE(player().items[1]->canUpdate());
    EXPECT_EQ(player().equipFates.size(), 3);
    EXPECT_THAT(role->waitingItems, IsEmpty());

    EXPECT_EQ(nextFight(*role, StageType::TYPE_COMMON), packProgress(6, 3, 2));
    // One fight well behind, the last one won and the first one not won: the client has to draw
    // the line at the same place as the server.
    for (const PackedProgress fight : {packProgress(5, 8, 3), packProgress(6, 3, 1), packProgress(6, 3, 2)}) {
        EXPECT_EQ(player().isStagePassed(fight), hasWon(*role, fight)) << fight;
    }
    EXPECT_EQ(player().eliteStageInfo.getCurrentStageIndex(), 2);

    // Uses up one turn of a privilege first, so that the reply compared over the restart also
    // carries a counter that has been used.
    EXPECT_FALSE(charge({.use = VIP_ID_MONEYTREE}));
    const Bytes saved = encode(loginReply(*role));
    // A copy, taken before the restart. The role is then looked up afresh by account and server,
    // not through the pointer that enter() stored.
    const LoginState login = peer->connection().login;
    server.restart();
    EXPECT_EQ(encode(loginReply(*findRoleAt(*server, {login.accountId, login.serverId}))), saved);
}

TEST_F(RoleOnBothEnds, AnAccountGetsOnlyItsOwnRole) {
    enter(veteran());
    Peer& stranger = server.addPeer();
    stranger.connection().login = {.accountId = 7, .serverId = kTestServerId};
    // Knowing the name of a role is not enough: account 7 has none yet, so the veteran's name is
    // answered as if it did not exist.
    EXPECT_EQ(stranger.send(USER_PlayerLoginRequest{role->name}).refusal(), "角色不存在");

    const int32_t own = createRole(*server, {7, kTestServerId}, {"路人甲", 2, kFemale}).id;
    // The same request with the same foreign name now brings the account's own role, so the login
    // decides and not the name.
    EXPECT_EQ(stranger.send(USER_PlayerLoginRequest{role->name}).received<USER_PlayerLoginResponse>()->unit.profile.id,
              own);
    EXPECT_EQ(stranger.connection().login.roleId, own);
}

TEST_F(RoleOnBothEnds, GainsAndCostsOfEveryKindReachTheClient) {
    enter(newRole().withEmptyBags().withCopper(0).withStamina(0));
    // The copper is more than 32 bits can hold, so an amount cut short on the way would show.
    give({.copper = 5'000'000'000,
          .premium = 1,
          .stamina = 2,
          .prestige = 3,
          .fragments = 4,
          .essence = 5,
          .beastSouls = 6,
          .contribution = 7,
          .jade = {8, 9, 10, 11},
          .items = {{kOre, 150}, {kSword, 2}, {kGem, 5}},
          .fates = {kBell},
          .companions = {kDiaochan}});
    EXPECT_EQ(player().money, 5'000'000'000);
    // A stack of ore ends at 99, so 150 take two places (99 and 51), and the two swords take one
    // each. The gems are not among the four, as they go to the gem bag.
    EXPECT_EQ(player().itemBag.size(), 4);

    // Takes the whole stack of gems and gives a gem of another kind in the same call, so the gem
    // bag loses one record and gains another at once.
    EXPECT_FALSE(charge({.copper = 1, .jade = jadeTokens(JadeColor::Blue, 9), .items = {{kOre, 100}, {kGem, 5}}},
                        {.items = {{kGem + 1}}}));
    // Cost and prize have to arrive together in a single item message, not one after the other.
    EXPECT_EQ(std::ranges::count(peer->inbox, USER_GetItem::id, &Segment::getId), 1);
    EXPECT_EQ(player().findAllItemCount(kOre), 50);
    // The five gems were spent to the last, so these two have to start a new stack on both ends.
    give({.items = {{kGem, 2}}});

    // splice() moves the first item from the bag to the bank without making a new one.
    // changeRole() has to find and send the difference in both.
    act([](Call& call) { changeRole(call, [](Role& it) { it.bank.splice(it.bank.end(), it.bag, it.bag.begin()); }); });
    EXPECT_EQ(player().bank.size(), 1);
    give({.charge = 300});
    EXPECT_EQ(player().vipLevel, 2);
    // A full login has to lead to the same state that the single pushes have built up.
    requestLogin();
}

TEST_F(RoleOnBothEnds, ExperienceRaisesTheTeamAndOpensFunctionsAndSlots) {
    enter(newRole().withLevel(9).withStamina(0).withCompanions({kDiaochan}));
    // Exactly what levels 9 and 10 ask for, so the role ends at 11 with nothing left over. Its
    // stamina was 0, so the 20 seen below come from the two levels gained.
    give({.exp = gameData().level(9).exp + gameData().level(10).exp});
    EXPECT_EQ(std::tuple(player().level, player().exp, player().physicalPower), std::tuple(11, 0, 20));
    EXPECT_THAT(peer->received<BATTLE_SendUnlockFunction>()->functionIds,
                ElementsAre(FUNCTION_QIANGHUA, FUNCTION_CHAT, FUNCTION_HAOYOU));
    // The first slot is now open but holds nobody, as a new slot does not fill itself.
    EXPECT_EQ(player().formationSlots[0], kSlotEmpty);

    // Far more than all levels need: the rise has to stop at the highest one.
    give({.exp = 1'000'000'000});
    EXPECT_EQ(player().level, gameData().maxLevel());
}

TEST_F(RoleOnBothEnds, ACompanionWhoTrailsTheTeamLearnsAlongsideUntilItKeepsPace) {
    constexpr int32_t kZhangFei = 62;
    // Experience starts at zero so that the sums below come out exactly.
    enter(veteran().with([](Role& made) { made.exp = 0; }));
    EXPECT_EQ(player().getPet(kZhangFei)->level, 45);
    // Enough for a companion at 45 to reach 46, but too little to move the leader from 60.
    give({.exp = gameData().level(45).exp});
    EXPECT_EQ(std::tuple(player().level, player().getPet(kZhangFei)->level), std::tuple(60, 46));

    give({.exp = 1'000'000'000});
    EXPECT_EQ(player().getPet(kZhangFei)->level, player().level);
    // A stored level of 0 marks a companion that follows the team. levelOf() then gives it the
    // level of the team, which is why the client sees the leader's level one line above.
    EXPECT_EQ(role->findUnit(kZhangFei)->level, 0) << "level with the team, it keeps its pace";
}

TEST_F(RoleOnBothEnds, WhatIsTakenOffNoLongerCounts) {
    // The added fate gives the leader something to lose, and clearing the list takes off his other
    // fates with it.
    enter(veteran().with([](Role& made) { made.team.front().fates[4] = made.makeFate(3009); }));
    const double before = player().getFightPower();
    act([](Call& call) { changeRole(call, [](Role& it) { it.team.front().fates.clear(); }); });
    EXPECT_LT(player().getFightPower(), before);
    // An attribute that has lost its last source must go back to zero on the client, not keep the
    // value it was last sent.
    EXPECT_EQ(player().getAttribute(ATTR_FATEEXP), 0);
}

TEST_F(RoleOnBothEnds, ACostThatCannotBePaidChangesNothing) {
    enter(newRole().withCopper(100).withPremium(1).withItem(kOre, 3));
    const Bytes before = encode(loginReply(*role));
    // The less plain cases: a negative price is refused although the purse covers it, as it would
    // otherwise pay out. Copper that suffices must stay untouched when the jade beside it is
    // missing. Two entries of 2 ore each fit into the 3 held, but together they ask for 4. An
    // unknown item is refused even at a count of 0, with a general text since it has no name to
    // show.
    const std::vector<std::pair<Cost, std::string>> cases{
        {{.copper = 101}, "铜钱不足"},
        {{.copper = -1}, "铜钱不足"},
        {{.copper = 100, .jade = jadeTokens(JadeColor::Orange, 1)}, "橙色玉牌不足"},
        {{.copper = 100, .items = {{kOre, 2}, {kOre, 2}}}, "铁矿不足"},
        {{.items = {{kOre, -1}}}, "铁矿不足"},
        {{.items = {{123456, 0}}}, "物品不足"},
        {{.use = VIP_ID_MONEYTREE}, "天币不足"},
        {{.use = VIP_ID_FILL_SIGN}, "今日次数已用完"},
    };
    for (const auto& [cost, refusal] : cases) {
        // The prize shows that a refused cost gives nothing either; one point of experience would
        // change the final comparison.
        EXPECT_EQ(charge(cost, {.exp = 1}), refusal);
        // The refusal is the sole message, so no push may have gone out for a part already paid.
        EXPECT_EQ(peer->inbox.size(), 1);
    }
    // Here the cost can be paid and the prize is what fails, by an item that does not exist. The
    // 100 copper must not be gone afterwards, which the next line checks.
    EXPECT_THROW(charge({.copper = 100}, {.items = {{123456}}}), std::out_of_range);
    EXPECT_EQ(encode(loginReply(*role)), before);
}

TEST_F(RoleOnBothEnds, APrivilegeIsFreeThenPaidThenSpentUntilTheNextDay) {
    enter(newRole().withPremium(100));
    // The first use is free and leaves 100, the next two cost 20 each. The fourth is refused with
    // 60 still in the purse, so it is the count that ran out and not the money.
    for (const int left : {100, 80, 60}) {
        EXPECT_FALSE(charge({.use = VIP_ID_PHYSICAL_POWER_BUY}));
        EXPECT_EQ(player().currency, left);
    }
    EXPECT_EQ(charge({.use = VIP_ID_PHYSICAL_POWER_BUY}), "今日次数已用完");

    server.clock.advance(kDay);
    // Merely asking for the role in a call is enough to start its new day and send the fresh
    // counters.
    act([](Call& call) { roleOf(call); });
    EXPECT_EQ(vipTables().countersOf(VIP_ID_PHYSICAL_POWER_BUY).freeCount, 1);
}

TEST_F(RoleOnBothEnds, APrizeWithoutRoomArrivesWhenThereIsSome) {
    enter(newRole().withEmptyBags().withBagSize(1).withItem(kOre, 98).withItem(kGem, 99));
    // The only place holds 98 ore. One more fills the stack to 99, a second one would need another
    // place.
    EXPECT_TRUE(hasRoomFor(*role, {.items = {{kOre}}}));
    EXPECT_FALSE(hasRoomFor(*role, {.items = {{kOre, 2}}}));

    // Nothing of this fits in full: the ore holds the only place, the gem stack is at 99, and the
    // fate bag takes ten of the eleven.
    give({.items = {{kSword}, {kGem, 2}}, .fates = std::vector(11, kBell)});
    EXPECT_EQ(player().findAllItemCount(kSword), 0);
    // Paying all the ore frees the place for the sword, and the gems make room for the two that
    // waited: 99 - 5 + 2 = 96.
    EXPECT_FALSE(charge({.items = {{kOre, 98}, {kGem, 5}}}));
    EXPECT_EQ(player().findAllItemCount(kSword), 1);
    EXPECT_EQ(player().findStoneItemId(kGem)->count, 96);

    // The ten delivered fates go, and the eleventh moves up by itself.
    act([](Call& call) { changeRole(call, [](Role& it) { it.fateBag.clear(); }); });
    EXPECT_EQ(player().fateInBag.size(), 1);
}

TEST_F(RoleOnBothEnds, FeaturesAddToTheLoginAndHearOfChanges) {
    std::vector<int32_t> levels;
    // Hooks have to be in place before enter(), because this one changes the login reply that
    // enter() asks for.
    server->hooks.on<USER_PlayerLoginResponse>([](Call&, auto& login) { login.stats.arenaRank = 17; });
    server->hooks.on<USER_SyncStatusOfAll>([](Call&, auto& push) { push.states.push_back({FUNCTION_XIAJIE, 1}); });
    // Each change overwrites levels, so what is checked in the end is the step from 1 to 2 made by
    // the last give().
    server->hooks.on<RoleChanged>([&](Call&, auto& change) { levels = {change.before.level, change.after.level}; });
    enter(newRole());
    give({.exp = 100});
    EXPECT_EQ(player().arenaRank, 17);
    EXPECT_EQ(gameFunction().getBuildState(FUNCTION_XIAJIE), 1);
    EXPECT_THAT(levels, ElementsAre(1, 2));
}

TEST_F(RoleOnBothEnds, LinksAndTagsAreDescribedOnlyWhenTheyNameSomething) {
    enter(newRole());
    const Role& bot = bots().front();
    const Item& weapon = bot.team.front().equipment[1].value();
    // value() throws if no reply comes, so a link that names nothing must still be answered, with
    // the field left empty and not with a refusal.
    const auto link = [&](int32_t owner, ChatLinkKind kind, int32_t id) {
        return peer->send(GAMEITEM_ItemBytesRequest{owner, kind, id}).received<GAMEITEM_ItemBytesResponse>().value();
    };
    const auto tag = [&](TagKind kind, int32_t id) {
        return peer->send(GAMEITEM_ItemBytesGenRequest{kind, id}).received<GAMEITEM_ItemBytesGenResponse>().value();
    };

    EXPECT_EQ(link(bot.id, ChatLinkKind::Item, weapon.id).item.value().level, weapon.level);
    EXPECT_TRUE(link(bot.id, ChatLinkKind::Fate, bot.team.front().fates.at(1).id).fate);
    // An existing id of the wrong kind and, below, an owner who does not exist both have to come
    // back empty.
    EXPECT_FALSE(link(bot.id, ChatLinkKind::Fate, weapon.id).fate);
    EXPECT_FALSE(link(4242, ChatLinkKind::Item, weapon.id).item);

    apply(tag(TagKind::Fate, kBell));
    EXPECT_EQ(itemDownloadIos().getFate(kBell)->name, "铜铃");
    EXPECT_EQ(tag(TagKind::Item, kOre).detail.value().item.name, "铁矿");
    EXPECT_FALSE(tag(TagKind::Item, 123456).detail);
}

TEST(ShownPrize, ACurrencyReadsBackAsItsAmount) {
    // The currencies come before the items, and the amount must be read through getGameItemCount()
    // for all of them alike.
    const auto records = showItems({.copper = 30000, .exp = 500, .items = {{kOre, 3}}});
    ASSERT_EQ(records.size(), 3);
    EXPECT_THAT(
        (std::array{records[0].getGameItemCount(), records[1].getGameItemCount(), records[2].getGameItemCount()}),
        ElementsAre(30000, 500, 3));
}

}  // namespace
}  // namespace velmoran::server
