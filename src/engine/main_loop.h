#pragma once

#include "core/clock.h"

union SDL_Event;

namespace velmoran {

class Engine;

/// Plays the engine in real time: input, as many steps as are due, a picture.
class MainLoop {
public:
    explicit MainLoop(Engine& engine) : engine_(engine) {}

    /// Returns when the window is closed or `quit` is called.
    void run();
    /// Hands the waiting input to the engine.
    void pumpEvents();
    /// Runs the steps that `elapsed` of real time make due, and gives their number. Time beyond five steps is lost.
    int catchUp(Seconds elapsed);

    /// Asks the running loop to end after this frame.
    static void quit();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleTyping(const SDL_Event& event);
    void setPaused(bool paused);

    Engine& engine_;
    Seconds owed_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace velmoran
