/*
 * Feeds SDL events to the main loop and checks what reaches the stage, the keyboard's receiver and
 * the scrolling views. The fixture's helpers push one event each and pump it at once, so its
 * effect can be checked on the next line. Mouse positions are window pixels counted from the top,
 * while touches arrive in design units counted from the bottom. The remaining tests cover the
 * loop's own timekeeping: how many steps a stretch of time is worth, and what happens while the
 * window is minimised.
 */
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/color_layer.h"
#include "engine/edit_box.h"
#include "engine/list_view.h"
#include "engine/main_loop.h"
#include "engine/page_view.h"
#include "engine/scheduler.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

class EngineLoop : public StageTest {
protected:
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.pumpEvents();
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void finger(Uint32 type, int id, float x, float y) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
    /// Notches of the wheel with the mouse there; down is negative.
    void wheel(int x, int y, int notches) {
        send({.wheel = {
                  .type = SDL_MOUSEWHEEL, .y = notches, .direction = SDL_MOUSEWHEEL_NORMAL, .mouseX = x, .mouseY = y}});
    }
    void window(Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
    void key(SDL_Keycode code) { send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}); }
    void text(Uint32 type, std::string_view typed) {
        SDL_Event event{.edit = {.type = type}};
        // The rest of the event is zero, which is what ends the text, so `typed` has to be shorter
        // than the event's buffer.
        typed.copy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, typed.size());
        send(event);
    }

    void noteTouches() {
        const auto note = [this](const char* phase) {
            return [=, this](const Touch& touch) {
                heard += fmt::format("{} {:.0f},{:.0f} ", phase, touch.point.x, touch.point.y);
                return true;
            };
        };
        scene().setTouchListener({note("down"), note("move"), note("up"), note("cancel")});
    }

    MainLoop loop{engine()};
    std::string heard;
};

TEST_F(EngineLoop, TheLeftButtonAndRealFingersTouchUntilTheFocusGoes) {
    noteTouches();
    mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 110, .y = 40}});
    finger(SDL_FINGERDOWN, 3, 0.5, 0.25);
    mouse(SDL_MOUSEBUTTONUP, 120, 40);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    finger(SDL_FINGERUP, 3, 0.5, 0.25);
    // Neither the right button nor a motion without a button is heard. The finger gives fractions
    // of the window: half of 1136 is 568, and a quarter down from 640 is 480. Losing the focus
    // cancels that touch, so its later lifting goes unheard.
    EXPECT_EQ(heard, "down 100,600 move 110,600 down 568,480 up 120,600 cancel 568,480 ");
}

TEST_F(EngineLoop, AResizedWindowScalesThePictureAndTheTouchesBetweenBars) {
    noteTouches();
    scene().add<ColorLayer>(kWhite, Size{3000, 3000}).centered();
    SDL_SetWindowSize(SDL_RenderGetWindow(engine().window.renderer()), 568, 640);
    // At half scale the picture is 568 by 320 with a bar of 160 above and below. Row 430 is 270
    // into the picture, so 50 pixels above its lower edge, which makes 100 units; column 50 makes
    // 100 as well.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 430);
    EXPECT_EQ(heard, "down 100,100 ");
    EXPECT_EQ(winSize(), Size(1136, 640));
    EXPECT_EQ(colorsAt({{9, -4}, {9, 4}, {1130, 636}, {1130, 644}}), ".WW.");
}

TEST(EngineWindow, FitsTheStandardSizeAndExtendsTheOtherAxis) {
    // At 720 / 640 = 1.125 pixels a unit, 1280 pixels come to 1137.8 units, rounded to 1138. The
    // square window is bound by its width instead: 480 pixels show 960 units, and the height grows
    // to match.
    EXPECT_EQ(Window({.size = {1280, 720}, .offscreen = true}).designSize(), Size(1138, 640));
    EXPECT_EQ(Window({.size = {480, 480}, .offscreen = true}).designSize(), Size(960, 960));
}

