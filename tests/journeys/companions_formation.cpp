/*
 * These journeys edit the formation in its window and follow it from the player's slots to the
 * request, the server's copy and the hub's platforms. While the window is open its edits go
 * straight into player().formationSlots, and the back button sends them only if they differ from
 * the confirmed formation. The server's answer then closes the window, while a refusal leaves it
 * open with the edits. A window removed without saving puts the confirmed slots back. Slot numbers
 * count from 1 and the slot lists from 0, so slot n is always read at index n - 1.
 */
#include "features/companions/formation/bu_zhen.h"
#include "features/hub/home_layer.h"
#include "protocol/team.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/role_items.h"

namespace velmoran {
namespace {

class FormationJourney : public Journey {
protected:
    FormationJourney() : Journey("companions") {}

    // The window is looked up through inst at each call, so the helper also serves after a
    // reopening. It must be called only while a window is up.
    BuZhen& window() { return *BuZhen::inst; }
    Embattle& slot(int number) { return window().board().slot(number); }

    void openWindow() { robot.tap(Resource::RES_HOME_ZHENXING).waitFor(strings::buzhen_title).wait(0.5); }
    /// The slot numbers that hold someone, in order.
    static std::vector<int32_t> members() {
        std::vector<int32_t> held;
        for (const int32_t value : player().formationSlots) {
            // The hero's marker is compared by itself, so he is kept whatever its sign. Other
            // values count only when positive, which drops the empty slots.
            if (value == kSlotPlayer || value > 0) held.push_back(value);
        }
        return held;
    }
};

TEST_F(FormationJourney, ACompanionPlacedAndDraggedOntoTheHeroIsKeptOnClosing) {
    server::Role& role = enterHub(veteran());
    openWindow();
    robot.screenshot("formation");
    ASSERT_EQ(window().list->count(), 1);  // four stand already, with the hero
    const int32_t benched = player().getPetIDs().back();

    // Five stand already: the list's companion finds no place.
    robot.tap(*window().list->get(1)).waitFor(strings::buzhen_openErrorMessage1);
    EXPECT_EQ(window().list->count(), 1);

    // A tapped companion leaves the board, and the benched one takes the first empty slot.
    const int heroSlot =
        1 + static_cast<int>(std::ranges::find(player().formationSlots, kSlotPlayer) - player().formationSlots.begin());
    int leaving = 0;
    // The search stops at the lowest slot with a positive petId, because a found number ends the
    // loop's condition. If it found none, leaving would stay 0, which is no slot number.
    for (int n = 1; n <= kFormationSlots && leaving == 0; ++n) leaving = slot(n).petId > 0 ? n : 0;
    // The id is read before the tap, as the slot is empty afterwards.
    const int32_t left = slot(leaving).petId;
    robot.tap(slot(leaving)).wait(0.2);
    EXPECT_EQ(player().formationSlots[leaving - 1], kSlotEmpty);
    EXPECT_EQ(window().list->count(), 2);
    // The list now holds two: the one who has just left and the one benched from the start. The
    // second item is the benched one, as the two counts below confirm.
    robot.tap(*window().list->get(2)).wait(0.2);
    EXPECT_EQ(std::ranges::count(player().formationSlots, benched), 1);
    EXPECT_EQ(std::ranges::count(player().formationSlots, left), 0);

    // Dragged onto the hero, a companion swaps places with him.
    const int32_t moved = player().formationSlots[leaving - 1];
    // A positive id here shows that the first empty slot was the one just vacated, which the swap
    // below relies on.
    ASSERT_GT(moved, 0);
    const Point from = slot(leaving).worldBounds().center();
    // The drag is made of a short move of 12 and then the long one to the hero's slot, with a wait
    // after each, so that the picture is taken while it is still under way.
    robot.press(from).moveTo(from + Point{12, 0}).wait(0.1);
    robot.moveTo(slot(heroSlot).worldBounds().center()).wait(0.1).screenshot("dragging");
    robot.release().wait(0.3);
    EXPECT_EQ(player().formationSlots[heroSlot - 1], moved);
    EXPECT_EQ(player().formationSlots[leaving - 1], kSlotPlayer);

    // The hero cannot leave.
    robot.tap(slot(leaving)).waitFor(strings::buzhen_openErrorMessage2);
    EXPECT_EQ(player().formationSlots[leaving - 1], kSlotPlayer);
    robot.screenshot("edited");

    // The held slots are copied before closing, to be compared with what the request carries.
    const std::vector<int32_t> edited = members();
    robot.tap(window().backButton).waitFor("布阵成功");
    robot.waitUntilGone(strings::buzhen_title).screenshot("saved");
    const auto sent = server.lastRequest<USER_FormationModifyRequest>();
    // Only occupied slots are sent, in slot order and with the hero among them. Each value needs
    // its slot number beside it, hence the equal sizes.
    EXPECT_EQ(sent.values, edited);
    EXPECT_EQ(sent.slotNumbers.size(), sent.values.size());
    EXPECT_EQ(role.formation[static_cast<size_t>(heroSlot - 1)], moved);
    EXPECT_EQ(role.formation[static_cast<size_t>(leaving - 1)], kSlotPlayer);
    // The hub's platforms stand the saved formation.
    const auto onPlatform = [&](int32_t id) {
        // HomeLayer's platforms are looked through at each call, so the answer is the hub's state
        // after the window has closed.
        return std::ranges::any_of(HomeLayer::inst->plats, [&](const auto& plat) { return plat->id == id; });
    };
    EXPECT_TRUE(onPlatform(benched));
    EXPECT_FALSE(onPlatform(left));
}

TEST_F(FormationJourney, SlotsChangedUnaskedShowInTheWindowWithoutClosingItOrAnsweringItsRequest) {
    enterHub(veteran());
    openWindow();
    int companion = 0;
    for (int n = 1; n <= kFormationSlots && companion == 0; ++n) companion = slot(n).petId > 0 ? n : 0;
    const int32_t id = slot(companion).petId;
    // This is a copy made before the edit, and it serves below as the server's own formation, with
    // the tapped companion still in his slot.
    const auto confirmed = player().formationSlots;
    robot.tap(slot(companion)).wait(0.2);
    // With the answer held back, the window stays in its waiting state, which the modal dialog
    // shows, and the pushed slots arrive in the middle of it.
    server.withholdNext<USER_FormationModifyRequest>();
    robot.tap(window().backButton).wait(0.5);
    ASSERT_TRUE(Dialog::state().modal);

    // As when someone joins or leaves elsewhere: the server's formation, which is not the one asked for.
    server.push(USER_FormationPutResponse{.slots = {confirmed.begin(), confirmed.end()}});
    robot.wait(0.5);
    EXPECT_TRUE(BuZhen::inst);
    EXPECT_FALSE(robot.sees("布阵成功"));
    EXPECT_TRUE(Dialog::state().modal);
    EXPECT_EQ(slot(companion).petId, id) << "the window shows the slots that came";

    // Only the answer to the window's own request reports success, takes the dialog down and
    // closes the window.
    server.release();
    robot.waitFor("布阵成功").waitUntilGone(strings::buzhen_title);
    EXPECT_FALSE(Dialog::state().modal);
}

TEST_F(FormationJourney, ClosingUnchangedOrChangedBackSendsNothing) {
    enterHub(veteran());
    openWindow();
    robot.tap(window().backButton).waitUntilGone(strings::buzhen_title);
    openWindow();
    int companion = 0;
    for (int n = 1; n <= kFormationSlots && companion == 0; ++n) companion = slot(n).petId > 0 ? n : 0;
    const int32_t id = slot(companion).petId;
    robot.tap(slot(companion)).wait(0.2);
    // The id is written straight into the slots, so closing has to compare the formation's content
    // and not whether something was tapped.
    player().formationSlots[companion - 1] = id;  // as it was
    robot.tap(window().backButton).waitUntilGone(strings::buzhen_title);
    // This covers both closings, the untouched one and the one changed back.
    EXPECT_TRUE(server.requests<USER_FormationModifyRequest>().empty());
}

TEST_F(FormationJourney, ARefusalKeepsTheEditsAndAWindowThatLeavesUnsavedPutsTheFormationBack) {
    enterHub(veteran());
    const auto confirmed = player().formationSlots;
    openWindow();
    int companion = 0;
    for (int n = 1; n <= kFormationSlots && companion == 0; ++n) companion = slot(n).petId > 0 ? n : 0;
    robot.tap(slot(companion)).wait(0.2);
    // The edited slots are kept for two later checks: after the refusal and after the late answer.
    const auto edited = player().formationSlots;

    server.refuseNext<USER_FormationModifyRequest>("阵型有误");
    robot.tap(window().backButton).waitFor("阵型有误");
    robot.screenshot("refused");
    EXPECT_TRUE(BuZhen::inst);
    EXPECT_EQ(player().formationSlots, edited);

    // Leaving without a kept formation, as a jump or a scene change would take it off.
    window().removeFromParent();
    // The window was removed without its back button, so no new save went out and the edit must be
    // undone.
    robot.step();
    EXPECT_EQ(player().formationSlots, confirmed);

    // A save that is answered after its window has gone is still kept and said so.
    openWindow();
    // The confirmed formation is back, so the same slot holds the same companion and this tap
    // makes the same edit again.
    robot.tap(slot(companion)).wait(0.2);
    server.withholdNext<USER_FormationModifyRequest>();
    // The wait lets the request go out before the window is removed. Otherwise there would be no
    // save left to answer.
    robot.tap(window().backButton).wait(0.3);
    window().removeFromParent();
    robot.step();
    server.release();
    robot.waitFor("布阵成功");
    // Removal alone would have put the old slots back, so finding the edit here shows that the
    // late answer was applied.
    EXPECT_EQ(player().formationSlots, edited);
}

TEST_F(FormationJourney, LockedSlotsShowTheirLevelAndAnUnknownCompanionIsAnEmptySlot) {
    enterHub(veteran().withLevel(12));
    // Index 8 is slot 9. The id is written before the window opens, so the board meets it while it
    // is being built.
    player().formationSlots[8] = 987654;  // nobody of the team
    openWindow();
    robot.screenshot("locked_slots");
    EXPECT_TRUE(robot.sees("15级开启"));
    // At level 12 slot 3 is still closed, and the drop at the end uses it as its target.
    EXPECT_FALSE(slot(3).isClick);
    EXPECT_EQ(slot(9).petId, Embattle::ID_NONE);
    // members() counts the unknown id because it is positive, but nobody stands on the board for
    // it. With five ids held, for example, the board must count four.
    EXPECT_EQ(window().board().headCount(), static_cast<int>(members().size()) - 1);

    // A drop on a locked slot changes nothing.
    const auto before = player().formationSlots;
    int companion = 0;
    for (int n = 1; n <= kFormationSlots && companion == 0; ++n) companion = slot(n).petId > 0 ? n : 0;
    const Point from = slot(companion).worldBounds().center();
    // The press starts on an occupied slot, so there is somebody to drag and only the locked
    // target can stop the move.
    robot.press(from).moveTo(from + Point{12, 0}).moveTo(slot(3).worldBounds().center()).release().wait(0.2);
    EXPECT_EQ(player().formationSlots, before);
}

}  // namespace
}  // namespace velmoran
