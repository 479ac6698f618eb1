/*
 * Parameterized journeys flood one screen at a time with far more entries than it can show, then
 * check how much time and how many engine nodes that cost. Each run enters the hub, gets to its
 * screen or prepares its data, calls startCounting() and then sends the oversized data or opens
 * the screen that reads it. The shared test body runs the chosen method through a member pointer
 * and compares the clock and the live node count with the values startCounting() stored. A run
 * that skipped that call would be measured against an empty baseline. Several runs also check that
 * the model cut the list down, or that the first entries are really on screen.
 */
#include <chrono>

#include "engine/engine.h"
#include "features/companions/fates/fate_data.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "features/growth/role_info/role_info.h"
#include "features/hub/daily_tasks/daily_task.h"
#include "features/hub/home_layer.h"
#include "features/hub/notice.h"
#include "features/modes/adventure/adventure.h"
#include "features/modes/arena/doushen_temple.h"
#include "features/modes/escort/escort_data.h"
#include "features/modes/escort/sky_xun_bao.h"
#include "features/modes/fortune/fortune.h"
#include "features/modes/fortune/fortune_result.h"
#include "features/modes/peach_garden/companion_picker.h"
#include "features/modes/peach_garden/pantao.h"
#include "features/modes/peach_garden/select_plant.h"
#include "features/modes/seize/seize_treasure.h"
#include "features/modes/sky_activity/sky_activity.h"
#include "features/rewards/campaigns/fantastic_active.h"
#include "features/rewards/seven_login/seven_login.h"
#include "features/rewards/seven_login/seven_login_data.h"
#include "features/rewards/stores/mystery_shop.h"
#include "features/rewards/stores/mystery_shop_data.h"
#include "features/story/stage_window/elite_ectype.h"
#include "model/common_data.h"
#include "model/escort.h"
#include "protocol/adventure.h"
#include "protocol/arena.h"
#include "protocol/campaign.h"
#include "protocol/daily_task.h"
#include "protocol/escort.h"
#include "protocol/fate.h"
#include "protocol/fortune.h"
#include "protocol/role_sync.h"
#include "protocol/seize.h"
#include "protocol/sky_activity.h"
#include "protocol/stage.h"
#include "protocol/store.h"
#include "protocol/team.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/notice_ui.h"
#include "ui/window.h"

// However long a list a server sends, a screen makes no more than it shows and stays responsive.
namespace velmoran {
namespace {

// Runs use this length or a fraction of it. Even the quarter, 5,000 entries, is twice the node
// limit below, so a screen that makes one node an entry fails. Keep that margin when changing
// either number.
constexpr int kLong = 20'000;
// The generated entries share a few picture ids, so the length of a list is what weighs on a
// screen, not a variety of pictures.
constexpr int32_t kPeach = 320;
constexpr int32_t kDiaochan = 169;
constexpr int32_t kJar = 3001;
constexpr int32_t kHealer = 3;
/// Far fewer than one node an entry, and room for the screen's own.
constexpr int kMostNewNodes = 2'500;
constexpr double kMostSeconds = 10;  // loose, for sanitized builds too

// Declared ahead because Flood holds a pointer to one of its methods, while the class itself needs
// Flood complete as its parameter type.
class LongListJourney;

// One parameter of the suite. The name serves as test name suffix, screenshot name and label of
// the printed line, so it has to be unique and made of letters, digits and underscores, as
// GoogleTest demands of parameter names.
struct Flood {
    std::string name;
    /// Opens the screen and sends it the long list.
    void (LongListJourney::*run)();
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

// The runs are public because the parameter list at the end of the namespace takes their addresses
// from outside the class.
class LongListJourney : public Journey, public testing::WithParamInterface<Flood> {
public:
    LongListJourney() : Journey("long_lists") {}

    /// Counts what the reply costs from here on.
    void startCounting() {
        // The pause lets the opening of the screen settle first, so that nodes still coming or
        // going are not charged to the list. The baseline is taken after it, and the clock starts
        // last.
        robot.wait(0.5);
        nodesBefore_ = engine().liveNodes();
        started_ = std::chrono::steady_clock::now();
    }

