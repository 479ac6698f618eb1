#pragma once

#include "call_record.h"
#include "support/journey.h"

namespace velmoran {

/// The real client against the local server in this process, as the journeys play it, with frames drawn.
class Play : public Journey {
public:
    Play() : Journey("bench") {}
    void TestBody() override {}

    using Journey::enterHub;
    using Journey::robot;
    using Journey::server;
    using Journey::waitForScene;

    /// A step and its picture, as the main loop makes them; reading a pixel back makes the driver really draw.
    static void frame();
    static void finishFrame();
    /// What the main loop does between two frames that is not the game's: here, the local server's turn.
    void betweenFrames() { robot.afterStep(); }

    /// Starts a fight of the veteran's five against a bot's five, and returns with it under way.
    void startFiveAgainstFive();
};

}  // namespace velmoran
