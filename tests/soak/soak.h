#pragma once

#include <deque>

#include "soak/interference.h"
#include "support/journey.h"
#include "support/places.h"
#include "support/random_player.h"

namespace velmoran {

struct SoakOptions {
    uint64_t seed = 1;
    int actions = 1000;
    /// Actions between two checks of the way back to the hub and of a new login.
    int checkEvery = 400;
    /// Prints every action.
    bool trace = false;
    /// Where the names of the screens reached go, one a line.
    Path report;
};

/// One seed's run: a veteran logs in by taps, then plays at random while the server misbehaves. Every so often the
/// misbehaviour stops, the client logs in anew and must hold what the server keeps, and the game's own close and back
/// buttons must lead to the hub. It fails on a logged fault, a mismatch, a screen with no way back, and a crash.
class Soak : public Journey {
public:
    explicit Soak(SoakOptions options);

    void TestBody() override;

private:
    void logInByTaps();
    void play();
    void checkpoint();
    void renewLogin();
    void compareWithServer();
    void returnToHub();
    bool hubIsAtRest() const;
    std::vector<Node*> screensOverHub() const;
    void checkFaults();
    /// Ends the run, with the seed, the action and the last moves.
    [[noreturn]] void fail(const std::string& problem);
    void report() const;

    SoakOptions soak_;
    Places places_;
    Interference interference_;
    RandomPlayer player_;
    Random random_;
    int action_ = 0;
    int logins_ = 0;
    std::deque<std::string> lastMoves_;
    std::vector<std::string> faults_;
    Subscription faultWatch_;
    Subscription loginWatch_;
};

/// Thrown by `Soak::fail`, so that a failed run stops at once.
struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velmoran
