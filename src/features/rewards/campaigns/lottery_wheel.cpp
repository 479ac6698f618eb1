/*
 * Builds the prize wheel, spins it and shows what was won. A tap on the start button sends a draw
 * request, and the stop reply comes back through the window into playAni with the winning cell.
 * From there a timer feeds setAni, which takes each advance from WheelRun and lights the ring by
 * trailOf. The end of the run unlocks the window, shows the prize, then asks for a new prize list
 * and blinks the ring. Cells count from 1 in run and replies, while the vectors of cells, lights
 * and prizes count from 0.
 */
#include "features/rewards/campaigns/lottery_wheel.h"

#include "content/amount.h"
#include "content/util.h"
#include "engine/actions.h"
#include "engine/ease.h"
#include "features/rewards/campaigns/campaign_data.h"
#include "model/player.h"
#include "shell/requests.h"
#include "shell/widgets/prize_cell.h"
#include "shell/widgets/shortage.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// The cells fill only the border of this grid: 24 places less the 4 by 2 middle leave 16, and the
// middle holds the button, the cost and the message.
constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr float kGap = 5;
// The tick limits below count in this unit, 50 to the second, so 405 ticks are 8.1 seconds.
constexpr Seconds kTick = 0.02;
/// The run ends at the advance that meets the winning cell after this many ticks, and two more a cell.
constexpr int kStopTicks = 405;
/// From this many ticks, and two more a cell, each advance takes a tick longer.
constexpr int kSlowingTicks = 210;
constexpr int kFastestStep = 2;
constexpr int kOneBehindOpacity = 200;
constexpr int kTwoBehindOpacity = 150;
constexpr int kDisplayOpacity = 200;
constexpr Seconds kDisplayTime = 3;
constexpr float kZoomFrom = 9;

/// Column and row from the top left of each cell, in ring order: clockwise from the top-left corner.
constexpr std::array<std::pair<int, int>, lottery::kCells> kRing{{{0, 0},
                                                                  {1, 0},
                                                                  {2, 0},
                                                                  {3, 0},
                                                                  {4, 0},
                                                                  {5, 0},
                                                                  {5, 1},
                                                                  {5, 2},
                                                                  {5, 3},
                                                                  {4, 3},
                                                                  {3, 3},
                                                                  {2, 3},
                                                                  {1, 3},
                                                                  {0, 3},
                                                                  {0, 2},
                                                                  {0, 1}}};

/// The cell `back` places behind `cell`, around the ring.
int behind(int cell, int back) {
    // Adding the ring's length before the remainder keeps the value from going negative at the
    // seam: one behind cell 1 is (1 - 1 - 1 + 16) % 16 + 1 = 16.
    return (cell - 1 - back + lottery::kCells) % lottery::kCells + 1;
}

/// The window that holds the page, over which the lock and the prize go.
Node& windowOf(Node& page) {
    // With no QWindow above the page, the climb ends at the topmost node, so there is still a node
    // to return.
    Node* node = &page;
    while (node->parent() && !dynamic_cast<QWindow*>(node)) node = node->parent();
    return *node;
}

std::string prizeText(const ItemRecord& prize) {
    if (prize.type == ITEM_TYPE_RESOUSE) return returnResNum(prize.getGameItemCount()) + prize.name;
    return prize.name + "x" + std::to_string(prize.count);
}

}  // namespace

// Counts one timer tick. The light moves only on the tick where isStep reaches step, so a smaller
// step means a faster run; on the other ticks the result has moved unset.
WheelRun::Advance WheelRun::tick() {
    Advance advance;
    if (++isStep == step) {
        isStep = 0;
        advance.moved = true;
        advance.time = refreshTime;
        // Both must hold: the light is due on the winning cell and enough ticks have passed. For
        // cell 5 that is 415 ticks, and a light that is elsewhere by then runs on until it comes
        // round to 5.
        if (seed == refreshIndex + 1 && refreshTime >= kStopTicks + 2 * seed) {
            advance.stopped = true;
            advance.cell = seed;
            return advance;
        }
        advance.cell = refreshIndex + 1;
        // The flag is set when the index reaches 15, the last one. The next advance still reports
        // cell 16 and only then puts the index back to 0.
        if (bolLeftDir) {
            refreshIndex = 0;
            bolLeftDir = false;
        } else if (++refreshIndex == lottery::kCells - 1) {
            bolLeftDir = true;
        }
        // For cell 5 the run slows after tick 220. The step grows by one an advance and stays at
        // kFirstStep once there, so the light creeps through its last cells.
        if (refreshTime > kSlowingTicks + 2 * seed) {
            step = std::min(step + 1, kFirstStep);
        } else if (step > kFastestStep) {
            // Only a step above 2 is cut, so it never falls below 1. At 0 the count would never
            // meet it and the light would stand still.
            step -= 2;
        }
    }
    ++refreshTime;
    return advance;
}

