/*
 * Builds one complete login reply from hex text, decodes it, applies it to an empty model and
 * checks where its values end up: in the player, the companion, the friends and the shared tables.
 * The text is nested, with small records set into kPlayerBlob and that into kLogin as a blob with
 * its length in front. Many numbers simply count upwards, so a field read from its neighbour's
 * place shows up as a wrong value. Later tests cut the reply short, apply it twice, or change the
 * role, the server or the server time before logging in.
 */
#include "model/badges.h"
#include "model/common_data.h"
#include "model/friends.h"
#include "model/game_function.h"
#include "model/global_var.h"
#include "model/growth_tables.h"
#include "model/player_sync.h"
#include "model/vip_tables.h"
#include "protocol/player_login.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using testing::FieldsAre;
using testing::Pair;

// The id is written as eight hex digits, so herb(100) starts with 00000064. Text stands in quotes
// behind its two-byte length, which has to be changed along with the text.
std::string herb(int id) {
    return fmt::format(" {:08x} 01 0004'herb' 02 00 0000 0000 0000 00 00000000 63 00 0000 0000 00000000 0000012d "
                       "ffffffff ffffffff ff ",
                       id);
}

// Apart from the id, the values rise from 2 to 12 in field order, with one attribute (04, value 6)
// in the middle. The FieldsAre check on equipFates repeats this order, so the two change together.
std::string fate(int id) {
    return fmt::format(
        " {:08x} 00000002 0004'bell' 03 00000004 00000005 01 04 00000006 0001'c' 00000007 00000008 00000009 0000000a"
        " 0000000b 0c ",
        id);
}

// Each row carries the same name, Mei, so rows differ only by id and state byte.
std::string friendRow(int id, int powerState) {
    return fmt::format(
        " {:08x} 00000001 0003'Mei' 00000002 00000003 0001'g' 04 05 06 01 00000007 00000008 0001'j' 09 {:02x} 0a 0b ",
        id, powerState);
}

// The id a9 is 169, which the formation in kPlayerBlob and several tests refer to. The only
// attribute is 1e with value 8, read back as the level, and the last three bytes are a count of 2
// and the beast levels 9 and 10.
const std::string kPet =
    "000000a9 0004'Chan' 00000001 00000002 00000003 0000000000000004 0000000000000005 0001's' 0001'd'"
    "00000006 0001't' 07 0001'g' 0001'j'  01 1e 00000008  00 00 00 00 00 00  00  02 09 0a";

// The condition holds the packed progress 00010203, then the goal 3 and the count 2, which
// getDesc() shows as "Hunt [2/3]". Three bonuses follow as pairs of kind and amount: kind 0 gives
// 16 experience and kind 1 gives 32 money.
const std::string kTask = "00000005 01 00000002 03 0001't' 0001'd' 0001'h' ffff 01"
                          "01 00000006 02 01 00 00010203 0001'm' 0004'Hunt' 00000003 00000002"
                          "03 00 00000010 01 00000020 03 00000040";

// Each table is a count, then a key with its own row count. The second one reads: one beast,
// number 2, with one row of attribute 04, value 5 and the two-element list 6, 7.
const std::string kBeasts =
    "01 04 00000064  01 02 01 04 00000005 02 00000006 00000007  01 02 01 00000001 00000002 00000003 00000004";

