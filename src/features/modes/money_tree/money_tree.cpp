/*
 * Runs the money tree dialog: a shake is paid for, copper rains while the reply is awaited, and
 * the result is shown. `press()` starts a single shake at once, while a batch first asks the
 * server for its price and shakes after the player confirms. `shake()` locks the controls and
 * starts the rain; `processRock` stores the copper and turns the button to collect. The rain's end
 * or a collect leads to `rockResult`, and `clearResult` unlocks the controls once a result has
 * been shown. `refurbishWord` sets texts, mode and picker from the VIP counters, and `locked_`
 * keeps it from freeing controls in the middle of a shake.
 */
#include "features/modes/money_tree/money_tree.h"

#include "core/runtime.h"
#include "engine/grid_node.h"
#include "model/activity_marks.h"
#include "model/common_data.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "ui/activity_mark.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kDialog{640, 470};
// With 5 shakes left the button offers a batch and the picker shows; with 4 it offers single
// shakes only.
constexpr int kBatchFrom = 5;
constexpr float kTreeScale = 0.85f;
constexpr float kRootScale = 1.2f;
constexpr float kButtonScale = 0.9f;
constexpr float kCoinScale = 0.2f;
constexpr int kStars = 6;
// At 0.01 seconds a tick, a full rain drops 350 coins in about 3.5 seconds; the tick after those
// ends it.
constexpr int kRainTicks = 350;
constexpr Seconds kRainTick = 0.01;
constexpr Seconds kResultShown = 2.5;
constexpr float kPickerY = 58;

/// The coin rain's ticks, shared by every money tree of the run: a rain cut short leaves its count to the next.
struct MoneyTreeRain {
    int ticks = 0;
};

int& rainTicks() {
    return runState<MoneyTreeRain>().ticks;
}

// A widget that can also be warped as a grid: `wobblePhone` shakes it and `stopEffects` casts it
// back to `GridNode` to clear the warp.
class TreeGrid : public QWidget, public GridNode {};

/// Tells when a press is taken, before its click, which may come after the face has changed.
class ShakeButton : public QButton {
public:
    using QButton::QButton;

    bool onTouchBegan(const Touch& touch) override {
        // A press that the button itself refuses is not reported, so a disabled button records no
        // mode.
        if (!QButton::onTouchBegan(touch)) return false;
        onPressed();
        return true;
    }

    Callback<> onPressed;
};

/// The word on a shake's luck, in percent; none for 0.
std::string_view commentFor(int luck) {
    if (luck == 0) return {};
    // Each bound belongs to the lower word: 80 gives the first and 81 the second, 100 the third
    // and 101 the fourth.
    if (luck <= 80) return strings::moneytree_word1;
    if (luck <= 90) return strings::moneytree_word2;
    if (luck <= 100) return strings::moneytree_word3;
    return strings::moneytree_word4;
}

void setGrey(QButton& button, bool grey) {
    grey ? button.setImageButtonGray() : button.setImageButtonNormal();
}

}  // namespace

// The widgets have to be built before the closing `refurbishWord()`, which writes to the button,
// the picker and the labels without checking them.
MoneyTree::MoneyTree() : QDialog("摇钱树", kDialog, COLOR_MASK) {
    publishAs(inst);
    buildTree();
    buildPicker();
    buildTexts();
    addStars();
    backButton->onClicked = [this] {
        stopRain();
        popClose();
    };
    // A refused shake gives the controls back and forgets the rain.
    whenUnanswered<USER_RockRequest>(*this, [this] {
        stopRain();
        stopEffects();
        unlock();
        refurbishWord();
    });
    refurbishWord();
}