TEST_F(EngineLoop, KeepsSixtyStepsASecondAndCatchesUpFiveAtMost) {
    for (const int rate : {30, 60, 144}) {
        int steps = 0;
        // What a frame leaves over has to be carried to the next: at 144 frames a second a single
        // frame is shorter than a step, and many must take none.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += loop.catchUp(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
    EXPECT_EQ(loop.catchUp(30), 5);
    // The time beyond the five steps was dropped, not saved up for this call.
    EXPECT_EQ(loop.catchUp(0), 0);
}

TEST_F(EngineLoop, TakesNoStepWhileMinimisedNorMakesUpForTheTimeAfter) {
    scene().listen(engine().paused, [&] { heard += "paused "; });
    scene().listen(engine().resumed, [&] { heard += "resumed "; });
    int steps = 0;
    scene().scheduleFunc(
        [&] {
            if (steps++ == 0) heard += "step ";
            MainLoop::quit();
        },
        0);
    // Restoring a window that was not minimised must not announce a resume; the expected text
    // starts with the pause.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    // The event that wakes the loop has to come from another thread, since this one is inside
    // run() until a step asks it to quit.
    const std::jthread desktop([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event restored{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
        SDL_PushEvent(&restored);
    });
    loop.run();
    EXPECT_EQ(heard, "paused resumed step ");
    // Making up for the time away would take the most steps that one frame may.
    EXPECT_LT(steps, 5);
}

TEST_F(EngineLoop, AnEditBoxComposesEditsAtItsCaretAndKeepsItsLimit) {
    using enum EditEvent;
    std::vector<EditEvent> events;
    EditBox& box = scene().add<EditBox>(Size{200, 40}).at(200, 200);
    box.onEdit = [&](EditEvent event) { events.push_back(event); };
    box.setCharacterLimit(4);
    box.setPlaceHolder("名字");
    robot.tap("名字");

    text(SDL_TEXTEDITING, "ni");
    // While the input method is composing, this key belongs to it: the box neither takes "ni" as
    // its text nor reports a Return.
    key(SDLK_RETURN);
    EXPECT_TRUE(robot.sees("ni"));
    EXPECT_EQ(box.getText(), "");
    text(SDL_TEXTINPUT, "你好吗");
    key(SDLK_LEFT);
    key(SDLK_BACKSPACE);
    // The caret stands between the two characters left after the backspace. The line break is
    // dropped, and the limit of four leaves room for a and b but not for c.
    text(SDL_TEXTINPUT, "a\nbc");
    EXPECT_EQ(box.getText(), "你ab吗");

    box.setPassword();
    EXPECT_EQ(robot.visibleText(), "[****] ");
    key(SDLK_RETURN);
    text(SDL_TEXTINPUT, "x");
    EXPECT_THAT(events, testing::ElementsAre(Began, Changed, Changed, Changed, Return, Ended));
}

TEST_F(EngineLoop, AFunctionKeyIsHeardWhileNothingIsTypedInto) {
    std::vector<int> keys;
    const Subscription hearing = engine().functionKey.connect([&](int key) { keys.push_back(key); });
    key(SDLK_F2);
    key(SDLK_F12);
    key(SDLK_a);
    EditBox& box = scene().add<EditBox>(Size{200, 40}).at(200, 200);
    box.beginEditing();
    key(SDLK_F2);
    EXPECT_THAT(keys, testing::ElementsAre(2, 12));
}

TEST_F(EngineLoop, TheKeyboardLeavesABoxOnATouchElsewhereAndWithItsRemoval) {
    EditBox& first = scene().add<EditBox>(Size{200, 40}).at(200, 200);
    EditBox& second = scene().add<EditBox>(Size{200, 40}).at(200, 300);
    robot.type(first, "a").tapAt({900, 500});
    EXPECT_FALSE(first.isEditing());

    first.beginEditing();
    // Starting to edit the second box ends the editing of the first, whose callback then removes
    // the second in the middle of its own beginEditing(). The keyboard must not be left pointing
    // at the removed box.
    first.onEdit = [&] { second.removeFromParent(); };
    second.beginEditing();
    EXPECT_EQ(engine().keyboard.receiver(), nullptr);
}

TEST_F(EngineLoop, TheWheelScrollsTheViewUnderTheMouseThroughItsOwnRowsButNotThroughWhatCoversIt) {
    const TouchListener covering{
        .began = [](const Touch&) { return true; }, .swallows = true, .covers = [](Point) { return true; }};
    // Twenty rows of 50 in a view 200 high at the bottom left, each of which takes touches, like a button.
    ListView& list = scene().add<ListView>(Size{200, 200}).get();
    for (int row = 0; row < 20; ++row) {
        Node& item = list.pushItem(make<Node>());
        item.setSize(200, 50);
        item.setTouchListener(covering);
    }
    PageView& pages = scene().add<PageView>(Size{400, 200}).at(300, 0);
    for (int page = 0; page < 3; ++page) pages.addEmptyPage();

    // Row 540 is 100 units above the bottom, inside the list. Two notches give 120, so one is
    // worth 60.
    wheel(100, 540, -2);
    EXPECT_EQ(list.offset().y, 120);
    wheel(100, 540, 1);
    // Neither this point, right of the pages, nor the next, above the list, is over a view, so the
    // offset stays at 60.
    wheel(900, 540, -1);
    wheel(100, 300, -1);
    EXPECT_EQ(list.offset().y, 60);
    wheel(100, 540, 5);
    EXPECT_EQ(list.offset().y, 0);

    // On the pages one notch turns a whole page, 400 units sideways; the wait lets the turn
    // finish.
    wheel(500, 540, -1);
    robot.wait(1);
    EXPECT_EQ(pages.currentPage(), 1);
    EXPECT_EQ(pages.offset().x, 400);

    // A sheet in front, such as a window's backdrop, keeps the wheel from both.
    Node& sheet = scene().add<Node>().get();
    sheet.setSize(1136, 640);
    sheet.setTouchListener(covering);
    wheel(100, 540, -1);
    wheel(500, 540, 1);
    robot.wait(1);
    EXPECT_EQ(list.offset().y, 0);
    EXPECT_EQ(pages.currentPage(), 1);
}

}  // namespace
}  // namespace velmoran