    // The reply is a set of parallel vectors: index i describes one player across all eight, so
    // each pass must add to every one of them.
    void arena() {
        enterHub(veteran());
        // Withheld before the screen opens, since opening is what asks for the ranking. The long
        // list pushed below then takes the place of the usual answer.
        server.withholdNext<BATTLE_RankListArenaRequest>();
        open(route::Arena{});
        robot.waitUntil([] { return DoushenTemple::inst.get() != nullptr; });
        waitForScene(SCENE_ID_DOUSHEN);
        BATTLE_RankListArenaResponse list{.pvpTimes = 3};
        for (int32_t i = 0; i < kLong; ++i) {
            list.ids.push_back(9001 + i);
            list.sex.push_back(int8_t(i % 2));
            list.level.push_back(50);
            list.jobId.push_back(1 + i % 3);
            list.rank.push_back(100 + i);
            list.winRate.push_back(60);
            list.name.push_back("p" + std::to_string(i));
            list.nameColor.push_back(0);
        }
        list.firstPlayer = {.id = 9001, .sex = 1, .level = 70, .jobId = 1, .rank = 1, .name = "甲", .power = 1};
        startCounting();
        server.push(list);
        // The scene stands before its list does, so the run waits for isBuilt() and not just for
        // the instance. Otherwise the measurement could end before the rows are made.
        robot.waitUntil([] { return DoushenTemple::inst->isBuilt(); });
    }