void MoneyTree::buildTree() {
    // The scaled height, as the tree's foot is set at 0.7 of it: a root picture 100 high becomes
    // 120, and the tree starts 84 above the border.
    const float rootHeight = pictureSize(Resource::RES_MONEYTREE_ROOT).height * kRootScale;
    add<QImage>(Resource::RES_MONEYTREE_ROOT).scale(kRootScale).at(w() / 2, border().bottom, ANCHOR_BOTTOMCENTER);
    auto& grid = add<TreeGrid>().get();
    grid.setSize(size());
    grid.setAnchor(ANCHOR_BOTTOMLEFT);
    grid.setPos({});
    bgNode_ = grid;
    imageView_ = grid.add<QImage>(Resource::RES_MONEYTREE_TREE)
                     .scale(kTreeScale)
                     .at(w() / 2, border().bottom + rootHeight * 0.7f, ANCHOR_BOTTOMCENTER);
    auto& button =
        add<ShakeButton>(Resource::RES_LOGIN_BTN, strings::moneytree_shake, ButtonOptions{.title = heading(28)})
            .scale(kButtonScale)
            .z(5)
            .at(w() / 2, kPickerY);
    // Kept for the click, since a reply may change the mode while the finger is down. A press on
    // "shake" that ends after the change to collect thus neither shakes nor collects.
    button.onPressed = [this] { pressedMode_ = mode_; };
    button.onClicked = [this] {
        // A tap does what the face said when the finger came down; one whose face has changed since does nothing.
        const Mode seen = std::exchange(pressedMode_, std::nullopt).value_or(mode_);
        // The click has used up the recorded mode by now, so an old press cannot affect a later
        // one. A click without a recorded press counts as made in the current mode.
        if (seen == mode_) press();
    };
    rockOneBtn = button;
}

void MoneyTree::buildPicker() {
    const float boxX = w() - 110;
    inputBg_ = add<QImage>(Resource::RES_SIGN_EVERYDAY_ANSIGN).z(5).at(boxX, kPickerY);
    rockTime_ = add<QLabel>("", heading(24, COLOR_YELLOW).outlined()).z(6).at(boxX, kPickerY);
    tipText_ = add<QLabel>("请选择次数", plain(18).shadowed()).z(5).at(boxX, kPickerY + 38);
    const float reach = inputBg_->w() / 2 + 26;
    auto& sub = add<QButton>(Resource::RES_ARROW_UP).rotation(-90).z(5).at(boxX - reach, kPickerY);
    sub.onClicked = [this] { stepCount(-1); };
    subBtn = sub;
    auto& more = add<QButton>(Resource::RES_ARROW_UP).rotation(90).z(5).at(boxX + reach, kPickerY);
    more.onClicked = [this] { stepCount(1); };
    addBtn = more;
}

void MoneyTree::buildTexts() {
    const float left = border().left + 12;
    useText_ = add<QLabel>("", plain(20).shadowed()).z(5).at(left, 36, ANCHOR_LEFTCENTER);
    spareText_ = add<QLabel>("", plain(20).shadowed()).z(5).at(left, 66, ANCHOR_LEFTCENTER);
    vipText_ =
        add<QLabel>("", plain(20, COLOR_YELLOW).shadowed()).z(5).at(left, h() - border().top - 24, ANCHOR_LEFTCENTER);
}

void MoneyTree::addStars() {
    Random& random = runtime().random;
    for (int star = 0; star < kStars; ++star) {
        const float x = w() * float(random.between(20, 80)) / 100;
        const float y = h() * float(random.between(40, 85)) / 100;
        add<QAnimation>(Resource::RES_MONEYTREE_CTN).z(2).at(x, y);
    }
}

// Gives the next VIP level that changes the shakes and its number of them, or two zeros when there
// is none. Callers take two zeros as nothing to advertise.
std::pair<int, int32_t> MoneyTree::nextVip() const {
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_MONEYTREE);
    return next ? std::pair{next->vipLevel, next->payCount} : std::pair{0, 0};
}