// Counts stand directly before their rows, so adding a herb, fate or friend means raising the
// number in front of it. The six slot flags after the bag are 00, 01 with herb(101), 00, 00, 00
// and 02; the last one must read as an empty slot too. The worn fates list two slots, of which
// slot 1 is empty and slot 3 holds fate 200.
const std::string kPlayerBlob =
    "01 0000000100000000 00000003 00000004 00000005 0006 0007"                   // sex to bagAllSize
    "00000008 00000009 0000000a 0000000b 0000000c 0000000d"                      // arena, stamina
    "000000000000000e 000000000000000f 00000010 00000011 00000012"               // experience, prestige
    "0000000000000013 0000000000000014 02"                                       // premium currency, VIP
    "0005'slash' 0004'cuts' 00000003 0004'mage' 04  02 1e 00000015 01 00000064"  // skill, job, attributes
    "01" +
    kPet + "00000016" +
    "fffffffd 000000a9 fffffffe ffffffff ffffffff ffffffff ffffffff ffffffff ffffffff"
    "00000001 00000002 00000003 0000001e 0000001f 00000020 00000021 00000022 00000023"
    "17 18 01" +
    herb(100) + "00 01" + herb(101) + "00 00 00 02" +  // bag, slots
    "0001" + inBlob(kTask) + "02 01 00 03 01" + fate(200) + "00000001" + fate(201) + "00000001" + fate(202) +
    "01 00000019 001a 0000018f00000000 7f 0001'x' 0005'hello'"  // EQMAX to the notice
    "0000001b 0005'Cloud' 0005'elder' 001c 001d 1e 1f 01" +
    herb(102) + "00000020 02 03 04" + inBlob(kBeasts) + "21" + "00000002" + friendRow(1, 2) + friendRow(2, 0) +
    "00000001" + friendRow(3, 0) + "00000001" + friendRow(4, 0) +
    "00000022 00000023 00000024 00000025 00000026"
    "0001 00000002 00000001 00000002 00000003 00000004 00000005 00000006"  // the gem table
    "00000027 01" +
    herb(103) + "0001 ffffffff 00000065 0001 01 00" + "02 0000000a 00000014 00000028 0000000000000029 0001'a' 0001'b'";

const std::string kFunction =
    "0e 0005'Guild' 0001'a' 0001'b' 0001'c' 0001'd' 0001'e' 00000001 00000002 03 04 0005'later'";

// Unlike the other texts, the player's name has a four-byte length. Progress is packed into one
// number, 00010301 being chapter 1, stage 3, fight 1. inBlob() works out the lengths of the nested
// parts, so these may grow without a change here.
const std::string kLogin = "0000002a 00000003'Lin' 00000001 00000002 0003 0004"
                           "00010201 00010301 0001 0001 00010101"  // common stages
                           "ffffffff 0000" +                       // elite stages
                           inBlob("00000001" + inBlob(kFunction)) +
                           inBlob("00 06") + inBlob("01 00000003 0000000000000050 0004'more'") +
                           inBlob("00000001 00000004 01 00000001 02 0000001e 00000001 02 0000000a") +
                           inBlob("00000001 00000001 00000002 00000003 00000004") + inBlob("00000001 01 3fc00000") +
                           inBlob(kPlayerBlob) + "ffffffff 0001 0003 0000000f" +
                           inBlob("0001 00000005 0001 00000001 00000003 0001'c' 0000000a 00000007") + "0009" +
                           inBlob("01 00000001 ffffffff 00000078") + "0001 00000000";

class PlayerLogin : public ModelTest {
protected:
    // The package starts out empty, so the stage maps are written before a test can log in. The
    // same chapter of four stages with three fights each serves all three types, which gives the
    // progress checks a stage 4 that exists but is not yet shown.
    PlayerLogin() {
        ChapterRecord chapter{.profile = {.stageId = 1}};
        for (const int id : {1, 2, 3, 4})
            chapter.stages.push_back({.profile = {.itemId = id}, .fights = {{1}, {2}, {3}}});
        const Bytes file = encode(StageMapFile{.chapters = {chapter}});
        for (const auto type : {StageType::TYPE_COMMON, StageType::TYPE_ELITE, StageType::TYPE_ACTIVITY}) {
            EXPECT_TRUE(writeFileAtomically(package / stageMapPath(type), std::string(file.begin(), file.end())));
        }
    }

    // The server's id comes from the segment and not from the reply, so a test can move the same
    // role to another server by the argument alone.
    void logIn(int32_t serverId = 7) {
        Segment segment;
        segment.setSrcId(serverId);
        apply(reply, segment);
    }

    // Each test gets its own fixture and so a newly decoded reply, whose fields it may change
    // before calling logIn().
    USER_PlayerLoginResponse reply = decode<USER_PlayerLoginResponse>(hex(kLogin), "login").value();
};

