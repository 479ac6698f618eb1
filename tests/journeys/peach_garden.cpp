/*
 * Drives the peach garden from the hub through planting, refreshing a seed, speeding up, reaping
 * and buying fields. The fixture's helpers carry a test from the hub to the garden and on to the
 * seed dialog for field 1; from there it plays on with the buttons or pushes a FINCA response to
 * put the fields in a chosen state. Checks set what the screen shows beside what the fields and
 * the player hold and which requests were sent. Positions on the screen count from 1, while field
 * ids in messages count from 0, so position 2 is fieldId 1.
 */
#include "features/modes/peach_garden/companion_picker.h"
#include "features/modes/peach_garden/pantao.h"
#include "features/modes/peach_garden/seed_dialog.h"
#include "features/modes/peach_garden/select_plant.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "server/role/gains.h"
#include "shell/requests.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/hour_glass.h"
#include "ui/list.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

constexpr int32_t kTrailer = 62;  // 张飞, who trails the veteran's team
// 14400 seconds. The server draws the seed's grade, so tests skip the longest time and a minute
// more instead of working out the time of the tree they got.
constexpr Seconds kLongestGrowth = 4 * 3600;

class PeachGardenJourney : public Journey {
protected:
    PeachGardenJourney() : Journey("peach_garden") {}

    // Needs the hub on show. The drag brings the garden's entrance into reach before the tap. The
    // scene alone is not enough to go on with: the layer is polled until it exists and reports
    // itself inited, and the null check comes first because the condition runs while there may be
    // no layer yet.
    void openGarden() {
        robot.drag(screenCenter(), {-500, 0}).wait(0.5);
        robot.tap(Resource::RES_HOME_PANTAO_GARGON);
        waitForScene(SCENE_ID_FARM);
        robot.waitUntil([] { return Pantao::inst && Pantao::inst->hadInited(); }).wait(0.5);
    }

    /// A field by position, 1 to 9.
    static Block& block(int position) { return *Pantao::inst->Blocks[size_t(position - 1)]; }
    // True while a modal is up, which is how the tests tell that the game is still blocked waiting
    // for an answer.
    static bool isWaiting() { return static_cast<bool>(Dialog::state().modal); }

    /// The rows past the first four lie further down the list.
    void pickCompanion(const std::string& name) {
        robot.drag(Target::of<QList>().in(Target::of<PanTaoExpTree>()), {0, 260}, 0.5).wait(1);
        robot.tap(name);
    }

    /// Plants the seed that the server draws, for a companion or a money tree, on field 1.
    void plantOnFirstField(const std::string& companion) {
        robot.tap(block(1)).waitFor(Target::of<PanTaoSelectPlant>()).wait(0.5);
        if (companion.empty()) {
            robot.tap(PanTaoSelectPlant::inst->moneyTree);
        } else {
            robot.tap(PanTaoSelectPlant::inst->expTree).waitFor(Target::of<PanTaoExpTree>()).wait(0.5);
            pickCompanion(companion);
        }
        robot.waitFor(Target::of<PanTaoPlant>()).wait(0.5);
        // The notice of the free pick stands over the seed dialog only in some cases, so it is
        // confirmed only when seen; left open, it would be in the way of the next tap.
        if (robot.sees(Target::containing("免费为你随机选择一次品质"))) robot.tap(strings::sys_ok).wait(0.3);
    }
};

