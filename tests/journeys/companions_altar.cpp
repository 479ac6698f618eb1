/*
 * These journeys drive the beast altar as a player would and compare three things: the text on the
 * cards, the request that went out, and the levels the test server then holds. Each enters the hub
 * with a prepared veteran, opens the altar by its route and waits for the title before it reads or
 * taps a card.
 */
#include "features/companions/altar/shenshou.h"
#include "model/player.h"
#include "protocol/deity_beast.h"
#include "support/journey.h"

namespace velmoran {
namespace {

class AltarJourney : public Journey {
protected:
    AltarJourney() : Journey("companions") {}

    Shenshou& altar() { return robot.find<Shenshou>(); }
};

TEST_F(AltarJourney, TheAltarShowsFourBeastsAndRaisesOneForTheChosenRole) {
    server::Role& role = enterHub(veteran().with([](server::Role& veteran) {
        // Levels 3, 0, 1, 0 leave the second and fourth cards at level 0, and these are the two
        // that 生命+0 counts below.
        veteran.team.front().beastLevels = {3, 0, 1, 0};
    }));
    open(route::BeastAltarScene{});
    robot.waitFor(strings::shenshou_title).wait(0.5).screenshot("altar");
    for (const auto& beast : altar::beasts()) EXPECT_TRUE(robot.sees(beast.title.str()));
    EXPECT_EQ(robot.count("点击升级"), 4);
    EXPECT_TRUE(robot.sees("3级"));
    // Level 0 shows no bonus and the needs of the first row; Xuanwu has the life line alone.
    EXPECT_EQ(robot.count("生命+0"), 2);
    EXPECT_TRUE(robot.sees("物防+0"));
    EXPECT_EQ(robot.count(Target::containing(strings::roleinfo_magicDef + std::string("+"))), 1);
    EXPECT_EQ(robot.count(strings::shenshou_xuyao), 4);
    // The copper in full, not in its short form.
    EXPECT_TRUE(robot.sees(strings::shop_tongBi(std::to_string(player().money))));

    robot.tap(Target("点击升级").in(altar().beasts[0])).wait(0.3);
    // The request counts beasts from 1 while the card and level lists count from 0: card 0 is sent
    // as beast 1 and raises beastLevels[0] from 3 to 4.
    const auto asked = server.lastRequest<USER_NumenLevelUpRequest>();
    EXPECT_EQ(asked.role, kPlayerRole);
    EXPECT_EQ(asked.beast, 1);
    EXPECT_EQ(role.team.front().beastLevels[0], 4);
    // The cards keep what they showed.
    EXPECT_TRUE(robot.sees("3级"));

    const int32_t companion = player().getPetIDs().front();
    // The second tab stands for the first companion, so the same kind of tap must now carry his id
    // instead of kPlayerRole.
    robot.tap(*altar().roleTab->get(2)).tap(Target("点击升级").in(altar().beasts[1])).wait(0.3);
    EXPECT_EQ(server.lastRequest<USER_NumenLevelUpRequest>().role, companion);
    EXPECT_EQ(server.lastRequest<USER_NumenLevelUpRequest>().beast, 2);
    EXPECT_EQ(role.findUnit(companion)->beastLevels[1], 1);

    robot.tap(altar().backButton);
    waitForScene(SCENE_ID_HOME);
}

TEST_F(AltarJourney, ABeastAtItsLastLevelShowsNoNeedsAndTheServerRefusesMore) {
    enterHub(veteran().with([](server::Role& veteran) { veteran.team.front().beastLevels = {100, 0, 0, 0}; }));
    open(route::BeastAltarScene{});
    robot.waitFor(strings::shenshou_title).wait(0.5).screenshot("altar_last_level");
    // Four cards less the one at level 100 leave three that list needs.
    EXPECT_EQ(robot.count(strings::shenshou_xuyao), 3);
    robot.tap(Target("点击升级").in(altar().beasts[0])).waitFor("神兽已达最高等级");
}

}  // namespace
}  // namespace velmoran
