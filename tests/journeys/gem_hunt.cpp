/*
 * Plays the gem hunt by taps, from the hub through the activity list to the hunt's window, and
 * checks the screen together with the requests that reached the server. A find goes through the
 * same stages in these tests: a seek sends a GEM_RevealerRequest, the doubling panel comes up, and
 * taking the gems closes it again. The tests read the state behind the screen from the open
 * GemSeek, gemSeekData() and player(), so openHunt() has to run before the helpers that look into
 * the window.
 */
#include "features/modes/gem_hunt/gem_doubling.h"
#include "features/modes/gem_hunt/gem_seek.h"
#include "model/player.h"
#include "protocol/gem.h"
#include "support/journey.h"
#include "ui/activity_cell.h"
#include "ui/armature.h"
#include "ui/buttons.h"
#include "ui/popups/popup.h"

namespace velmoran {
namespace {

// Item id of the token that buys one more use; the bags are counted by it after a purchase.
constexpr int32_t kToken = 326;

class GemHuntJourney : public Journey {
protected:
    GemHuntJourney() : Journey("gem_hunt") {}

    void openHunt() {
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("宝石寻宝").tap(strings::skyact_enterActivit);
        // The window must exist and have finished its setup before gemSeekData() or panel() is
        // read. The instance is tested first because the condition already runs while it may still
        // be null.
        robot.waitUntil([] { return GemSeek::inst && GemSeek::inst->getInitEndState(); }).wait(0.5);
    }

    /// The cell above a gem's name.
    void tapGem(GemKind kind) { robot.tapAt(middleOf(robot.find(getGemName(kind))) + Point{0, 40}); }

    // Adds up the stacks of one item, so a gain split over two stacks still counts in full: 99 and
    // 5 give 104. Gives 0 when there is none.
    static int64_t gemsHeld(int32_t itemId) {
        int64_t held = 0;
        for (const ItemPtr& stack : player().gemstoneBag) {
            if (stack->itemId == itemId) held += stack->count;
        }
        return held;
    }

    // The caption's direct parent has to be the button itself; for any other kind of node the cast
    // to a reference throws.
    QButton& button(std::string_view caption) { return dynamic_cast<QButton&>(*robot.find(caption).parent()); }