TEST_F(PeachGardenJourney, APeachTreeGrowsForACompanionIsSpedUpAndReapedForExperience) {
    enterHub(veteran());
    openGarden();
    robot.screenshot("garden");
    // The three kinds of unplanted field: owned and empty is candig, for sale is canbuy, and
    // locked is neither.
    EXPECT_TRUE(block(1).field().candig);
    EXPECT_TRUE(Pantao::inst->tipPlant) << "the hand points at the first empty field";
    EXPECT_TRUE(block(2).field().canbuy);
    EXPECT_TRUE(block(8).field().canbuy == false && block(8).field().candig == false) << "beyond VIP 6's fields";

    robot.tap(block(1)).waitFor(Target::of<PanTaoSelectPlant>()).wait(0.5).screenshot("choose_tree");
    EXPECT_TRUE(robot.sees("今日可免费种植2次"));
    robot.tap(PanTaoSelectPlant::inst->expTree).waitFor(Target::of<PanTaoExpTree>()).wait(0.5);
    robot.screenshot("choose_companion");
    // This companion is turned down by the client with a message, before a request is made. The
    // picker stays open, and the next pick goes on in it.
    robot.tap("赵云").waitFor(strings::pantao_text1);
    EXPECT_TRUE(server.requests<FINCA_GetSeedQualityRequest>().empty()) << "a companion at the team's level";

    pickCompanion("张飞");
    robot.waitFor(Target::of<PanTaoPlant>()).wait(0.5);
    EXPECT_EQ(server.lastRequest<FINCA_GetSeedQualityRequest>().companionId, kTrailer);
    EXPECT_EQ(server.lastRequest<FINCA_GetSeedQualityRequest>().fieldId, 0);
    EXPECT_TRUE(robot.sees(Target::containing("今日还有2次机会")));
    robot.screenshot("free_pick").tap(strings::sys_ok).wait(0.5).screenshot("seed");
    EXPECT_TRUE(robot.sees("花费：10天币")) << "a peach tree's refresh is priced by the pay count";

    const int64_t premium = player().currency;
    // The short wait lets the request go out and the block come up. Without it the next condition
    // could hold before the refresh had begun, and the checks would read the old state.
    robot.tap(PanTaoPlant::inst->shuXinBtn).wait(0.3);
    robot.waitUntil([] { return !isWaiting(); });
    EXPECT_EQ(server.lastRequest<FINCA_RefreshQualityRequest>().toBest, false);
    EXPECT_EQ(player().currency, premium - 10);
    robot.wait(0.2).screenshot("refreshed");

    robot.tap(PanTaoPlant::inst->plantBtn).waitUntil([] { return block(1).field().isplanted; });
    EXPECT_EQ(server.lastRequest<FINCA_PlantRequest>().fieldId, 0);
    EXPECT_EQ(server.lastRequest<FINCA_PlantRequest>().companionId, kTrailer);
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(block(1).showsSpeedUp());
    const Seconds left = block(1).time();
    // Longer than two whole seconds, so the reading must have dropped even if it changes only once
    // a second.
    robot.wait(2.1).screenshot("growing");
    EXPECT_LT(block(1).time(), left) << "the countdown runs";

    const Pet& zhangFei = *player().getPet(kTrailer);
    // Copied out before the harvest. The companion is looked up again afterwards, so the
    // comparison does not rest on the earlier reference still being good.
    const int64_t exp = zhangFei.exp;
    robot.tap(block(1)).waitFor(Target::containing("立即成熟并收获吗")).screenshot("speed_up");
    robot.tap(strings::sys_ok).waitFor(Target::containing("张飞获得"));
    robot.wait(0.4).screenshot("reaped");
    EXPECT_EQ(server.requests<FINCA_ReapRequest>().size(), 1) << "the harvest follows the speed-up by itself";
    EXPECT_GT(player().getPet(kTrailer)->exp, exp);
    // Reaping returns the field to empty and owned, and with it the hand that points at the first
    // such field.
    robot.waitUntil([] { return block(1).field().candig && !isWaiting(); });
    EXPECT_TRUE(Pantao::inst->tipPlant);
}