TEST_F(PlayerLogin, EveryFigureOfThePlayerComesFromItsPlace) {
    logIn();

    const Player& p = player();
    EXPECT_THAT(std::tie(p.id, p.name, p.sex, p.money, p.centsFragment, p.offlineExpTime, p.offlineExp, p.bagSize),
                FieldsAre(42, "Lin", kMale, 1LL << 32, 3, 4, 5, 6));
    EXPECT_THAT(std::tie(p.arenaWin, p.arenaLose, p.straightWin, p.arenaRank, p.arenaWinRate, p.physicalPower, p.exp,
                         p.levelUpExp, p.exp2, p.credit, p.creditLevel, p.currency, p.totalCharge, p.vipLevel),
                FieldsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 2));
    EXPECT_THAT(std::tie(p.skill, p.skillDesc, p.jobId, p.jobTitle, p.quality, p.level, p.openedNum, p.allNum),
                FieldsAre("slash", "cuts", 3, "mage", 4, 21, 23, 24));
    EXPECT_THAT(std::tie(p.systemMsg, p.guildId, p.guild, p.guildJob, p.bankCurrent, p.bankMax, p.bankOpenedNum,
                         p.bankAllNum, p.deityBeastResCount, p.playerBagState, p.specialCentsCount, p.refiningFreeCount,
                         p.guildDonate, p.openFateSize, p.tempVip),
                FieldsAre("hello", 27, "Cloud", "elder", 28, 29, 30, 31, 32, 37, 38, 40, 41, 9, 2));
    EXPECT_THAT(p.deityBeastLevel, ElementsAre(3, 4));
    EXPECT_THAT(p.refiningCost, ElementsAre(10, 20));
    EXPECT_EQ(p.getAttribute(ATTR_FORMATION_LEVEL), 22);
    EXPECT_EQ(p.getAttribute(ATTR_QUALITY), 4);
    // The blob gives attribute 01 the value 100 and the login weighs it by 1.5, hence 150.
    EXPECT_EQ(p.getFightPower(), 150);
    // The only stamina row starts at level 1 and has ffffffff, -1, as its end, which leaves it
    // open upwards. Level 21 therefore gets its cap of 78 hex, 120.
    EXPECT_EQ(p.getCurLevelPhysicalUpperLimit(21), 120);
    EXPECT_EQ(p.formationSlotsOpenLevel.back(), 35);
    // Of the nine formation slots only the one with 169 names a companion; the others hold
    // negative marks, which must not be counted.
    EXPECT_EQ(p.onBattleCount(), 1);
}