    // Valid only while the hunt's window is open, as the instance is dereferenced unchecked.
    static GemDoubling& panel() { return GemSeek::inst->doubling(); }
};

TEST_F(GemHuntJourney, AChosenFindIsDoubledToTheLastTierAndTakenIntoTheGemBag) {
    enterHub(veteran().withVip(6).withPremium(20000));
    openHunt();
    robot.screenshot("choose");
    EXPECT_TRUE(robot.sees(strings::gemSeek_viptip2));
    EXPECT_TRUE(robot.sees("5/5"));
    EXPECT_FALSE(button("探宝").enabled()) << "no gem is chosen yet";

    tapGem(ATTR_GEMSTONE_MAGICACT);
    robot.wait(0.2);
    // A second choice replaces the first, so the request below must carry this gem's id and not
    // the earlier one's.
    tapGem(ATTR_GEMSTONE_POWERACT);
    robot.wait(0.2).screenshot("chosen");
    const GemSeekGem chosen = gemSeekData().gemAt(2);
    ASSERT_EQ(chosen.type, ATTR_GEMSTONE_POWERACT);
    robot.tap("探宝").wait(0.4);
    EXPECT_EQ(server.lastRequest<GEM_RevealerRequest>().gemId, chosen.id);
    EXPECT_FALSE(panel().isShowMulUI) << "the gem flies first";
    robot.waitUntil([] { return panel().isShowMulUI; }).wait(0.3);
    robot.screenshot("doubling");
    EXPECT_TRUE(robot.sees("4/5"));
    // Kept from before the doubling, as the amount taken at the end is reckoned from it.
    const int32_t count = gemSeekData().revealer.count;
    EXPECT_EQ(gemSeekData().revealer.type, chosen.type);

    // The number of doubles needed is not fixed, so the loop runs until the last tier, with 80
    // tries as its bound.
    for (int tries = 0; !gemSeekData().isGemMulMaxRate() && tries < 80; ++tries) {
        // Counted before the tap, so that the wait ends on this tap's request and not on an
        // earlier one.
        const size_t sent = server.requests<GEM_DoubleRequest>().size();
        robot.tap("翻 倍").waitUntil([&] { return server.requests<GEM_DoubleRequest>().size() > sent; });
        robot.waitUntil([] { return !panel().showEnding; }).wait(0.1);
        if (tries == 0) robot.wait(0.5).screenshot("doubled");
    }
    // The loop also ends when its tries run out, and the checks below hold only at the last tier.
    ASSERT_TRUE(gemSeekData().isGemMulMaxRate());
    robot.wait(2.5).screenshot("last_tier");
    EXPECT_FALSE(robot.sees(Target::of<QArmature>().in(Target::of<GemSeek>()))) << "no outcome lingers";
    EXPECT_FALSE(robot.sees(strings::gemSeek_mulTip)) << "the last tier has no price";

    // The role may already hold such gems, so only the difference counts.
    const int64_t before = gemsHeld(chosen.id);
    robot.tap("领 取").waitUntil([] { return !panel().isShowMulUI; }).wait(0.3);
    // The last tier pays ten times the find: 3 gems found add 30 to the bag.
    EXPECT_EQ(gemsHeld(chosen.id), before + count * 10);
    robot.screenshot("taken");
    EXPECT_TRUE(robot.sees(strings::gemSeek_viptip2));
}

TEST_F(GemHuntJourney, WithoutThePrivilegeTheServerPicksAndTokensBuyUsesWithinTheDaysAllowance) {
    enterHub(veteran().withVip(0).withPremium(0));
    openHunt();
    EXPECT_TRUE(robot.sees("每次寻宝由天意决定寻得哪颗宝石")) << "the server's hint";
    EXPECT_TRUE(robot.sees(strings::gemSeek_viptip1(5)));
    EXPECT_TRUE(button("探宝").enabled());
    // Without the privilege this tap opens the gem's tip and chooses nothing, which is why the
    // seek below still sends kServerPicks.
    tapGem(ATTR_GEMSTONE_HP);
    robot.waitFor(strings::gemLvAndNameTitle(gemSeekData().gemAt(1).level, "生命")).screenshot("gem_tip");
    robot.tapAt({20, 20}).wait(0.5);

    robot.tap("探宝").waitUntil([] { return panel().isShowMulUI; }).wait(0.3);
    EXPECT_EQ(server.lastRequest<GEM_RevealerRequest>().gemId, GEM_RevealerRequest::kServerPicks);
    EXPECT_TRUE(robot.sees(Resource::RES_SEEK_MUL_BL(5))) << "VIP5 shows the fifth tier";
    robot.tap("翻 倍").waitFor(strings::sys_tianbiShort);
    // With no premium the double stops at the popup, before a request goes out.
    EXPECT_TRUE(server.requests<GEM_DoubleRequest>().empty());
    // The hunt's window has a close button of its own, so the target is narrowed to the popup's.
    robot.screenshot("no_premium").tap(Target::of<QButtonClose>().in(Target::of<Popup>())).wait(0.5);
    robot.tap("领 取").waitUntil([] { return !panel().isShowMulUI; });

    // The day's uses run out, and one token buys one more, once a day at VIP0.
    for (int find = 2; find <= 5; ++find) {
        robot.tap("探宝").waitUntil([] { return panel().isShowMulUI; });
        robot.tap("领 取").waitUntil([] { return !panel().isShowMulUI; });
    }
    // The find above and the four of the loop use up all five.
    EXPECT_TRUE(robot.sees("0/5"));
    robot.tap("探宝").waitFor(strings::gemSeek_noseektimes);
    // The sixth tap only brings the message: the count stays at 1 + 4 requests.
    EXPECT_EQ(server.requests<GEM_RevealerRequest>().size(), 5);
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(strings::gemSeek_buyTip(1, "寻宝令", 1));
    robot.screenshot("buy").tap(strings::sys_ok).waitFor("1/5");
    EXPECT_EQ(player().findAllItemCount(kToken), 4);
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(Target::containing("提升到VIP3可兑换更多次"));
    robot.screenshot("buy_next_vip").tap(strings::sys_ok).wait(0.3);
    // Confirming the hint about VIP3 buys nothing, so the first purchase remains the only request.
    EXPECT_EQ(server.requests<GEM_GainTokenRequest>().size(), 1);
}

// With empty bags the plus button answers with a message instead of the offer to buy, and no
// request is sent.
TEST_F(GemHuntJourney, WithoutATokenNothingIsBought) {
    enterHub(veteran().withEmptyBags());
    openHunt();
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(strings::gemSeek_noitem);
    EXPECT_TRUE(server.requests<GEM_GainTokenRequest>().empty());
}

TEST_F(GemHuntJourney, AFindLeftOpenComesBackAtOnceAndItsDoubleValuesPlayNothing) {
    enterHub(veteran().withVip(6).withPremium(5000));
    openHunt();
    tapGem(ATTR_GEMSTONE_STRIKE);
    robot.wait(0.2).tap("探宝").waitUntil([] { return panel().isShowMulUI; });
    // A copy, to compare with the record after the window has been opened again.
    const GEM_RevealerResponse found = gemSeekData().revealer;
    // Closed without taking the gems, which leaves the find pending for the next opening.
    robot.tap(Target::of<QButtonClose>().in(Target::of<GemSeek>())).waitUntilGone(Target::of<GemSeek>());

    openHunt();
    EXPECT_TRUE(panel().isShowMulUI) << "no flight: the panel is up at once";
    EXPECT_EQ(gemSeekData().revealer.count, found.count);
    EXPECT_EQ(gemSeekData().revealer.type, ATTR_GEMSTONE_STRIKE);
    EXPECT_TRUE(panel().isFirstOpenMulUI);
    EXPECT_FALSE(panel().showEnding) << "the values that came with the opening play nothing";
    robot.screenshot("pending");
    // The found gem tells its kind and level, as a gem on offer does.
    robot.tap(Target::of<QActivityCell>().in(Target::of<GemDoubling>()))
        .waitFor(strings::gemLvAndNameTitle(found.level, "先攻"))
        .screenshot("found_tip");
    robot.tapAt({20, 20}).wait(0.5);

    // A double reply before the first double of a find only fills the record.
    server.push(GEM_DoubleResponse{.result = 0, .multipleCur = 3, .multipleDst = 5, .multipleCoin = 40});
    robot.wait(0.3);
    EXPECT_FALSE(panel().showEnding);
    EXPECT_EQ(gemSeekData().multiple.multipleDst, 5);

    // Set before the tap, since it applies to the next double request that arrives.
    server.refuseNext<GEM_DoubleRequest>("天机不可泄露");
    robot.tap("翻 倍").waitFor("天机不可泄露");
    EXPECT_TRUE(panel().isShowMulUI) << "a refusal leaves the panel as it was";

    // The pending find is over once its gems are taken: the next chosen gem flies as any other.
    robot.wait(2).tap("领 取").waitUntil([] { return !panel().isShowMulUI; });
    tapGem(ATTR_GEMSTONE_HP);
    robot.wait(0.2).tap("探宝").wait(0.5);
    EXPECT_FALSE(panel().isShowMulUI) << "the gem is still on its way to the seek button";
    robot.waitUntil([] { return panel().isShowMulUI; }, 2);
}

}  // namespace
}  // namespace velmoran