std::vector<WheelTrail> trailOf(int cell, int tick, int seed) {
    std::vector<WheelTrail> lit{{cell, 255}};
    // The later the winning cell, the longer the trail lasts, up to a cap. For cell 5 the first
    // follower shows from tick 60 to 279 and the second from 120 to 239; for cell 16 the caps of
    // 360 and 300 end them.
    if (tick >= 60 && tick < 180 + 20 * seed && tick < 360) lit.push_back({behind(cell, 1), kOneBehindOpacity});
    if (tick >= 120 && tick < 140 + 20 * seed && tick < 300) lit.push_back({behind(cell, 2), kTwoBehindOpacity});
    return lit;
}

LotteryWheel::LotteryWheel(Size size, int32_t campaignId) : campaignId_(campaignId) {
    setSize(size);
    auto& back = add<QImage>(Resource::RES_LOTTERY_BG).z(-1).at(middle());
    // Stretched to the page, over which it must not spill.
    back.setScale(w() / back.w(), h() / back.h());
    // The ring comes first, because refreshLottery writes to the cells, button and labels made
    // here.
    buildRing();
    refreshLottery();
}

void LotteryWheel::buildRing() {
    const Size base = pictureSize(Resource::RES_LOTTERY_GOODDITU);
    auto& ring =
        add<QWidget>(Size{kColumns * base.width + (kColumns - 1) * kGap, kRows * base.height + (kRows - 1) * kGap})
            .at(middle());
    ring_ = ring;
    const std::vector<ItemRecord>& prizes = campaignData().lotteryData;
    // Lights and cells are pushed in the same order, so one index finds both, and it is the cell
    // number less 1.
    for (int place = 0; place < lottery::kCells; ++place) {
        const auto [column, row] = kRing[size_t(place)];
        // Heights count from the bottom while rows count from the top. For row 3 the sum comes to
        // half a cell's height, the bottom row.
        const Point centre{column * (base.width + kGap) + base.width / 2,
                           ring.h() - row * (base.height + kGap) - base.height / 2};
        ring.add<QImage>(Resource::RES_LOTTERY_GOODDITU).at(centre);
        // The light lies under the cell, and shows as a rim around it.
        activityCellDi.push_back(ring.add<QImage>(Resource::RES_LOTTERY_SELE).z(1).hidden().at(centre));
        const bool filled = place < std::ssize(prizes);
        const int quality = filled ? prizes[size_t(place)].quality : 0;
        auto& cell = ring.add<QActivityCell>("", 0,
                                             ActivityCellOptions{.background = Resource::RES_LOTTERY_DOLD,
                                                                 .glowQuality = quality >= 4 ? quality : 0})
                         .z(2)
                         .at(centre);
        activityCell.push_back(cell);
    }
    const float middleX = ring.w() / 2;
    auto& start =
        ring.add<QButton>(Resource::RES_ENTERGAME, strings::fantastic_trial).z(3).at(middleX, ring.h() / 2 - 30);
    // The local button is also called start, so the method has to be named through this.
    start.onClicked = [this] { this->start(); };
    lottery = start;
    auto& cost = ring.add<QLabel>(strings::yuanshen_cost, plain(18, COLOR_YELLOW).shadowed())
                     .z(3)
                     .at(middleX - 20, ring.h() / 2 + 30, ANCHOR_RIGHTCENTER);
    tianbi = ring.add<QTianbiLabel>("0").z(3).at(cost.right() + 4, cost.y(), ANCHOR_LEFTCENTER);
    lotterymsg = ring.add<QLabel>("", plain(18).shadowed()).z(3).at(middleX, ring.h() / 2 + 62);
}