TEST_F(PeachGardenJourney, AMoneyTreeRipensByTheClockAndPaysCopper) {
    enterHub(veteran());
    openGarden();
    plantOnFirstField("");
    EXPECT_TRUE(robot.sees("花费：5天币")) << "a money tree's refresh is priced by the free count";
    robot.tap(PanTaoPlant::inst->plantBtn).waitUntil([] { return block(1).field().isplanted; });
    // A money tree's seed is asked for with the no-companion id, where the peach tree sends the id
    // of the one picked.
    EXPECT_EQ(server.lastRequest<FINCA_GetSeedQualityRequest>().companionId, kNoCompanion);
    EXPECT_TRUE(robot.sees(Target::of<QImage>().in(block(1))));

    skipTime(kLongestGrowth + 60);
    // Leaving and coming back makes the garden ask for its fields anew; the ripe look is expected
    // from that answer, not from the open garden's own countdown.
    robot.tap(Target::of<QButtonBackToSky>());
    waitForScene(SCENE_ID_HOME);
    robot.wait(0.5);
    openGarden();
    EXPECT_TRUE(block(1).showsHarvest()) << "ripe on the next answer";
    robot.screenshot("ripe");
    const int64_t copper = player().money;
    // No companion was chosen, so the message names 凌云子 and the yield is copper instead of a
    // companion's experience.
    robot.tap(block(1)).waitFor(Target::containing("凌云子获得"));
    EXPECT_TRUE(robot.sees(Target::containing("铜钱")));
    EXPECT_GT(player().money, copper);
}

TEST_F(PeachGardenJourney, OnANarrowScreenTheSeedDialogsCloseButtonKeepsClearOfTheWayBack) {
    // Set before the hub is entered, so that everything is laid out at this size from the start.
    options.window.size = {960, 640};
    enterHub(veteran());
    openGarden();
    plantOnFirstField("");
    const QButton& way = *Pantao::inst->backToSky;
    // World bounds, because the two buttons hang under different parents and their local positions
    // could not be compared.
    const Rect close = PanTaoPlant::inst->backButton->worldBounds();
    EXPECT_LT(close.right(), way.worldBounds().left());
    EXPECT_LT(close.right(), way.title->worldBounds().left()) << "the caption hangs below the button";
    EXPECT_GT(PanTaoPlant::inst->worldBounds().left(), 0) << "the dialog stays on the screen";
}

TEST_F(PeachGardenJourney, AtTheShapeTheScreensWereDrawnForTheGardensTitleAndWayBackStandUnderItsTallDialogs) {
    options.window.size = {960, 640};
    enterHub(veteran());
    openGarden();
    const Target gardenTitle = Target::of<QFunctionTitle>().in(Target::of<Pantao>());
    const Target way = Target::of<QButtonBackToSky>().in(Target::of<Pantao>());
    // Measured before a dialog opens and kept, to be compared with the picker's title further
    // down.
    const Rect titleBounds = robot.find(gardenTitle).worldBounds();
    robot.tap(block(1)).waitFor(Target::of<PanTaoSelectPlant>()).wait(0.5);
    EXPECT_TRUE(robot.sees(gardenTitle));
    robot.tap(PanTaoSelectPlant::inst->expTree).waitFor(Target::of<PanTaoExpTree>()).wait(0.5);
    const Rect pickerTitle = robot.find(Target::of<QDialogTitle>().in(Target::of<PanTaoExpTree>())).worldBounds();
    EXPECT_FALSE(pickerTitle.intersects(titleBounds)) << "the garden's title stands at the top, above the picker's";
    EXPECT_TRUE(robot.sees(gardenTitle));
    EXPECT_TRUE(robot.sees(way));
    // Closing the picker must leave the garden's own title and way back in place, just as opening
    // it did.
    robot.tap(*PanTaoExpTree::inst->backButton).waitUntilGone(Target::of<PanTaoExpTree>());
    EXPECT_TRUE(robot.sees(gardenTitle));
    EXPECT_TRUE(robot.sees(way));
}