TEST_F(PlayerLogin, TheTeamBelongingsQuestsAndProgressAreRead) {
    logIn();

    Player& p = player();
    const Pet& pet = p.pets.at(0);
    EXPECT_THAT(std::tie(pet.id, pet.name, pet.baseMonsterId, pet.portraitId, pet.iconId, pet.exp, pet.levelUpExp,
                         pet.skill, pet.skillDesc, pet.jobId, pet.jobTitle, pet.quality, pet.guild, pet.guildJob,
                         pet.level, pet.deityBeastLevel),
                FieldsAre(169, "Chan", 1, 2, 3, 4, 5, "s", "d", 6, "t", 7, "g", "j", 8, ElementsAre(9, 10)));
    // The companion's own attributes hold just its level, so this 2 is the player's VIP level.
    EXPECT_EQ(pet.getAttribute(ATTR_VIPLEVEL), 2);

    EXPECT_THAT(idsOf(p.itemBag), ElementsAre(100));
    // An empty slot still holds an item, a placeholder with id 0 and isHave false, so the list
    // keeps its six entries and can be indexed by part.
    EXPECT_THAT(idsOf(p.items), ElementsAre(0, 101, 0, 0, 0, 0));
    EXPECT_TRUE(p.items[1]->isHave);
    EXPECT_FALSE(p.items[5]->isHave);
    EXPECT_EQ(p.items[5]->part, 5);
    EXPECT_THAT(idsOf(p.bank), ElementsAre(102));
    EXPECT_THAT(idsOf(p.gemstoneBag), ElementsAre(103));
    EXPECT_TRUE(p.checkGemsUpdateStateInEquip(kPlayerRole));
    EXPECT_FALSE(p.checkGemsUpdateStateInEquip(169));

    // The reply lists slots 1 and 3, but the flag of slot 1 is 0 and it must not leave an entry.
    EXPECT_EQ(p.equipFates.size(), 1);
    EXPECT_THAT(*p.equipFates.at(3),
                FieldsAre(200, 2, "bell", 3, 4, 5, ElementsAre(AttrValue{ATTR_HPMAX, 6}), "c", 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(idsOf(p.fateInBag), ElementsAre(201));
    EXPECT_THAT(idsOf(p.fateInPalace), ElementsAre(202));

    const Task& task = p.tasks.at(0);
    EXPECT_THAT(std::tie(task.id, task.taskType, task.taskState, task.title, task.taskDesc, task.headName, task.headId),
                FieldsAre(5, Task::TYPE_BRANCH, Task::TASK_STATE_FINISH, "t", "d", "h", -1));
    EXPECT_EQ(task.conditions.at(0).getDesc(), "Hunt [2/3]");
    EXPECT_EQ(task.conditions.at(0).conductParam, packProgress(1, 2, 3));
    EXPECT_EQ(task.getExpBonus(), 16);
    EXPECT_EQ(task.getMoneyBonus(), 32);

    EXPECT_TRUE(p.isStagePassed(packProgress(1, 1, 3)));
    EXPECT_TRUE(p.stageInfo.findInstance(packProgress(1, 3, 1))->isShow);
    EXPECT_FALSE(p.stageInfo.findInstance(packProgress(1, 4, 1))->isShow);
    EXPECT_EQ(p.stageIntroId, packProgress(1, 1, 1));
    // The elite progress starts with ffffffff, so not even the first fight counts as won.
    EXPECT_FALSE(p.eliteStageInfo.isFightWon(packProgress(1, 1, 1)));
    EXPECT_TRUE(p.activityStageInfo.isFightWon(packProgress(1, 2, 3)));
}

TEST_F(PlayerLogin, TheSharedTablesAreFilled) {
    logIn();

    EXPECT_TRUE(gameFunction().isFunctionOpened(FUNCTION_RENWU));
    EXPECT_FALSE(gameFunction().isFunctionOpened(FUNCTION_BANGHUI));
    EXPECT_EQ(gameFunction().getOpenConditionString(FUNCTION_BANGHUI), "later");

    // The player has charged 20 and VIP level 3, the one after his own, asks for 80: 20 / 80 gives
    // 25 percent.
    EXPECT_EQ(player().getAttribute(ATTR_VIPNEXT_PERCENT), 25);
    EXPECT_THAT(*vipTables().getPlayerVipInfo(VIP_ID_BAG_SIZE), FieldsAre(2, 30, 10));
    EXPECT_THAT(vipTables().countersOf(VIP_ID_MONEYTREE), FieldsAre(VIP_ID_MONEYTREE, 2, 3, 4));
    EXPECT_EQ(vipTables().getVipCost(VIP_ID_FATEBAG_SIZE, 3), 10);

    const GrowthTables& tables = growthTables();
    EXPECT_THAT(tables.deityBeastData.attrAddMap,
                ElementsAre(Pair(2, ElementsAre(FieldsAre(ATTR_HPMAX, 5, ElementsAre(6, 7))))));
    EXPECT_THAT(tables.deityBeastData.levelupMap, ElementsAre(Pair(2, ElementsAre(FieldsAre(1, 2, 3, 4)))));
    EXPECT_THAT(*tables.gemstoneData.getGemItemByGemKindLv(ATTR_GEMSTONE_POWERACT, 4), FieldsAre(2, 3, 4, 5, 6));

    // No row has the id 99, so the match comes from the name. Both friends are called Mei and the
    // first is returned; her state byte is 2, for which online() is false.
    const Friend& mei = *friends().isMyFriend(99, "Mei");
    EXPECT_THAT(std::tuple(mei.id, mei.vipLevel, mei.level, mei.arenaRank, mei.sex, mei.online(), mei.jobId,
                           mei.quality, mei.pkTimes, mei.srcCol),
                FieldsAre(1, 1, 2, 3, 6, false, 7, 8, 9, 11));
    EXPECT_TRUE(friends().canAddFriend(3));
    EXPECT_FALSE(friends().canAddFriend(4));
    EXPECT_THAT(std::tie(friends().friendMax, friends().applyMax, friends().ignoreMax), FieldsAre(34, 35, 36));

    EXPECT_EQ(commonData().battleSpeedUpLevel, 15);
    EXPECT_EQ(commonData().serverTime, 0x18f00000000);
    // The stored global is allNum, 24, and not openedNum, 23. Its key is a plain string, so the
    // spelling has to match letter for letter.
    EXPECT_EQ(globalVar().getGlobalValue<int>("openedGridAmouetGoodsBag"), 24);
}

TEST_F(PlayerLogin, AReplyCutShortAnywhereIsDroppedWhole) {
    const Bytes whole = hex(kLogin);
    // Tries each proper prefix, from no bytes at all to one byte short of the whole.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(decode<USER_PlayerLoginResponse>(ByteView(whole).first(size), "login")) << size;
    }
    // One fault for each length from 0 to size - 1 adds up to the size itself; a cut that failed
    // silently or logged twice would upset the sum.
    EXPECT_EQ(logWatch.takeFaults("login"), std::ssize(whole));
}

TEST_F(PlayerLogin, ARenewedLoginGivesTheSameStateAndKeepsWhatWasPushed) {
    int roleChanges = 0;
    const auto watch = signals().roleChanged.connect([&] { ++roleChanges; });
    logIn();
    // From here to the next logIn() the state is changed in two ways. The tokens, the last two
    // beast levels and the gem row are not covered by the reply and must survive. The quest, the
    // worn herb, the opened function and the beast table row must give way to what the reply says.
    receive(USER_SyncCardInfo{.tokens = {{JadeColor::Blue, 5}}});
    player().addTask(Task({.id = 99}));
    player().putOn(169, 1, 100);
    gameFunction().openFunction(FUNCTION_BANGHUI);
    player().deityBeastLevel = {5, 6, 7, 8};
    growthTables().gemstoneData.gemData[ATTR_GEMSTONE_HP] = {{.gemKind = ATTR_GEMSTONE_HP, .gemLevel = 1}};
    growthTables().deityBeastData.levelupMap[4] = {{.numenLevel = 9}};

    logIn();

    // Still 2, as a second login must replace the friend lists and not add to them.
    EXPECT_EQ(badges().showFriendCount(), 2);
    EXPECT_EQ(player().getPetNum(), 1);
    EXPECT_EQ(player().tasks.size(), 1);
    EXPECT_THAT(idsOf(player().itemBag), ElementsAre(100));
    EXPECT_FALSE(player().pets[0].items[0]->isHave);
    EXPECT_FALSE(gameFunction().isFunctionOpened(FUNCTION_BANGHUI));
    EXPECT_EQ(player().jadeCount(JadeColor::Blue), 5);
    EXPECT_THAT(player().deityBeastLevel, ElementsAre(3, 4, 7, 8)) << "the reply names the first two beasts";
    EXPECT_NE(growthTables().gemstoneData.getGemItemByGemKindLv(ATTR_GEMSTONE_HP, 1), nullptr)
        << "a gem kind that the login leaves out keeps its rows";
    EXPECT_EQ(growthTables().gemstoneData.getGemItemByGemKindLv(ATTR_GEMSTONE_HP, 2), nullptr);
    EXPECT_FALSE(growthTables().deityBeastData.levelupMap.contains(4)) << "the beast tables are read afresh";
    // The watch was set before the first login, so neither filling an empty model nor the same
    // role on the same server may raise the signal.
    EXPECT_EQ(roleChanges, 0);
}

TEST_F(PlayerLogin, AnotherRoleOrServerInheritsNothing) {
    std::vector<int32_t> newRoles;
    // Reads the id while the signal runs, which shows that the new role is already in place when
    // listeners are called.
    const auto watch = signals().roleChanged.connect([&] { newRoles.push_back(player().id); });
    commonData().loginKey = "kept";
    logIn(7);

    // The first round changes the role from 42 to 43 on server 7. The second keeps role 43 and
    // changes only the server, which must count as another player just the same.
    for (const auto& [roleId, serverId] : {std::pair(43, 7), std::pair(43, 8)}) {
        receive(USER_SyncCardInfo{.tokens = {{JadeColor::Blue, 5}}});
        badges().curVipGiftState = 3;
        reply.unit.profile.id = roleId;
        logIn(serverId);
        EXPECT_EQ(player().jadeCount(JadeColor::Blue), 0);
        EXPECT_EQ(badges().curVipGiftState, std::nullopt);
    }
    EXPECT_THAT(newRoles, ElementsAre(43, 43));
    EXPECT_EQ(commonData().loginKey, "kept");
}

TEST_F(PlayerLogin, TheGuildWarFollowsTheServersClockAsItRunsOn) {
    // This is a Friday, 11:59 local time. tm_mon counts from 0 and tm_year from 1900, and tm_isdst
    // -1 leaves it to mktime to find out about daylight saving.
    std::tm fridayMorning{.tm_min = 59, .tm_hour = 11, .tm_mday = 17, .tm_mon = 4, .tm_year = 124, .tm_isdst = -1};
    reply.serverTime = std::mktime(&fridayMorning) * int64_t{1000};
    // The local clock has nothing in common with the server time, so the phase can only come out
    // right from the reply's time plus the seconds run since.
    run.clock.set(1000);
    logIn();

    using enum GuildWarPhase;
    // Each number is added to the ones before it. The steps reach Friday 11:59 and 12:00, then
    // Saturday 17:59, 18:00, 18:29, 18:30, 19:00, 21:59 and 22:00, and at last Sunday 10:00.
    // Changing one entry shifts all that follow.
    const std::pair<int, GuildWarPhase> minutesLater[] = {
        {0, None},       {1, Approaching}, {30 * 60 - 1, Approaching},
        {1, Preparing},  {29, Preparing},  {1, Fighting},
        {30, Preparing}, {179, Fighting},  {1, None},
        {12 * 60, None},
    };
    for (const auto& [minutes, phase] : minutesLater) {
        run.clock.advance(minutes * 60);
        EXPECT_EQ(commonData().getNowGuildWarState(), phase) << run.clock.now();
    }
}

TEST_F(PlayerLogin, AWaitOnTheServersClockCountsABegunSecondWhole) {
    reply.serverTime = 5'000'000;
    run.clock.set(1000);
    logIn();
    // The wait is in milliseconds while the clock advances in seconds. 2'001 ms round up to 3 s;
    // after 2 s the single millisecond left still counts as 1, and only after that does it reach
    // 0. A time long past gives 0 as well, not a negative number.
    const int64_t due = commonData().serverNowMs() + 2'001;
    EXPECT_EQ(commonData().secondsUntil(due), 3);
    run.clock.advance(2);
    EXPECT_EQ(commonData().secondsUntil(due), 1);
    run.clock.advance(0.001);
    EXPECT_EQ(commonData().secondsUntil(due), 0);
    EXPECT_EQ(commonData().secondsUntil(due - 60'000), 0);
}

TEST_F(PlayerLogin, ServerListsOfUnequalLengthGoByTheirIds) {
    // Two ids make two servers, so the name "c" is dropped. Server 2 has no load or maintenance
    // entry and gets 0 and false.
    receive(IPD_SERVERLIST_RESPONSE{
        .serverName = {"a", "b", "c"}, .serverLoad = {5}, .serverNum = {1, 2}, .maintain = {true}});

    EXPECT_THAT(commonData().servers, ElementsAre(FieldsAre(1, "a", 5, true, ""), FieldsAre(2, "b", 0, false, "")));
}

}  // namespace
}  // namespace velmoran