void LotteryWheel::refreshLottery() {
    const CampaignData& data = campaignData();
    for (size_t place = 0; place < activityCell.size(); ++place) {
        QActivityCell& cell = *activityCell[place];
        // A list shorter than the ring leaves places over, which lose the icon, count and tap of
        // an earlier list.
        if (place >= data.lotteryData.size()) {
            cell.setIcon("");
            cell.setCount(0);
            cell.onClicked = {};
            continue;
        }
        const ItemRecord& prize = data.lotteryData[place];
        cell.setIcon(getItemResName(prize.iconId));
        cell.setCount(prize.getGameItemCount());
        // The prize is captured as a copy, since the next list replaces the records in
        // lotteryData.
        cell.onClicked = [this, prize, place] {
            for (const Handle<QActivityCell>& other : activityCell) other->sel->setVisible(false);
            activityCell[place]->sel->setVisible(true);
            showPrizeTip(prize);
        };
    }
    // During a run the locked window's grey button stays grey, whatever a prize list says.
    const bool open = data.lotteryCode == 0 && !running_;
    lottery->setPushUpImage(open ? Resource::RES_ENTERGAME : Resource::RES_LOGIN_HUIBTN);
    lottery->setClickEnabled(open);
    lotterymsg->setString(data.lotterymsg);
    tianbi->setTitle(returnResNum(data.lotteryprize), Glint::None);
}

void LotteryWheel::start() {
    // A balance equal to the price is enough; only a higher price stops the draw before anything
    // is sent.
    if (campaignData().lotteryprize > player().currency) return Dialog::showTianbi();
    // The blinking must stop before the lights go out, or its next tick would light them again
    // during the draw.
    currStopAni();
    setUnclick();
    sendAndWait(SLOT_StartRequest{campaignId_});
}

void LotteryWheel::playAni(int cell) {
    // Fields not named here return to their defaults, so each run begins with fresh counters.
    run_ = {.seed = cell};
    running_ = true;
    setEnable(false);
    runTick_ = scheduleFunc([this](Seconds) { setAni(); }, kTick);
}

// Drops a run or a prize display without the closing steps: no new list is asked for and no
// blinking starts. The lock and the display hang on the window, so they need removing by hand.
void LotteryWheel::leave() {
    running_ = false;
    runTick_.stop();
    displayTimer_.stop();
    if (touchMask) touchMask->removeFromParent();
    if (display_) display_->removeFromParent();
}

void LotteryWheel::setAni() {
    if (!running_) return;
    const WheelRun::Advance advance = run_.tick();
    if (!advance.moved) return;
    if (advance.stopped) {
        // Cleared before setEnable(true), whose refreshLottery keeps the button grey while this is
        // set.
        running_ = false;
        runTick_.stop();
        QActivityCell& winner = *activityCell[size_t(advance.cell - 1)];
        ring_->add<QArmature>(Resource::RES_FATEEFF_EQUIP).z(4).at(winner.pos()).playAndRemove();
        // A tick of 0 lies below both trail limits, so the winner is lit alone and at full
        // opacity.
        setSeedLevel(advance.cell, 0);
        AudioManager::playEffect(Resource::RES_SOUND_REFINING);
        setEnable(true);
        finishAnimateCallBack();
        return;
    }
    setSeedLevel(advance.cell, advance.time);
    AudioManager::playEffect(Resource::RES_SOUND_RANDOM);
}

void LotteryWheel::setSeedLevel(int cell, int tick) {
    // Opacity is reset along with visibility, because the blinking later shows these lights
    // without setting it.
    for (const Handle<QImage>& light : activityCellDi) {
        light->setVisible(false);
        light->setOpacity(255);
    }
    for (const WheelTrail& lit : trailOf(cell, tick, run_.seed)) {
        QImage& light = *activityCellDi[size_t(lit.cell - 1)];
        light.setVisible(true);
        light.setOpacity(lit.opacity);
    }
}

void LotteryWheel::setEnable(bool enabled) {
    if (enabled) {
        if (touchMask) touchMask->removeFromParent();
        // Unlocking does not itself open the button; the refresh decides that from lotteryCode.
        refreshLottery();
        return;
    }
    lottery->setPushUpImage(Resource::RES_LOGIN_HUIBTN);
    // A stop that the server sends again during a run keeps the one lock, which the run's end lifts.
    if (touchMask) return;
    // Over the whole window, its close button included, and over all that lies beside it.
    Node& window = windowOf(*this);
    auto& mask = window.add<QLayer>().z(10000).get();
    mask.setSize(winSize());
    mask.setPos(window.toLocal({}));
    mask.setEnableTouch(true, true);
    touchMask = mask;
}