TEST_F(PeachGardenJourney, AFieldForSaleIsBoughtAtItsVipPrice) {
    enterHub(veteran());
    openGarden();
    const int64_t premium = player().currency;
    robot.tap(block(2)).waitFor("花费20天币开垦这块田地吗？").screenshot("buy");
    // The field turns from canbuy to candig only with the server's answer, so this wait also
    // covers the payment checked below.
    robot.tap(strings::sys_ok).waitUntil([] { return block(2).field().candig; });
    EXPECT_EQ(server.lastRequest<FINCA_ExtendRequest>().fieldId, 1);
    EXPECT_EQ(player().currency, premium - 20);
    EXPECT_FALSE(isWaiting());
    robot.wait(0.3).screenshot("bought");

    // Position 8 needs VIP 7, one above the veteran's level. The count of 1 afterwards is the
    // purchase of position 2.
    robot.tap(block(8)).waitFor(Target::containing(strings::pantao_kuoChong(7)));
    EXPECT_TRUE(server.requests<FINCA_ExtendRequest>().size() == 1) << "a locked field is not for sale";
}

TEST_F(PeachGardenJourney, BelowLevelFiftyTheLastFieldIsShutAndALevelUpIsTold) {
    // Changes the server's role before the hub is entered. The companion gets level 29 with one
    // point less than that level asks for, so a gain of a single point already lifts it to 30. The
    // team stands at 40, which keeps the companion below it and so allowed in the picker.
    enterHub(veteran().withLevel(40).with([](server::Role& role) {
        server::Unit& zhangFei = *role.findUnit(kTrailer);
        zhangFei.level = 29;
        zhangFei.exp = server::gameData().level(29).exp - 1;
    }));
    openGarden();
    EXPECT_TRUE(robot.sees(Target("50级开启").in(block(9))));
    robot.tap(block(9)).waitFor("50级免费开启，加油升级吧。");

    plantOnFirstField("张飞");
    robot.tap(PanTaoPlant::inst->plantBtn).waitUntil([] { return block(1).field().isplanted; });
    skipTime(kLongestGrowth + 60);
    // The garden has stayed open, so the tap is still followed by a question to confirm before the
    // harvest is told.
    robot.tap(block(1)).tap(strings::sys_ok).waitFor(Target::containing("张飞升至30级"));
    robot.wait(0.4).screenshot("level_up");
    EXPECT_EQ(player().getPet(kTrailer)->level, 30);
}

TEST_F(PeachGardenJourney, RefusedActionsGiveTheGameBackAtOnce) {
    enterHub(veteran());
    openGarden();
    plantOnFirstField("张飞");
    robot.tap(PanTaoPlant::inst->plantBtn).waitUntil([] { return block(1).field().isplanted; });

    // One round of the test: ask sends a request and brings up the block, refuse pushes the answer
    // that must lift it, and said is the text expected then. An empty said means that no text is
    // checked.
    struct Refusal {
        std::function<void()> ask;
        std::function<void()> refuse;
        std::string said;
    };
    // Only the speed-up is asked for by tapping. Reaping and planting are sent directly, because
    // field 1 holds a growing tree throughout and the buttons would offer neither.
    const std::vector<Refusal> refusals{
        {[this] { robot.tap(block(1)).tap(strings::sys_ok); },
         [this] { server.push(FINCA_SpeedUpResponse{.fieldId = 0}); }, ""},
        {[] { Pantao::reapRequest(0); }, [this] { server.push(FINCA_ReapResponse{.fieldId = 0}); }, ""},
        {[] { sendAndWait(FINCA_PlantRequest{.fieldId = 0}); }, [this] { server.push(FINCA_PlantResponse{}); },
         "种植失败请重新种植"},
    };
    for (const Refusal& refusal : refusals) {
        // Held back before asking, so that the test server cannot answer first. The block can then
        // end only through the refusal pushed below.
        server.withholdNext<FINCA_SpeedUpRequest>();
        server.withholdNext<FINCA_ReapRequest>();
        server.withholdNext<FINCA_PlantRequest>();
        refusal.ask();
        // Two steps, not a wait in seconds: the block must come up at once here and go at once
        // after the refusal.
        robot.step(2);
        ASSERT_TRUE(isWaiting());
        refusal.refuse();
        robot.step(2);
        EXPECT_FALSE(isWaiting()) << refusal.said;
        if (!refusal.said.empty()) {
            EXPECT_TRUE(robot.sees(refusal.said));
        }
        robot.wait(2);
    }
    EXPECT_TRUE(block(1).field().isplanted) << "nothing changed";
}