// Called at the start, after a refusal, and at both the showing and the clearing of a result. It
// sets the mode from the shakes left, so it also ends collect mode.
void MoneyTree::refurbishWord() {
    const VIPInfo counters = vipTables().countersOf(VIP_ID_MONEYTREE);
    spareTime_ = counters.payCount;
    spareText_->setString(strings::moneytree_spareTime(spareTime_));
    const bool spent = spareTime_ <= 0;
    useText_->setString(spent ? "明日再来！" : strings::moneytree_cost_tianbi(counters.payCost));
    // A tree spent for the day looks it at once; else the faces of a shake's locked controls stay grey until its
    // result lets them go, as their touches do.
    if (spent || !locked_) setGrey(*rockOneBtn, spent);
    // Keeps the choice within what is left: 7 chosen with 3 left becomes 3.
    batchCount_ = std::min(batchCount_, spareTime_);
    rockTime_->setString(std::to_string(batchCount_));

    const bool batch = spareTime_ >= kBatchFrom;
    setMode(batch ? Mode::Batch : Mode::Single);
    for (QWidget* part : {static_cast<QWidget*>(addBtn.get()), static_cast<QWidget*>(subBtn.get()),
                          static_cast<QWidget*>(inputBg_.get()), static_cast<QWidget*>(tipText_.get()),
                          static_cast<QWidget*>(rockTime_.get())}) {
        part->setVisible(batch);
    }
    // Locked arrows come free with the shake's result, as the button does, whatever the count.
    if (!locked_) {
        addBtn->setClickEnabled(batch);
        subBtn->setClickEnabled(batch);
    }

    const auto [level, shakes] = nextVip();
    vipText_->setString(strings::moneytree_vip_change(level, shakes));
    vipText_->setVisible(level != 0 || shakes != 0);
}

void MoneyTree::setMode(Mode mode) {
    // Mode and title change together, because the click handler relies on the face telling what a
    // press will do.
    mode_ = mode;
    switch (mode) {
        case Mode::Single: rockOneBtn->setTitle(strings::moneytree_shake); break;
        case Mode::Batch: rockOneBtn->setTitle(strings::moneytree_shakeMore); break;
        case Mode::Collect: rockOneBtn->setTitle(strings::moneytree_start); break;
    }
}

// Wraps at both ends: with 7 left, one step up from 7 gives 1 and one step down from 1 gives 7.
void MoneyTree::stepCount(int by) {
    batchCount_ += by;
    if (batchCount_ > spareTime_) batchCount_ = 1;
    if (batchCount_ < 1) batchCount_ = spareTime_;
    rockTime_->setString(std::to_string(batchCount_));
}

// Each test lets collect pass, since its shake is already under way and paid. Any other press
// needs unlocked controls, a shake left and enough currency for one shake.
void MoneyTree::press() {
    if (locked_ && mode_ != Mode::Collect) return;
    // A collect takes a shake already paid, so it needs none left.
    if (spareTime_ <= 0 && mode_ != Mode::Collect) {
        const auto [level, shakes] = nextVip();
        if (level == 0 && shakes == 0) return Dialog::openErrorMessage("哎呀！今日摇钱次数已经用完啦！");
        Dialog::openVIPConfirm(format("哎呀！今日摇钱次数已经用完啦！\n 充值VIP%d级可使用%d次摇钱树！", level, shakes));
        return;
    }
    const VIPInfo counters = vipTables().countersOf(VIP_ID_MONEYTREE);
    if (mode_ != Mode::Collect && counters.payCost > player().currency) return Dialog::openErrorMessage("天币不足！");
    switch (mode_) {
        // Only asks for the price of the batch. Nothing is locked or shaken until
        // `processRockMore` has the player's consent.
        case Mode::Batch: return sendAndWait(USER_RockMoreTimeRequest{batchCount_});
        case Mode::Single:
            sendAndWait(USER_RockRequest{.count = 1}, {spent(counters.payCost, currency::kTianbi, "摇钱树", "第1次")});
            // The rain starts without waiting for the reply, which may arrive during the rain or
            // after it.
            return shake(1);
        case Mode::Collect:
            // `processRock` had freed the button, so it is locked again here; this keeps a second
            // tap from collecting twice while the result is up.
            setBtnState();
            stopRain();
            stopEffects();
            return rockResult();
    }
}