void LotteryWheel::setUnclick() {
    for (const Handle<QActivityCell>& cell : activityCell) cell->sel->setVisible(false);
    for (const Handle<QImage>& light : activityCellDi) light->setVisible(false);
}

void LotteryWheel::finishAnimateCallBack() {
    const std::vector<ItemRecord>& prizes = campaignData().lotteryData;
    // A list that arrived during the run may be shorter and have nothing at this cell, so there is
    // no prize to display.
    if (run_.seed < 1 || run_.seed > std::ssize(prizes)) return closePrize();
    const ItemRecord prize = prizes[size_t(run_.seed - 1)];
    // Lets closePrize act once for this display.
    displayClosed_ = false;
    Node& window = windowOf(*this);
    auto& layer = window.add<QLayer>(Color{0, 0, 0, kDisplayOpacity}).z(20000).get();
    layer.setPos(window.toLocal({}));
    layer.setEnableTouch(true, true);
    layer.onClicked = [this] { closePrize(); };
    display_ = layer;
    const Point centre = layer.middle();
    layer.add<QImage>(Resource::RES_ACTIVE_AWARDDC).at(centre);
    layer.add<QImage>(Resource::RES_ACTIVE_AWARDBG).at(centre + Point{0, 120});
    auto& frame = layer.add<QImage>(Resource::RES_DIALOG_ICON).z(2).scale(kZoomFrom).at(centre + Point{0, 30});
    auto& icon = layer.add<QImage>(getItemResName(prize.iconId)).z(3).scale(kZoomFrom).at(frame.pos());
    const auto zoom = [] {
        // Shrinks from 9 to 0.2 in half a second, then springs to full size in 0.2 seconds.
        return act::sequence({act::scaleTo(0.5, 0.2f), act::eased(ease::elasticOut, act::scaleTo(0.2, 1))});
    };
    icon.runAction(zoom());
    const Handle<QWidget> shown = layer;
    frame.runAction(act::sequence(
        {zoom(), act::call([this, shown, prize, place = frame.pos()] {
             // A tap can close the layer during the zoom; then nothing is added and no timer
             // starts.
             if (!shown) return;
             auto& glow = shown->add<QImage>(Resource::RES_ACTIVE_ROTATE).z(1).scale(1.5f).opacity(150).at(place);
             glow.runAction(act::forever(act::rotateBy(4, 360)));
             shown->add<QLabel>(prizeText(prize), plain(30, Util::getQualityColor(prize.quality)).shadowed())
                 .z(4)
                 .at(place + Point{0, -95});
             // The three seconds count from the end of the zoom, so an untouched display closes
             // about 3.7 seconds after it opened.
             displayTimer_ = scheduleFuncOnce([this] { closePrize(); }, kDisplayTime);
         })}));
}

void LotteryWheel::closePrize() {
    // A tap and the timer both lead here, and the flag lets only the first of them send the
    // request and start the blinking.
    if (displayClosed_) return;
    displayClosed_ = true;
    displayTimer_.stop();
    currStartAni(2, 9, 0.5);
    send(SLOT_ItemsRequest{campaignId_});
    if (display_) display_->removeFromParent();
}

void LotteryWheel::currStartAni(Seconds delay, int count, Seconds interval) {
    currStopAni();
    // Turns the delay into a number of ticks: 2 seconds at 0.5 give 4. With an interval above 1
    // the delay is itself taken as the number of ticks.
    const int wait = interval > 1 ? int(delay) : int(delay / interval);
    blinkTick_ = 0;
    blinkShown_ = true;
    startSche = scheduleFunc(
        [this, wait, count](Seconds) {
            if (++blinkTick_ < wait) return;
            // With a wait of 4 and a count of 9, ticks 4 to 12 switch the ring on and off,
            // starting with on, and tick 13 darkens it and ends. A count of 0 blinks until it is
            // stopped.
            if (count != 0 && blinkTick_ >= wait + count) {
                setUnclick();
                return currStopAni();
            }
            for (size_t place = 0; place < activityCell.size(); ++place) {
                activityCell[place]->sel->setVisible(blinkShown_);
                activityCellDi[place]->setVisible(blinkShown_);
            }
            blinkShown_ = !blinkShown_;
        },
        interval);
}

void LotteryWheel::currStopAni() {
    // The lights stay as the last blink left them, so a caller that wants them dark calls
    // setUnclick as well.
    startSche.stop();
}

}  // namespace velmoran
