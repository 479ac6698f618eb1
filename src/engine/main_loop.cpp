/*
 * Runs the engine against the real clock. Each turn handles the waiting SDL events, converts the
 * time since the last turn into steps of fixed length, and draws if at least one step was taken;
 * otherwise it sleeps until the next is due. Time not yet stepped is carried over in owed_. While
 * paused, the loop takes no steps and blocks until an event comes. Input events are translated to
 * world points, keys or text and passed to the touch dispatcher or to whoever has the keyboard.
 */
#include "engine/main_loop.h"

#include <chrono>
#include <thread>

#include "core/fault.h"
#include "core/log.h"
#include "engine/engine.h"
#include "engine/keyboard.h"
#include "engine/scheduler.h"
#include "engine/sdl.h"
#include "engine/touch_dispatcher.h"

namespace velmoran {
namespace {

constexpr int kMostStepsAtOnce = 5;
/// A display's frames come a little early or late; a step this nearly due is taken, to keep one step to each frame.
constexpr Seconds kJitter = kStep / 8;
constexpr int64_t kMouseFinger = -1;

// Other keys give nothing here, since what they type arrives as text events.
std::optional<Key> editingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

void MainLoop::run() {
    using RealClock = std::chrono::steady_clock;
    using RealTime = std::chrono::duration<Seconds>;
    auto last = RealClock::now();
    // Events are handled before each test, so a quit ends the loop without another step or
    // picture.
    for (pumpEvents(); !quitting_; pumpEvents()) {
        const auto now = RealClock::now();
        const Seconds elapsed = RealTime(now - std::exchange(last, now)).count();
        if (paused_) {
            // Without a place to put it, SDL leaves the event in the queue, and the pumpEvents
            // that follows handles it.
            SDL_WaitEvent(nullptr);
            // The time spent minimised is not made up for.
            last = RealClock::now();
        } else if (catchUp(elapsed) > 0) {
            engine_.draw();
            engine_.window.present();
        } else {
            // catchUp took no step, so more than an eighth of a step is still missing and the
            // pause is positive.
            std::this_thread::sleep_for(RealTime(kStep - owed_));
        }
    }
}

int MainLoop::catchUp(Seconds elapsed) {
    // The cap keeps a long stall from causing a burst of steps that would in turn delay the next
    // frame.
    owed_ = std::min(owed_ + elapsed, kMostStepsAtOnce * kStep);
    int steps = 0;
    for (; owed_ + kJitter >= kStep; ++steps) {
        // May go below zero: with 0.9 of a step owed, the step is taken and -0.1 remains. The next
        // frame pays that back, so the average rate stays right.
        owed_ -= kStep;
        engine_.step();
    }
    return steps;
}

void MainLoop::quit() {
    // The loop is out of reach of a static method, so the request goes through SDL's queue, which
    // copies the event.
    SDL_Event event{SDL_QUIT};
    SDL_PushEvent(&event);
}

void MainLoop::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) guarded([&] { handle(event); });
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitting_ = true;
    if (event.type == SDL_WINDOWEVENT) handleWindow(event);
    handlePointer(event);
    handleTyping(event);
}

void MainLoop::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // The release of a finger or button may never reach a window without focus, so open
        // touches end here.
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine_.touches.cancelAll();
        case SDL_WINDOWEVENT_MINIMIZED: return setPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setPaused(false);
        default: return;
    }
}

void MainLoop::setPaused(bool paused) {
    // Repeated events change nothing: maximising a window that is not paused neither cancels
    // touches nor emits a signal.
    if (std::exchange(paused_, paused) == paused) return;
    engine_.touches.cancelAll();
    (paused ? engine_.paused : engine_.resumed).emit();
}

void MainLoop::handlePointer(const SDL_Event& event) {
    // The mouse comes in desktop units, so 400 of 800 becomes 0.5; SDL gives fingers as such
    // fractions already.
    const auto mouseAt = [&](int x, int y) {
        const auto [width, height] = engine_.window.desktopSize();
        return engine_.window.worldAt({x / width, y / height});
    };
    const auto fingerAt = [&] { return engine_.window.worldAt({event.tfinger.x, event.tfinger.y}); };
    TouchDispatcher& touches = engine_.touches;
    const auto begin = [&](int64_t finger, Point point) {
        log::info("touch at {:.0f}, {:.0f}", point.x, point.y);
        touches.begin(finger, point);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) begin(kMouseFinger, mouseAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.end(kMouseFinger, mouseAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return touches.move(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign; this turns it back.
            const float turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            const Point notches{float(event.wheel.x), float(event.wheel.y)};
            return touches.wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), notches * turn);
        }
        case SDL_FINGERDOWN: return begin(event.tfinger.fingerId, fingerAt());
        case SDL_FINGERMOTION: return touches.move(event.tfinger.fingerId, fingerAt());
        case SDL_FINGERUP: return touches.end(event.tfinger.fingerId, fingerAt());
        default: return;
    }
}

void MainLoop::handleTyping(const SDL_Event& event) {
    TextReceiver* receiver = engine_.keyboard.receiver();
    if (!receiver) {
        // Function keys count only while nobody has the keyboard: F1 emits 1 and F12 emits 12.
        const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
        if (key >= SDLK_F1 && key <= SDLK_F12) engine_.functionKey.emit(static_cast<int>(key - SDLK_F1) + 1);
        return;
    }
    if (event.type == SDL_TEXTINPUT) return receiver->insertText(event.text.text);
    if (event.type == SDL_TEXTEDITING) return receiver->compose(event.edit.text);
    if (event.type != SDL_KEYDOWN) return;

    if (const auto key = editingKey(event.key.keysym.sym)) return receiver->press(*key);
    if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        // SDL allocates the text, and it is freed at the end of this block, so a receiver must
        // copy what it keeps.
        const std::unique_ptr<char, ReleaseWith<SDL_free>> pasted(SDL_GetClipboardText());
        receiver->insertText(pasted.get());
    }
}

}  // namespace velmoran
