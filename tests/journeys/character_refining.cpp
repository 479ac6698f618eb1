/*
 * Drives the refining window of a whole client with a robot against a scripted server, and checks
 * both what is drawn and what the records hold. The tests go through enter(), which brings a role
 * into the hub and opens the window; they then press its controls and steer the server by
 * withholding, refusing or pushing replies. The window is reached through Yuanshen::inst, which is
 * set only while it is open, so the helpers that use it must run between opening and closing. Node
 * and line numbers passed to the helpers count from 1, the containers behind them from 0.
 */
#include "content/resource.h"
#include "content/strings.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "features/growth/refining/yuanshen.h"
#include "model/common_data.h"
#include "model/player.h"
#include "model/refining_sync.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "protocol/refining.h"
#include "shell/shell.h"
#include "shell/tips/tip_floater.h"
#include "support/journey.h"
#include "ui/bag/bag_cell.h"
#include "ui/dialog.h"
#include "ui/layer.h"

namespace velmoran {
namespace {

// The accessors keep nothing: each call starts again from the player or the open window, so it
// follows records that a reply or a login replaced in between.
class RefiningJourney : public Journey {
protected:
    RefiningJourney() : Journey("character") {}

    /// `whileOpening` looks at the window while its data are held back.
    const server::Role& enter(const RoleBuilder& role, const std::function<void()>& whileOpening = {}) {
        makeClient();
        shell().routes.add<route::Home>([] { return make<QLayer>(Color{60, 90, 120}); });
        const server::Role& entered = enterHub(role);
        // The reply has to be held before the window opens and asks for it. The check then runs on
        // a window without data, and release() lets the opening go on.
        if (whileOpening) server.withholdNext<Refining_IosResponse>();
        open(route::Refining{});
        if (whileOpening) {
            robot.wait(0.5);
            whileOpening();
            server.release();
        }
        // An instance alone is not enough, since it exists while the data are still awaited. Tests
        // may read records and press buttons only after isOpening has cleared too.
        robot.waitUntil([] { return Yuanshen::inst && !Yuanshen::isOpening; }).wait(1);
        return entered;
    }

    // Reads the player's own nodes, not those of a companion; for a companion the last test uses
    // findNode with a role id. node(1) is index 0.
    const RefiningData& node(int number) { return player().refingData->everyRefiningData.at(number - 1); }
    const PropertyData& line(int number) { return node(1).everyPropertyData.at(number - 1); }
    // The writable twin of line(). It changes the client's record behind the window's back, so a
    // test calls refreshOperationPanel afterwards to have the change drawn.
    PropertyData& record(int number) {
        return player().refingData->everyRefiningData.at(0).everyPropertyData.at(number - 1);
    }
    Node& lineButton(int number) { return *Yuanshen::inst->linesPanel->attLines.at(number - 1).button; }
    const AttributeLinesPanel::Row& row(int number) { return Yuanshen::inst->linesPanel->attLines.at(number - 1); }

    /// The waiting dialog stands over the window, without a text.
    void expectSilentWaitOverWindow() {
        // A failed ASSERT leaves this helper but not the calling test. It is needed here because
        // the next line dereferences the modal.
        ASSERT_TRUE(Dialog::state().modal);
        EXPECT_EQ(Dialog::state().modal->parent(), Yuanshen::inst.get());
        EXPECT_FALSE(robot.sees(strings::sys_pleaseWaiting));
    }

    // Counts how often the sound stands among the recent effects. Tests compare it with a count
    // taken earlier, so sounds from their own preparation do no harm.
    static auto plays(std::string_view sound) { return std::ranges::count(engine().audio.recentEffects(), sound); }
};

TEST_F(RefiningJourney, ANodeGainsAStarAndARerollChangesOnlyTheLinesThatAreNotLocked) {
    enter(veteran().with([](server::Role& role) { role.contribution = 5000; }), [this] {
        robot.screenshot("refining_opening");
        expectSilentWaitOverWindow();
    });
    robot.screenshot("refining_level0");
    ASSERT_EQ(node(1).curLevel, 0);
    // Held back so that the waiting dialog is still up 0.3 seconds after the tap, when it is
    // examined.
    server.withholdNext<Refining_UpStarIosResponse>();
    robot.tap(*Yuanshen::inst->upStarPanel->upStar).wait(0.3);
    expectSilentWaitOverWindow();
    server.release();
    robot.waitUntil([&] { return node(1).curLevel == 1; }).wait(1.2).screenshot("refining_star");
    EXPECT_EQ(server.lastRequest<Refining_UpStarIosRequest>().node, 1);

    // Taken before the two activations, which together cost 40. Each is awaited in the records, so
    // both have been paid by the time of the comparison.
    const int64_t premium = player().currency;
    robot.tap(lineButton(1));
    robot.waitUntil([&] { return line(1).state != PropertyData::kInactive; });
    robot.tap(lineButton(2));
    robot.waitUntil([&] { return line(2).state != PropertyData::kInactive; });
    EXPECT_EQ(player().currency, premium - 40);

    // The same button activates an inactive line and switches the lock of an active one. The lock
    // changes at once on the client, without a reply; the server learns of it from the lines sent
    // with the next reroll.
    robot.tap(lineButton(1));
    EXPECT_EQ(line(1).lock, PropertyData::kLocked);
    // The last line that is not locked keeps no lock of its own.
    EXPECT_FALSE(lineButton(2).isVisible());
    robot.screenshot("refining_locked");
    // These must be copies: line() returns a reference to the live record, and comparing that with
    // itself after the reroll would prove nothing.
    const PropertyData kept = line(1);
    const PropertyData before = line(2);

    robot.tap(*Yuanshen::inst->linesPanel->refine);
    robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.3).screenshot("refining_rerolled");
    const auto sent = server.lastRequest<Refining_SmeltingRequest>();
    EXPECT_EQ(sent.lines[0].lock, PropertyData::kLocked);
    EXPECT_EQ(sent.lines[1].lock, PropertyData::kUnlocked);
    EXPECT_EQ(std::tie(line(1).mark, line(1).value, line(1).quality), std::tie(kept.mark, kept.value, kept.quality));
    // Passes as soon as one of the three differs, so a reroll may hit the same mark or quality
    // again.
    EXPECT_NE(std::tie(line(2).mark, line(2).value, line(2).quality),
              std::tie(before.mark, before.value, before.quality));
    EXPECT_EQ(player().refiningFreeCount, 2);