TEST_F(PeachGardenJourney, StrangeFieldsKeepTheirPlacesAndMissingCountersReadNought) {
    enterHub(veteran());
    openGarden();
    // A reply with its entries out of order, an id past the nine fields, a quality past the last
    // grade and the other owned state. Entries must go by id: id 3 belongs to position 4, though
    // it comes second in the list.
    FINCA_InitResponse odd{.plantsLeft = 3, .moneyTreeAllowed = 1};
    odd.farmFields = {
        {.id = 12, .type = FarmPlant::PeachTree, .state = FarmFieldState::STATE_HADBUY, .cdtime = 50},
        {.id = 3, .type = FarmPlant::PeachTree, .state = FarmFieldState::STATE_HADBUY, .cdtime = 6000, .quality = 9},
        {.id = 0, .state = FarmFieldState::STATE_HADBUY_ADV}};
    // Taken out before the tap at the end, whose price would come from these rows. The price is
    // then 1 even with 6000 seconds left.
    std::erase_if(vipTables().vipInfos, [](const VIPInfo& info) { return info.id == VIP_ID_FARM_PLANT_CD; });
    server.push(odd);
    robot.wait(0.3).screenshot("odd_fields");
    EXPECT_TRUE(block(1).field().candig) << "state 3 is owned";
    EXPECT_TRUE(block(4).field().isplanted);
    // The picture's number is the quality plus one, so quality 4 shows picture 5. Quality 9 is
    // held to that same last picture.
    EXPECT_TRUE(robot.sees(Target(Resource::RES_PANTAO_PANTAOTREE_PRE(5)).in(block(4)))) << "the best grade's tree";
    // The other positions must stay bare: id 12 may not land on one of them, and placing by list
    // order would have planted position 2.
    for (int position : {2, 3, 5, 6, 7, 8, 9}) EXPECT_FALSE(block(position).field().isplanted) << position;
    // Without the speed-up's counters its price is the least, whatever the time left.
    robot.tap(block(4)).waitFor(strings::pantao_costShou(1));
}

TEST_F(PeachGardenJourney, TheRefreshToTheBestGradeEndsTheRefreshing) {
    enterHub(veteran());
    openGarden();
    plantOnFirstField("");
    if (PanTaoPlant::inst->qualitySeed() < kSeedGrades) {
        const int64_t premium = player().currency;
        // The arrow beside the seed leads to the refresh straight to the best grade, at 100
        // instead of the single refresh's 5.
        robot.tap(PanTaoPlant::inst->guideArrow).waitFor("确定花费100天币刷满品质吗？？");
        robot.tap(strings::sys_ok).wait(0.3).waitUntil([] { return !isWaiting(); });
        EXPECT_TRUE(server.lastRequest<FINCA_RefreshQualityRequest>().toBest);
        EXPECT_EQ(player().currency, premium - 100);
        EXPECT_EQ(PanTaoPlant::inst->qualitySeed(), kSeedGrades);
        EXPECT_FALSE(robot.sees(Target::containing("刷新成功"))) << "a refresh to the best says nothing of rising";
    }
    // At the best grade the arrow is gone and its handle empty. The ordinary refresh button stays,
    // but answers with a message.
    EXPECT_FALSE(PanTaoPlant::inst->guideArrow);
    robot.wait(1).screenshot("best_grade");
    robot.tap(PanTaoPlant::inst->shuXinBtn).waitFor("品质已经最高，快种树吧!");
    EXPECT_EQ(server.requests<FINCA_RefreshQualityRequest>().size(), 1);

    // The day's plantings used up, nothing more is sent.
    server.push(FINCA_InitResponse{.plantsLeft = 0, .farmFields = {}, .moneyTreeAllowed = 1});
    robot.wait(2).tap(PanTaoPlant::inst->plantBtn).waitFor("今日种植次数已经用完啦！");
    EXPECT_TRUE(server.requests<FINCA_PlantRequest>().empty());
}

