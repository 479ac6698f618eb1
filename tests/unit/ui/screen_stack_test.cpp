/*
 * Checks which node new screens and dialogs are added to, and in what order they are stacked.
 * Hosts are announced first, and the parent is looked up anew at each call, so the answers change
 * as hosts enter or leave the scene.
 */
#include "support/toolkit_test.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

using ScreenStackTest = ToolkitTest;

TEST_F(ScreenStackTest, ScreensStayInOrderAndBelowDialogsHoweverManyArePushed) {
    Dialog::openWaiting();
    // Only three steps are left below the dialogs, so the four screens pushed next would climb
    // past them if the order were not packed again.
    ScreenStack::current().topZ = ZORDER_DIALOG - 3;
    std::vector<Node*> order(4);
    for (Node*& screen : order) screen = &pushUI(make<QLayer>());

    // Pushing a screen that is already up brings it to the top, which the rotation repeats in the
    // expected order.
    pushUI(*order.front());
    std::ranges::rotate(order, order.begin() + 1);
    order.push_back(Dialog::state().modal.get());
    EXPECT_TRUE(std::ranges::equal(scene().children(), order, {}, &Owned<Node>::get));
}

TEST_F(ScreenStackTest, TheHighestHostThatIsUpTakesScreens) {
    EXPECT_EQ(&findGuideParent(), &scene());
    auto& arena = scene().add<QLayer>().get();
    auto& hub = scene().add<QLayer>().get();
    announceHost(PopupHost::Arena, arena);
    announceHost(PopupHost::Hub, hub);
    EXPECT_EQ(pushUI(make<QLayer>()).parent(), &arena);

    // The arena is kept alive but out of the scene, so the hub stands in; it counts again on
    // return without a new announcement.
    Owned<Node> kept = arena.detach();
    EXPECT_EQ(&findGuideParent(), &hub);
    scene().addChild(std::move(kept));
    EXPECT_EQ(&findGuideParent(), &arena);
}

TEST_F(ScreenStackTest, DialogsGoOnTheLoadingLayerOrElseTheFrontChildThatStays) {
    EXPECT_EQ(&findParent(), &scene());
    auto& loading = scene().add<QLayer>().get();
    auto& front = scene().add<QLayer>().get();
    auto& button = scene().add<QButtonGreen>("按住").z(-1).centered();

    Dialog::showFlyString("飘字");
    Dialog::showRtoLString("公告");
    Dialog::openErrorMessage("提示");
    QGuide::show(button, GuideContent::ARROW_DIR_UP, "");
    robot.waitFor("飘字").press(middleOf(button));
    // Floating texts, the error message, the guide and the held button are all passed over.
    EXPECT_EQ(&findParent(), &front);

    announceHost(PopupHost::Loading, loading);
    EXPECT_EQ(&findParent(), &loading);
    // The loading layer takes dialogs only; screens still go to the scene.
    EXPECT_EQ(&findGuideParent(), &scene());
}

}  // namespace
}  // namespace velmoran