// The purse is checked when the player confirms, not when the question opens, as it may have
// changed in between. `whileAlive` ties the answer to this dialog, whose members it uses.
void MoneyTree::processRockMore(const USER_RockNotifyMsg& reply) {
    const std::string question = format("现在狂摇%d次吗？\n累计花费%d天币。", reply.count, reply.cost);
    Dialog::openConfirm(
        question, whileAlive([this, reply] {
            if (reply.cost > player().currency) return Dialog::openErrorMessage("天币不足！");
            send(USER_RockRequest{.count = reply.count},
                 {spent(reply.cost, currency::kTianbi, "摇钱树", "第" + std::to_string(reply.count) + "次")});
            shake(reply.count);
        }));
}

// Clearing the copper matters because `rockResult` takes its presence as the sign that a reply has
// come.
void MoneyTree::shake(int32_t /*count*/) {
    // Each shake shows its own copper, or none when its reply never comes.
    money_.reset();
    gotMessage_.clear();
    setBtnState();
    wobblePhone();
}

// Only the shake button is given back, and `locked_` stays set, so collecting is the one action
// open. Calling `refurbishWord` here would undo the collect mode.
void MoneyTree::processRock(const USER_RockResponse& reply) {
    money_ = reply.copper;
    gotMessage_ = std::string(commentFor(reply.luck));
    setMode(Mode::Collect);
    rockOneBtn->setClickEnabled(true);
    setGrey(*rockOneBtn, false);
}

// The one list that both locking and unlocking go through, so that no control is locked and then
// forgotten.
std::array<QButton*, 4> MoneyTree::controls() const {
    return {addBtn.get(), subBtn.get(), rockOneBtn.get(), backButton.get()};
}

void MoneyTree::setBtnState() {
    locked_ = true;
    for (QButton* button : controls()) {
        button->setClickEnabled(false);
        setGrey(*button, true);
    }
}

void MoneyTree::unlock() {
    locked_ = false;
    for (QButton* button : controls()) {
        button->setClickEnabled(true);
        setGrey(*button, false);
    }
}

// Starts the phone, the warp of the grid, the swing of the tree, the sound and the rain. The
// animations repeat without end, so every way out of a shake must go through `stopEffects`.
void MoneyTree::wobblePhone() {
    auto& phone = add<QImage>(Resource::RES_MONEYTREE_PHONE).z(20).get();
    phone.setAnchor({0.65f, 0.35f});
    phone.setPos(middle());
    phone.runAction(act::forever(act::sequence({act::rotateTo(0.2, 45), act::rotateTo(0.2, -45)})));
    phoneImg_ = phone;
    bgNode_->runAction(act::forever(act::shakeGrid(7, 15, 10, 4)));
    // The repeated -3 holds the tree for a tenth of a second, so one swing lasts 0.4 seconds.
    imageView_->runAction(act::forever(
        act::sequence({act::rotateTo(0.1, 3), act::rotateTo(0.1, -3), act::rotateTo(0.1, -3), act::rotateTo(0.1, 3)})));
    AudioManager::playEffect(Resource::RES_SOUND_MONEYTREE);
    moneyFall_ = scheduleFunc(
        [this](Seconds) {
            // The count goes back to 0 only when a rain runs to its end. One cut short after 200
            // ticks leaves the next only 150 coins, about 1.5 seconds. The rain is stopped before
            // the result is shown, and the return skips this tick's coin.
            if (++rainTicks() > kRainTicks) {
                stopRain();
                stopEffects();
                rockResult();
                rainTicks() = 0;
            }
            dropCoin();
        },
        kRainTick);
}