TEST_F(PeachGardenJourney, WithoutMoneyTreesAnEmptyFieldAsksForTheCompanionAtOnce) {
    enterHub(veteran());
    openGarden();
    // With money trees disallowed there is nothing to choose between, so the tap on an empty field
    // skips the tree dialog.
    FINCA_InitResponse peachesOnly{.plantsLeft = 5, .moneyTreeAllowed = 0};
    peachesOnly.farmFields = {{.id = 0, .state = FarmFieldState::STATE_HADBUY}};
    server.push(peachesOnly);
    robot.tap(block(1)).waitFor(Target::of<PanTaoExpTree>());
    EXPECT_FALSE(robot.sees(Target::of<PanTaoSelectPlant>()));
    robot.tap(Target::of<QButtonClose>().in(Target::of<PanTaoExpTree>())).waitUntilGone(Target::of<PanTaoExpTree>());

    // Empties only the client's list. With no companion to offer, the tap gives a message instead
    // of an empty picker.
    player().pets.clear();
    robot.tap(block(1)).waitFor(strings::pantao_text2);
    EXPECT_FALSE(robot.sees(Target::of<PanTaoExpTree>()));
}

// Runs the garden at several window sizes. The size is set in the constructor, before a test body
// enters the hub, so the first layout already uses it.
class PeachGardenShapeJourney : public PeachGardenJourney, public ::testing::WithParamInterface<Size> {
protected:
    PeachGardenShapeJourney() { options.window.size = GetParam(); }
};

TEST_P(PeachGardenShapeJourney, TheFirstFieldsTreeStandsOnItsFarCornerWithItsCountdownBelowAndTheTitleAboveIt) {
    enterHub(veteran());
    openGarden();
    // The fullest trees of both kinds, still growing, on the top corner and the centre.
    FINCA_InitResponse grown{.plantsLeft = 5, .moneyTreeAllowed = 1};
    grown.farmFields = {
        {.id = 0, .type = FarmPlant::PeachTree, .state = FarmFieldState::STATE_HADBUY, .cdtime = 3600, .quality = 4},
        {.id = 4, .type = FarmPlant::MoneyTree, .state = FarmFieldState::STATE_HADBUY, .cdtime = 3600, .quality = 4}};
    server.push(grown);
    robot.waitUntil([] { return block(1).field().isplanted; }).wait(1);

    const Rect field = block(1).worldBounds();
    // Quality 4 is the last grade, drawn with picture 5, the tallest case for the title to clear.
    const Rect tree = robot.find(Target(Resource::RES_PANTAO_PANTAOTREE_PRE(5)).in(block(1))).worldBounds();
    EXPECT_NEAR(tree.center().x, field.center().x, 0.01f);
    // World y grows upwards, so a tree standing on the far corner has its bottom at the field's
    // top. By the same rule the title is above the tree when the tree's top is no greater than the
    // title's bottom.
    EXPECT_NEAR(tree.bottom(), field.top(), 0.01f) << "its foot on the field's far corner";
    const Rect title = robot.find(Target::of<QFunctionTitle>().in(Target::of<Pantao>())).worldBounds();
    EXPECT_LE(tree.top(), title.bottom()) << "the title keeps above the tree";
    const Rect countdown = robot.find(Target::of<QHourGlass>().in(block(1))).worldBounds();
    EXPECT_LE(countdown.top(), tree.bottom()) << "the countdown lies under the tree";
    EXPECT_GE(countdown.bottom(), field.center().y) << "on the far half of its field";
    robot.screenshot(fmt::format("trees-{}x{}", GetParam().width, GetParam().height));
}

// The last argument names each case by its size, such as 1136x640. Test names may hold only
// letters, digits and underscores, hence the x between the numbers.
INSTANTIATE_TEST_SUITE_P(Shapes, PeachGardenShapeJourney,
                         ::testing::Values(Size{1136, 640}, Size{960, 640}, Size{960, 720}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace velmoran