    void escortBoard() {
        enterHub(veteran());
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("天界运宝").tap(strings::skyact_enterActivit);
        waitForScene(SCENE_ID_SKY_XUNBAO);
        // The instance is tested first because the condition is polled while the scene may still
        // be absent. Counting must start only after the first answer has been handled, or that
        // would be charged to the flood.
        robot.waitUntil([] { return SkyXunBao::inst && !SkyXunBao::inst->isFirst(); });
        CHARGEDART_InitResponse board{.carrycout = 3, .lootedcout = 4};
        // 10,000 strangers share one quality and the player's own carrier has another, so the two
        // can be told apart by icon when they are counted below. The remaining time runs from 60
        // to 1,059 seconds and then repeats.
        for (int32_t i = 0; i < kLong / 2; ++i) {
            board.carriers.push_back(
                {.myselfID = 50'000 + i, .qualityValue = TreasureQuality::Fu, .surplusSeconds = 60 + i % 1000});
        }
        // The player's own carrier comes last, and is drawn however many come before it.
        board.carriers.push_back(
            {.myselfID = player().id, .qualityValue = TreasureQuality::Cai, .surplusSeconds = 600});
        startCounting();
        server.push(board);
        // The own run's clock is written at its first tick.
        robot.waitFor(Target::containing("宝物送达还需"));
        // The board's data keeps a stranger at the front and the own carrier at the back. Counting
        // their icons shows 50 strangers drawn out of 10,000, and the own one exactly once.
        const std::vector<TotalPlayerInfo>& carriers = attendActivityData().infos;
        EXPECT_EQ(robot.count(carriers.front().iconFile()), 50);
        EXPECT_EQ(robot.count(carriers.back().iconFile()), 1);
        // The news strip shows four lines, and the board keeps no more than those however many come.
        CHARGEDART_MsgResponse news;
        for (int line = 0; line < kLong; ++line) news.lines.push_back("消息" + std::to_string(line));
        // Three pushes of 20,000 lines show that the limit holds across messages as well as within
        // one. The last line sent, number 19999, must be the one on view a step later.
        for (int push = 0; push < 3; ++push) server.push(news);
        EXPECT_EQ(escortState().chatMsg.size(), EscortState::kNewsShown);
        robot.step();
        EXPECT_TRUE(robot.sees(fmt::format("消息{}", kLong - 1)));
    }

    void adventureGates() {
        enterHub(veteran());
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("闯天关").tap(strings::skyact_enterActivit);
        robot.waitUntil([] { return Adventure::inst && !Adventure::inst->isFirstIn(); });
        // Only gate 0 is current and the rest are locked, so there is one gate the run can open
        // later. The types cycle through 1 to 100 and match the ids of the hundred desks added
        // below: gate 0 and gate 100 both have type 1.
        AdventureState gates{.counts = {{1}, {0}, {1}}};
        for (int i = 0; i < kLong; ++i) {
            gates.deskStates.push_back({.type = int8_t(1 + i % 100),
                                        .value = i == 0 ? AdventureDeskState::Current : AdventureDeskState::Locked});
        }
        for (int8_t stage = 1; stage <= 100; ++stage)
            gates.desks.push_back({.id = stage, .imageId = 54, .name = "力士"});
        startCounting();
        server.push(passworldGate_ALLResponse{gates});
        // And a ranking of as many bands.
        server.withholdNext<BATTLE_RankListPassWorldResponse>();
        // The ranking is asked for by this tap, and its answer was withheld just before. Once a
        // modal is up the screen is waiting, and the long ranking can be pushed.
        robot.tap(Resource::RES_ADVENTURE_LISTBUTTON);
        robot.waitUntil([] { return static_cast<bool>(Dialog::state().modal); });
        BATTLE_RankListPassWorldResponse ranking;
        for (int band = 0; band < kLong; ++band) ranking.bands.push_back({.start = 1, .end = 9});
        server.push(ranking);
        robot.waitFor("天关排行");
        // The ranking must be gone before the gate is tapped, since its window would lie over the
        // gates. The wait also keeps the next check for a modal from being met by this one.
        robot.tap(Target::of<QButtonClose>().in(Target::of<QWindow>())).waitUntilGone("天关排行");
        // And a gate of as many prizes, whose dialog does not scroll.
        server.withholdNext<USER_PassWorldFormationModifyResponse>();
        // The title is only a label inside the gate, so the tap goes to the middle of its parent.
        robot.tapAt(middleOf(*robot.find(stageTitle(1)).parent()));
        robot.waitUntil([] { return static_cast<bool>(Dialog::state().modal); });
        AdventureState stage{.counts = {{3}, {5}}};
        for (int prize = 0; prize < kLong / 2; ++prize) {
            stage.prizes.push_back({.items = {ItemRecord{.name = "蟠桃", .iconId = kPeach}}});
        }
        // This dialog opens on top of the flooded gates, and the baseline is not taken anew, so
        // gates, ranking and prizes share one limit of time and nodes.
        server.push(USER_PassWorldFormationModifyResponse{stage});
        robot.waitFor("本关上阵武将上限");
    }

    /// The gates' help comes from the server: as many sections as its text can hold, then as long a block.
    void adventureHelp() {
        enterHub(veteran());
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("闯天关").tap(strings::skyact_enterActivit);
        robot.waitUntil([] { return Adventure::inst && !Adventure::inst->isFirstIn(); });
        std::string sections;
        // A single bar parts a section's title from its body and a double bar ends the section.
        // The loop stops at the first size of 65,000 bytes or more: in UTF-8 a section takes 17
        // bytes with a one-digit number and 20 with four digits, which gives 3,306 sections and
        // 65,010 bytes.
        for (int section = 0; sections.size() < 65'000; ++section) sections += fmt::format("第{}节|宜\n忌||", section);
        startCounting();
        server.push(passworldGate_ALLResponse{{.help = {{sections}}}});
        robot.tap(strings::xunbao_show).waitFor(Target::of<NoticeUI>()).wait(0.5);
        EXPECT_TRUE(robot.sees("第0节"));
        // The notice has to be gone before the second help text is sent, or the wait at the end
        // would be met by the old window.
        robot.tap(Target::of<QButtonClose>().in(Target::of<NoticeUI>())).waitUntilGone(Target::of<NoticeUI>());

        // The opposite shape: one block without bars or line breaks. The sentence is 30 bytes in
        // UTF-8, so 2,167 copies make 65,010 bytes.
        std::string block;
        while (block.size() < 65'000) block += "天庭的公告没有尽头。";
        server.push(passworldGate_ALLResponse{{.help = {{block}}}});
        robot.tap(strings::xunbao_show).waitFor(Target::of<NoticeUI>());
    }

    void campaigns() {
        enterHub(veteran());
        robot.tap(Resource::RES_HOME_XINFUHUODONG).waitFor("精彩活动");
        // The screen must have no modal left from its own opening before counting starts.
        robot.waitUntil([] { return !Dialog::state().modal; });
        Campaign_ListResponse list;
        for (int32_t i = 0; i < kLong / 2; ++i) {
            list.entries.push_back({.id = 7000 + i, .activityName = "活动", .endTime = 1, .activityImg = 1});
        }
        startCounting();
        server.push(list);
        // A page of as many tiers, the first of them sharing one key and so all their prizes.
        Campaign_OpenUIResponse page{.campaignId = FantasticActive::inst->loadDataMain(1)->id};
        for (int32_t tier = 0; tier < kLong / 2; ++tier) {
            // Tiers 0 to 99 all get key 1 and carry 100 prizes each, so 10,000 prizes fall under a
            // single key. From tier 100 on the key is the tier's own number and there are no
            // prizes.
            CampaignTier row{.kind = CampaignPage::Level, .key = tier < 100 ? 1 : tier};
            if (tier < 100) row.prizes.items.assign(100, ItemRecord{.name = "蟠桃", .iconId = kPeach});
            page.tiers.push_back(std::move(row));
        }
        server.push(page);
        robot.waitUntil([] { return !Dialog::state().modal; });
        // And as many exchanges, the first of them costing a hundred things.
        Campaign_OpenExchangeUIResponse exchanges{.campaignId = page.campaignId};
        const ItemRecord peach{.name = "蟠桃", .iconId = kPeach};
        for (int32_t row = 0; row < kLong / 4; ++row) {
            CampaignExchange exchange{.index = row, .rewards = {.items = {peach}}};
            // Row 0 costs 100 items and the other 4,999 rows one each, which tests a long row and
            // a long list in the same page.
            exchange.costs.items.assign(row == 0 ? 100 : 1, peach);
            exchanges.exchanges.push_back(std::move(exchange));
        }
        server.push(exchanges);
        EXPECT_TRUE(robot.step().sees(Target(strings::fantastic_exc).in(Target::of<FantasticActive>())));
    }

    void stores() {
        enterHub(veteran());
        // The first opening's goods come unasked after the stores.
        server.withholdNext<STORE_FrameOpenResponse>();
        // Both answers are withheld before the tap that opens the shop, so neither the stores nor
        // the goods of the usual reply arrive ahead of the long ones.
        server.withholdNext<STORE_BlocksResponse>();
        robot.tap(*HomeLayer::inst->findWidget(FUNCTION_MYSTERY_SHOP)).waitFor(strings::mysteryShop_title);
        STORE_FrameOpenResponse list;
        for (int32_t store = 1; store <= kLong; ++store) list.stores.push_back({.id = store, .name = "店"});
        // The goods name store 1, the first of the stores sent, and are pushed after the list that
        // introduces it.
        STORE_BlocksResponse goods{.storeId = 1, .restTime = 60'000};
        for (int32_t i = 0; i < kLong / 2; ++i) {
            goods.goods.push_back({.item = ItemRecord{.name = "蟠桃", .iconId = kPeach}, .currCost = 1, .itemId = i});
        }
        startCounting();
        server.push(list);
        server.push(goods);
        robot.waitUntil([] { return !Dialog::state().modal; });
    }

    void fortune() {
        enterHub(veteran().withPremium(500));
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("大仙解签").tap(strings::skyact_enterActivit).waitFor(strings::fortune_qiuyiqian).wait(0.5);
        // The screen is already open here, and only the answer to drawing a lot is held back. The
        // long one, with 20,000 good and 20,000 bad lines, is pushed in its stead.
        server.withholdNext<FORTUNE_SignResponse>();
        robot.tap(Target(strings::fortune_qiuyiqian).nth(1)).wait(2);
        FORTUNE_SignResponse sign{.credit = 10, .title = "上上签"};
        for (int line = 0; line < kLong; ++line) {
            sign.goodLines.push_back("宜" + std::to_string(line));
            sign.badLines.push_back("忌" + std::to_string(line));
        }
        startCounting();
        server.push(sign);
        robot.waitFor(Target::of<FortuneResult>());
    }

    void hubNotice() {
        enterHub(veteran());
        // The first record, which shows at once, has as long a text as a frame can carry.
        std::string content;
        while (content.size() < 900'000) content += "天庭的公告没有尽头。";
        // A record is seven fields, each closed by a bar, and the whole text begins with one extra
        // bar. The later records therefore start directly with their number. A field must not
        // contain a bar itself, or the fields after it would shift.
        std::string text = "|0|1|第0条|题|-1|-1|" + content + "|";
        for (int record = 1; record < kLong; ++record) {
            text += fmt::format("{}|1|第{}条|题|-1|-1|内容|", record, record);
        }
        player().systemMsg = text;
        // Text and flag are set before the hub is opened again, because this run sends nothing:
        // the notice is made from the stored text when the home screen comes up.
        commonData().isOpenSystemMsg = false;
        startCounting();
        open(route::Home{});
        robot.waitFor(Target::of<NoticeWindow>());
    }

    void dailyTasks() {
        enterHub(veteran());
        server.withholdNext<DAILY_TODO_OpenRequest>();
        robot.tap(Resource::RES_HOME_DAILYTASK).wait(0.2);
        DAILY_TODO_OpenRespose lists{.currAct = 10, .totleActive = 100};
        for (int32_t id = 1; id <= kLong; ++id) {
            lists.dailyTaskItems.push_back(
                {.taskId = id, .taskName = "任务" + std::to_string(id), .taskState = DailyTodo::State::InProgress});
        }
        // The boxes are a second list in the same reply. 5,000 are sent, and the model is expected
        // to keep only kMostBoxes of them.
        for (int32_t box = 1; box <= kLong / 4; ++box) lists.dailyTaskTreasure.push_back({.progressId = box});
        startCounting();
        server.push(lists);
        robot.waitFor("任务1");
        EXPECT_EQ(dailyTasksData().boxes.size(), DailyTasksData::kMostBoxes);
    }

    void sevenDays() {
        enterHub(veteran());
        Campaign_sevenLoginList days;
        for (int place = 1; place <= kLong; ++place) {
            // The day is a single byte, so it wraps after 127: place 128 becomes -128 and place
            // 257 becomes 1 again. Days therefore repeat as well as being too many.
            days.days.push_back({.day = int8_t(place), .state = SevenLoginDay::Claimable});
        }
        // As many prizes as a day can name.
        days.days.front().prizes.items.assign(127, ItemRecord{.count = 1, .name = "蟠桃", .iconId = kPeach});
        startCounting();
        server.push(days);
        // The days are pushed before the screen exists. They go into the model first, and the
        // screen is then built from what the model kept.
        open(route::SevenLogin{});
        robot.waitUntil([] { return SevenLogin::inst.get() != nullptr; });
        EXPECT_EQ(sevenLoginData().prizeData.size(), SevenLoginData::kMostDays);
    }

    void eliteStage() {
        enterHub(veteran());
        robot.tap(Resource::RES_HOME_SHILIAN);
        waitForScene(SCENE_ID_STAGE_ELITE);
        robot.wait(0.5);
        server.withholdNext<BATTLE_OpenEliteInstUIRequest>();
        robot.tap(Resource::RES_STAGE_ICON_PRE(148)).wait(0.2);
        // The answer takes its stage id from the request the tap has just sent, so it fits the
        // stage that was opened. The request must have gone out before this is read, hence the
        // short wait after the tap.
        BATTLE_OpenEliteInstUIResponse stage{.globalStageId =
                                                 server.lastRequest<BATTLE_OpenEliteInstUIRequest>().fight};
        for (int n = 1; n <= kLong / 4; ++n) {
            stage.enemys.push_back("敌" + std::to_string(n));
            stage.items.push_back({.count = 1, .name = "蟠桃", .iconId = kPeach});
        }
        startCounting();
        server.push(stage);
        robot.waitUntil([] { return EliteEctype::inst.get() != nullptr; });
        EXPECT_TRUE(robot.sees("敌1"));
    }

    void skyActivities() {
        enterHub(veteran());
        USER_SyncActivityInfos infos;
        for (int n = 1; n <= kLong; ++n) {
            // All entries share one activity id and differ only by title, so the check below looks
            // for the first title.
            infos.activities.push_back({.id = SkyActivityId::Fortune, .title = "活动" + std::to_string(n)});
        }
        startCounting();
        server.push(infos);
        open(route::SkyActivities{});
        robot.waitFor("活动1");
    }

    /// Each companion comes as a recruit's answer would.
    void recruit(int32_t count) {
        for (int32_t id = 1; id <= count; ++id) {
            USER_CompanionRecuritResponse joined;
            UnitProfile& companion = joined.companion.unit.profile;
            companion.id = 900'000 + id;
            companion.name = "伙伴" + std::to_string(id);
            companion.jobId = kHealer;
            companion.iconId = companion.portraitId = kDiaochan;
            server.push(joined);
        }
    }

    void companionPicker() {
        enterHub(veteran());
        // Recruited before startCounting(), so only the opening of the picker is measured here and
        // not the joining of 600 companions.
        recruit(600);
        robot.drag(screenCenter(), {-500, 0}).wait(0.5);
        robot.tap(Resource::RES_HOME_PANTAO_GARGON);
        waitForScene(SCENE_ID_FARM);
        robot.waitUntil([] { return Pantao::inst && Pantao::inst->hadInited(); });
        startCounting();
        robot.tap(*Pantao::inst->Blocks.front());
        // Tapping the plot may bring up either window. If it is the plant choice, the experience
        // tree is tapped there, and both ways end at the picker.
        robot.waitUntil([] { return PanTaoSelectPlant::inst || PanTaoExpTree::inst; }).wait(0.5);
        if (PanTaoSelectPlant::inst) robot.tap(PanTaoSelectPlant::inst->expTree);
        robot.waitUntil([] { return PanTaoExpTree::inst.get() != nullptr; });
        EXPECT_TRUE(robot.sees(player().pets.front().name));
    }

    /// The team's tabs of the windows that are kept built, which follow every change of the team.
    void teamTabs() {
        enterHub(veteran());
        // Counting starts before the recruits, unlike in companionPicker(), because the cost of
        // following 500 changes is the point here. Five lasting nodes a companion would already
        // reach the limit of 2,500 and fail.
        startCounting();
        recruit(500);
        open(route::RoleInfo{});
        robot.waitUntil([] { return RoleInfo::inst.get() != nullptr; });
        EXPECT_TRUE(robot.sees(player().name));
    }

    void seizeLadder() {
        enterHub(veteran());
        server.withholdNext<SEIZE_TREASURE_OPEN_REQUEST>();
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("夺宝").tap(strings::skyact_enterActivit);
        robot.waitUntil([] { return SeizeTreasure::inst.get() != nullptr; });
        SEIZE_TREASURE_OPEN_RESPONSE ladder{.maxPkTimes = 5};
        for (int32_t level = 1; level <= kLong / 2; ++level) {
            // The id is one byte and wraps, so it repeats every 256 bosses, while the level runs
            // on to 10,000. The wait below finds the first boss by its level.
            ladder.bosses.push_back({.id = int8_t(level),
                                     .lvPicName = "boss_1",
                                     .level = level,
                                     .state = BossLock::Open,
                                     .portraitId = kDiaochan,
                                     .monsterName = "红孩儿"});
        }
        startCounting();
        server.push(ladder);
        robot.waitUntil([] { return SeizeTreasure::inst->isBuilt(); });
        robot.waitFor("1级");
    }

    void fatePalace() {
        enterHub(veteran());
        robot.tap(Resource::RES_HOME_SELECT_ELITE_PALACE);
        waitForScene(SCENE_ID_HUNT);
        // Waits for the belle as well as the palace, so that the draws meet a finished scene and
        // its own nodes are already in the baseline.
        robot.waitUntil([] { return BeautyPalace::inst && BeautyPalace::inst->belle; });
        HUNTFATE_HuntAllResponse draws;
        for (int32_t id = 1; id <= kLong / 2; ++id) {
            draws.fates.push_back({.id = id, .baseId = kJar, .name = "破瓦罐", .iconId = kJar});
            // Qualities run parallel to the fates, one for each at the same index.
            draws.qualities.push_back(0);
        }
        startCounting();
        server.push(draws);
        robot.wait(3);
        // 10,000 draws must leave exactly as many entries in the model as the palace has cells.
        EXPECT_EQ(fateData().fateCount.size(), size_t(kPalaceCells));
    }

    void otherPlayer() {
        enterHub(veteran());
        USER_LookPlayerInfoResponse look;
        for (int32_t id = 1; id <= kLong / 2; ++id) {
            // The reference points into the vector and holds only until the next emplace_back, so
            // the member is filled in completely within the pass.
            UnitProfile& member = look.team.emplace_back().unit.profile;
            member.id = id;
            member.name = "队员" + std::to_string(id);
            member.jobId = kHealer;
            member.iconId = member.portraitId = kDiaochan;
        }
        startCounting();
        server.push(look);
        robot.waitFor("队员1");
    }

    // Live nodes of the whole engine at the baseline, not just of the screen under test. Anything
    // else that makes nodes during a run counts too.
    int nodesBefore_ = 0;
    std::chrono::steady_clock::time_point started_;
};

TEST_P(LongListJourney, AScreenMakesOnlyWhatItShowsOfALongList) {
    (this->*GetParam().run)();
    robot.wait(1);
    // Read before the screenshot, so that saving the picture does not count. The clock is real
    // time, and what the waits and the second above really take is included.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    robot.screenshot(GetParam().name);
    EXPECT_LT(spent.count(), kMostSeconds);
    // Compares nodes alive at the end, so ones made and freed on the way show up only in the time.
    // The checks do not abort the test, so the figures below are recorded and printed even when a
    // limit is missed.
    EXPECT_LT(engine().liveNodes() - nodesBefore_, kMostNewNodes);
    RecordProperty("seconds", std::to_string(spent.count()));
    RecordProperty("nodes", std::to_string(engine().liveNodes() - nodesBefore_));
    std::printf("%s: %.2f s, %d nodes more\n", GetParam().name.c_str(), spent.count(),
                engine().liveNodes() - nodesBefore_);
}

// A new run is only executed once it has an entry here. The last argument turns the entry's name
// into the test's suffix, so a single screen can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(
    Screens, LongListJourney,
    testing::Values(
        Flood{"arena", &LongListJourney::arena}, Flood{"escort_board", &LongListJourney::escortBoard},
        Flood{"adventure_gates", &LongListJourney::adventureGates},
        Flood{"adventure_help", &LongListJourney::adventureHelp}, Flood{"campaigns", &LongListJourney::campaigns},
        Flood{"stores", &LongListJourney::stores}, Flood{"fortune", &LongListJourney::fortune},
        Flood{"hub_notice", &LongListJourney::hubNotice}, Flood{"daily_tasks", &LongListJourney::dailyTasks},
        Flood{"seven_days", &LongListJourney::sevenDays}, Flood{"elite_stage", &LongListJourney::eliteStage},
        Flood{"sky_activities", &LongListJourney::skyActivities},
        Flood{"companion_picker", &LongListJourney::companionPicker}, Flood{"team_tabs", &LongListJourney::teamTabs},
        Flood{"seize_ladder", &LongListJourney::seizeLadder}, Flood{"fate_palace", &LongListJourney::fatePalace},
        Flood{"other_player", &LongListJourney::otherPlayer}),
    [](const testing::TestParamInfo<Flood>& info) { return info.param.name; });

}  // namespace
}  // namespace velmoran
