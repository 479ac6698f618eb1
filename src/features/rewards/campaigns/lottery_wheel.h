#pragma once

#include <array>
#include <vector>

#include "protocol/lottery.h"
#include "ui/widget.h"

namespace velmoran {

class QButton;
class QIconLabel;
class QImage;
class QLabel;
class QLayer;
class QActivityCell;

/// Where the wheel's highlight is after so many ticks of a run that stops on `seed`, and how it moves on.
struct WheelRun {
    static constexpr int kFirstStep = 20;

    int seed = 0;         // the winning cell, 1 to 16
    int refreshTime = 1;  // ticks since the start, from 1
    int step = kFirstStep;
    int isStep = 0;
    int refreshIndex = 1;  // the place before the highlighted cell
    bool bolLeftDir = false;

    /// What one tick did.
    struct Advance {
        bool moved = false;
        bool stopped = false;
        int cell = 0;  // lit by the move
        int time = 0;  // the tick count at the move, which the trail goes by
    };
    /// One tick of 0.02 s.
    Advance tick();
};

/// The cell two behind and one behind the lit one, and the opacity of each, for a trail at tick `t`.
struct WheelTrail {
    int cell = 0;
    int opacity = 255;
};
std::vector<WheelTrail> trailOf(int cell, int tick, int seed);

/// The wheel page of the events window: 16 prize cells around a 6 by 4 grid, the price, the message and the start
/// button. A run speeds up, runs and slows down to stop on the server's cell; then the prize is shown.
class LotteryWheel : public QWidget {
public:
    LotteryWheel(Size size, int32_t campaignId);

    /// Icons, counts, button, message and price from the state.
    void refreshLottery();
    /// A run to the cell, from 1 to 16.
    void playAni(int cell);
    /// Before the page goes: lifts the lock and the prize display, which lie on the window and not on the page.
    void leave();
    bool running() const { return running_; }
    /// The cell of the last run.
    int seed() const { return run_.seed; }
    /// The cells in ring order.
    const std::vector<Handle<QActivityCell>>& cells() const { return activityCell; }
    Handle<QButton> lottery;

private:
    void buildRing();
    void start();
    void setAni();
    void setSeedLevel(int cell, int tick);
    void setEnable(bool enabled);
    void setUnclick();
    void finishAnimateCallBack();
    void closePrize();
    void currStartAni(Seconds delay, int count, Seconds interval);
    void currStopAni();

    int32_t campaignId_;
    Handle<QWidget> ring_;
    std::vector<Handle<QActivityCell>> activityCell;
    std::vector<Handle<QImage>> activityCellDi;
    Handle<QIconLabel> tianbi;
    Handle<QLabel> lotterymsg;
    Handle<QLayer> touchMask;
    Handle<QLayer> display_;
    WheelRun run_;
    bool running_ = false;
    bool displayClosed_ = false;
    Timer runTick_;
    Timer startSche;
    Timer displayTimer_;
    int blinkTick_ = 0;
    bool blinkShown_ = true;
};

}  // namespace velmoran