    // A lock mark that is neither of the two is drawn locked: a press frees it, and a reroll keeps it.
    record(2).quality = 1;
    // The press comes first and leaves the line unlocked, so the mark is set to 0 again for the
    // second round. There the reroll must send kLocked, not the raw 0.
    for (const bool press : {true, false}) {
        record(1).lock = 0;
        Yuanshen::inst->refreshOperationPanel(1);
        if (press) {
            robot.tap(lineButton(1));
            EXPECT_EQ(line(1).lock, PropertyData::kUnlocked);
            continue;
        }
        robot.tap(*Yuanshen::inst->linesPanel->refine);
        robot.waitUntil([] { return !Dialog::state().modal; });
        EXPECT_EQ(server.lastRequest<Refining_SmeltingRequest>().lines[0].lock, PropertyData::kLocked);
    }
}

TEST_F(RefiningJourney, AFullNodeTakesNoStarAndLinesThatAVipLevelOpensAreHintedAt) {
    enter(veteran().withVip(2).with([](server::Role& role) { role.contribution = 5000; }));
    // Each tap waits until its own level is on record, 1 up to 4, so four taps make exactly four
    // requests.
    for (int stars = 1; stars <= 4; ++stars) {
        robot.tap(*Yuanshen::inst->upStarPanel->upStar);
        robot.waitUntil([&] { return node(1).curLevel == stars; }).wait(1.2);
    }
    EXPECT_TRUE(robot.sees("VIP3开启第三条属性"));
    EXPECT_FALSE(robot.sees(Target::containing("50天币")));
    EXPECT_FALSE(Yuanshen::inst->upStarPanel->upStar->enabled());
    robot.screenshot("refining_full");
    robot.tap(*Yuanshen::inst->upStarPanel->upStar).waitFor("元神已满星");
    // The fifth tap got only the notice: the count is still that of the four stars.
    EXPECT_EQ(server.requests<Refining_UpStarIosRequest>().size(), 4U);
    // The material's texts are gone at four stars, but its tip still names and describes it.
    ASSERT_FALSE(node(1).desc.empty());
    robot.tap(Target::of<QBagCell>().in(*Yuanshen::inst->upStarPanel)).waitFor(Target::of<TipFloater>());
    EXPECT_TRUE(robot.sees(Target(node(1).name).in(Target::of<TipFloater>())));
    EXPECT_TRUE(robot.sees(Target::containing(node(1).desc).in(Target::of<TipFloater>())));
    // A tap 250 away from the centre falls outside the tip and closes it.
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(Target::of<TipFloater>());

    // A hint without the level that opens its line names no level.
    vipTables().vipSettings.erase(VIP_ID_YUANSHEN_ATTR3);
    Yuanshen::inst->refreshOperationPanel(1);
    EXPECT_FALSE(robot.sees(Target::containing("开启第三条属性")));
    EXPECT_FALSE(robot.sees(Target::containing("开启第四条属性"))) << "nor does the fourth line's hint take its place";
    EXPECT_EQ(robot.count(Target::containing("未激活")), 2);
    // A line kept out of sight keeps its sparks out of sight, even once activated.
    record(3).state = 1;
    record(3).lock = PropertyData::kUnlocked;
    Yuanshen::inst->refreshOperationPanel(1);
    EXPECT_FALSE(row(3).text->isVisible());
    EXPECT_FALSE(row(3).rolling->isVisible());
}

TEST_F(RefiningJourney, ARefusedOrLostRerollEndsItsSparksAndAReplyAfterTheWindowOnlyChangesTheRecords) {
    enter(veteran().with([](server::Role& role) { role.contribution = 5000; }));
    robot.tap(*Yuanshen::inst->upStarPanel->upStar);
    robot.waitUntil([&] { return node(1).curLevel == 1; }).wait(1.2);
    robot.tap(lineButton(1));
    robot.waitUntil([&] { return line(1).state != PropertyData::kInactive; });

    // Guards the comparisons below: if no sound were recorded at all, equal counts of 0 would pass
    // them unnoticed.
    ASSERT_GT(plays(Resource::RES_SOUND_REFRESH), 0);  // the sounds are heard
    // A refused activation changes nothing and makes no sound.
    const auto activations = plays(Resource::RES_SOUND_ENHANCE3);
    const PropertyData second = line(2);
    // The pushed reply does not say which line it is for. No button was pressed, so the request it
    // answers is filled in by hand.
    Yuanshen::requstObject = {.role = kPlayerRole, .node = 1, .line = 2};
    server.push(Refining_ActivateResponse{.result = Refining_ActivateResponse::kRefused});
    robot.wait(0.3);
    EXPECT_EQ(plays(Resource::RES_SOUND_ENHANCE3), activations);
    EXPECT_EQ(line(2).state, second.state);

    // A refused reroll stops its sparks without the burst and the sound of a reroll done.
    const auto rerolls = plays(Resource::RES_SOUND_REFINING);
    server.refuseNext<Refining_SmeltingRequest>("元神正在调息");
    robot.tap(*Yuanshen::inst->linesPanel->refine).waitFor("元神正在调息");
    EXPECT_FALSE(row(1).rolling->isEmitting());
    EXPECT_FALSE(row(1).finish->isEmitting());
    EXPECT_EQ(plays(Resource::RES_SOUND_REFINING), rerolls);
    EXPECT_EQ(player().refiningFreeCount, 3);

    // One that times out ends once, and its late reply still lands.
    server.withholdNext<Refining_SmeltingResponse>();
    robot.tap(*Yuanshen::inst->linesPanel->refine).wait(0.5);
    robot.waitFor(strings::sys_waitingOutTime, 31).wait(0.5);
    EXPECT_FALSE(row(1).rolling->isEmitting());
    // Unlike the refusal above, a timeout does play the closing sound, and exactly once.
    EXPECT_EQ(plays(Resource::RES_SOUND_REFINING), rerolls + 1);
    server.release();
    robot.waitUntil([] { return player().refiningFreeCount == 2; });

    server.withholdNext<Refining_SmeltingResponse>();
    robot.tap(*Yuanshen::inst->linesPanel->refine).wait(0.5);
    EXPECT_TRUE(Yuanshen::inst->linesPanel->attLines[0].rolling->isEmitting());
    // The window closes with its request still open. The time limit then passes without it, and
    // must leave no dialog behind.
    Yuanshen::inst->popClose();
    robot.step();
    skipTime(31);
    robot.wait(1);
    EXPECT_FALSE(Yuanshen::inst);
    EXPECT_FALSE(Dialog::state().modal);
    server.release();
    robot.waitUntil([] { return player().refiningFreeCount == 1; });
    // Nor is a late activation heard over the hub.
    Yuanshen::requstObject = {.role = kPlayerRole, .node = 1, .line = 2};
    server.push(Refining_ActivateResponse{.line = {.mark = ATTR_HIT, .state = 1, .lock = PropertyData::kUnlocked}});
    robot.waitUntil([&] { return line(2).state == 1; });
    EXPECT_EQ(plays(Resource::RES_SOUND_ENHANCE3), activations);
}

TEST_F(RefiningJourney, ALockPressedAfterARenewedLoginTakesTheRecordsOfThatLogin) {
    const server::Role& role = enter(veteran().with([](server::Role& role) { role.contribution = 5000; }));
    robot.tap(Target(player().getPet(player().getSortPets().front())->name).in(*Yuanshen::inst->roleTab)).wait(0.5);
    const RoleId companion = Yuanshen::inst->roleTab->roleId();
    ASSERT_NE(companion, kPlayerRole);
    robot.tap(*Yuanshen::inst->upStarPanel->upStar);
    robot.waitUntil([&] { return findNode({.role = companion, .node = 1})->curLevel == 1; }).wait(1.2);
    // Two active lines are needed: with only one, it would be the last unlocked line and would
    // have no lock button to press.
    for (int number : {1, 2}) {
        robot.tap(lineButton(number));
        robot.waitUntil([&] { return !Dialog::state().modal; });
    }

    int logins = 0;
    // Counts logins from here on, so the wait below ends with the renewed login and not with the
    // one made by enter().
    runningScene().listen(signals().loggedIn, [&] { ++logins; });
    commonData().requestPlayerLogin(role.name, "");
    robot.waitUntil([&] { return logins == 1; }).wait(0.5);
    // The team is made anew, without its refining data until the window asks again: the press changes nothing.
    robot.tap(lineButton(1)).wait(0.3);
    EXPECT_TRUE(Yuanshen::inst);
    // Either outcome is right: no node yet for the renewed team, or one whose first line was not
    // locked by the press.
    const RefiningData* renewed = findNode({.role = companion, .node = 1});
    EXPECT_TRUE(!renewed || renewed->everyPropertyData.at(0).lock != PropertyData::kLocked);
}

}  // namespace
}  // namespace velmoran