void MoneyTree::dropCoin() {
    Random& random = runtime().random;
    const float x = w() * float(random.between(500, 9500)) / 10000;
    const float y = h() * float(random.between(3000, 8500)) / 10000;
    auto& coin = add<QImage>(Resource::RES_MONEYTREE_TONG_MONEY).scale(kCoinScale).z(15).at(x, y);
    // The coin falls to the border, bounces to a quarter of the height it fell (75 for a fall of
    // 300), rests and removes itself. It lives about 1.6 seconds, so at a coin every hundredth of
    // a second some 160 are on screen at once.
    coin.runAction(
        act::sequence({act::eased(ease::out(0.3f), act::moveTo(0.3, {x, border().bottom})), act::delay(0.005),
                       act::eased(ease::bounceOut, act::jumpBy(0.8, {}, (y - border().bottom) / 4, 1)), act::delay(0.5),
                       act::remove()}));
}

void MoneyTree::stopRain() {
    moneyFall_.stop();
}

// Tests the tree, the grid and the phone first, as it may run when no shake is showing.
void MoneyTree::stopEffects() {
    AudioManager::stopEffect(Resource::RES_SOUND_MONEYTREE);
    if (bgNode_) {
        bgNode_->stopAllActions();
        dynamic_cast<GridNode&>(*bgNode_).clearWarp();
    }
    if (imageView_) {
        imageView_->stopAllActions();
        // Stopping the swing leaves the tree at whatever angle it had, so it is set upright by
        // hand.
        imageView_->setRotation(0);
    }
    if (phoneImg_) phoneImg_->removeFromParent();
    AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
}

// Reached when the rain runs out or the player collects. The back button is freed in both cases,
// so the dialog can be closed even if no reply came; the copper is shown only if one did.
void MoneyTree::rockResult() {
    backButton->setClickEnabled(true);
    setGrey(*backButton, false);
    if (money_) {
        auto& layer = add<QWidget>(size()).z(30).at({}, ANCHOR_BOTTOMLEFT);
        showLayer_ = layer;
        auto& title = layer.add<QLabel>(strings::moneytree_getTongQian, heading(30, COLOR_GOLD).outlined())
                          .at(w() / 2, h() * 0.75f);
        const std::vector<OperateActivityData>& marks = activityMark();
        if (!marks.empty()) {
            if (!marks.front().icon.empty()) {
                layer.add<QActivityMark>(marks.front().icon).at(title.left() - 30, title.top() + 10);
            }
            // Comes after the icon is read, since `marks` refers to the shared list. The marks are
            // used up even when the first has no icon.
            useUpActivityMarks();
        }
        layer.add<QLabel>(gotMessage_, heading(26, COLOR_YELLOW).outlined()).at(middle());
        layer.add<QImageNumberBigRed>(std::to_string(*money_)).scale(0.5f).at(middle() + Point{0, 60});
        Dialog::showFlyString("+" + std::to_string(*money_) + std::string(strings::getitem_copper), COLOR_GREEN);
    }
    signals().moneyTreeShaken.emit();
    stopAllActions();
    // Drops an earlier timer, so that this result gets its full 2.5 seconds.
    clearScreen_.stop();
    clearScreen_ = scheduleFuncOnce([this] { clearResult(); }, kResultShown);
    refurbishWord();
}

void MoneyTree::clearResult() {
    // Without a result shown the shake stays locked: until a reply turns the button to collect, or, when one has, until
    // the player collects it.
    if (!showLayer_) return;
    showLayer_->removeFromParent();
    // Unlocking comes first because it turns every control on and `refurbishWord` leaves locked
    // ones alone. The refresh then switches the arrows off below 5 shakes and greys the button
    // when none are left.
    unlock();
    refurbishWord();
}

void MoneyTree::onEnter() {
    QDialog::onEnter();
    gc();
}

void MoneyTree::onExit() {
    QDialog::onExit();
    // The rain's timer calls into this dialog, so it must not outlast its showing.
    stopRain();
}

void MoneyTree::onCleanup() {
    QDialog::onCleanup();
    gc();
}

}  // namespace velmoran
