/*
 * Shows the month's sign-in calendar, the buttons to sign and to make up a missed day, and a bar
 * with reward boxes. The constructor builds these from signEveryDayData(), and refreshLoading
 * brings them up to date again after a sync. A press checks the stored data, sends a request and
 * opens a waiting message; refreshSign then takes the answer to a sign or a make-up, and
 * refreshBox marks a box as taken. isBuqian tells the two sign answers apart, and selectBox tells
 * refreshBox which box was opened last.
 */
#include "features/rewards/sign_in/sign_every_day.h"

#include "features/rewards/sign_in/sign_every_day_data.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/progress_bar.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kWeek = 7;
constexpr Size kTile{70, 46};
constexpr float kTileGap = 5;
constexpr float kBoxScale = 0.8f;
constexpr Size kBarPanel{730, 150};
constexpr Size kPrizeDialog{450, 350};
/// A box's day value above this stands for the whole month.
constexpr int32_t kMonthDays = 31;

/// A box shows its currencies, its bundle and its item's bare icon; a companion it names shows nothing.
DailyPrizeShown shownOf(const PrizeSignItem& box) {
    return {.kind = box.prizeType,
            .amount = box.prizeCount,
            .item = box.item,
            .bundle = box.resources,
            .signInItem = true,
            .plated = false};
}

}  // namespace

OneDay::OneDay(int day, Size size) : day_(day) {
    setSize(size);
    bg = add<QImage>(Resource::RES_SIGN_EVERYDAY_CANNOTSIGN).at(middle());
    bg->setScale(w() / bg->w(), h() / bg->h());
    constexpr float kInset = 6;
    constexpr float kGap = 2;
    const QLabel& number =
        add<QLabel>(" " + std::to_string(day), plain(18).outlined()).z(1).at(kInset, h() / 2, ANCHOR_LEFTCENTER);
    // The room for the mark between the number and the right inset: in a tile 70 wide with the
    // number ending at 36, 70 - 6 - 36 - 2 leaves 26.
    markRoom_ = w() - kInset - number.right() - kGap;
    sign = add<QImage>(Resource::RES_CHECKBOX).z(2).hidden().at(w() - kInset, h() / 2, ANCHOR_RIGHTCENTER);
    setMark(Resource::RES_CHECKBOX);
}

void OneDay::setMark(std::string_view picture) {
    sign->setPicture(picture);
    // Worked out anew for each picture, as their sizes may differ. In a room of 26, a picture 40
    // by 30 gets 26 / 40 = 0.65, while one of 20 by 20 keeps its size.
    sign->setScale(std::min(1.0f, markRoom_ / std::max(sign->w(), sign->h())));
}

void OneDay::show(int today, bool isSigned) {
    // With today 10 and nothing signed, day 8 is missed, day 12 is coming and hides its mark, and
    // day 10 is neither and gets the prize icon. A signed day is neither missed nor coming
    // whatever its date, so just one of the marks below applies.
    const bool missed = day_ < today && !isSigned;
    const bool coming = day_ > today && !isSigned;
    bg->setPicture(missed ? Resource::RES_SIGN_EVERYDAY_ANSIGN
                          : (coming ? Resource::RES_SIGN_EVERYDAY_CANNOTSIGN : Resource::RES_SIGN_EVERYDAY_SIGN));
    sign->setVisible(!coming);
    if (isSigned) setMark(Resource::RES_CHECKBOX);
    if (missed) setMark(Resource::RES_ERROR);
    if (day_ == today && !isSigned) setMark(Resource::RES_SIGN_PRIZE_ICON);
}

SignEveryDay::SignEveryDay() : QWindow(strings::sign_title) {
    publishAs(inst);
    setEnableTouch(true, true);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    buildCalendar();
    buildButtons();
    buildBar();
    // Placed after the build steps, since refreshLoading above uses bar_ and the box labels
    // without a test and this callback only resets the flag.
    refreshLoading();
    // A refused make-up, or one that was never answered, leaves no make-up waiting.
    whenUnanswered<USER_PrizeFillSigninRequestIos>(*this, [this] { isBuqian = false; });
}

void SignEveryDay::buildCalendar() {
    const SignEveryDayData& data = signEveryDayData();
    const Point topLeft = inner(ANCHOR_TOPLEFT) + Point{14, -6};
    for (int day = 1; day <= data.days; ++day) {
        // Day 10 gives column 2 and row 1, both counted from 0. Heights grow upwards, so later
        // weeks are subtracted from the top.
        const int column = (day - 1) % kWeek;
        const int row = (day - 1) / kWeek;
        everyDay.push_back(add<OneDay>(day, kTile)
                               .at(topLeft.x + column * (kTile.width + kTileGap),
                                   topLeft.y - row * (kTile.height + kTileGap), ANCHOR_TOPLEFT));
    }
    refreshTiles();
    const float left = topLeft.x + kWeek * (kTile.width + kTileGap) + 10;
    auto& rules = add<QPanelText>(Size{w() - left - 28, 3 * (kTile.height + kTileGap) - kTileGap})
                      .at(left, topLeft.y, ANCHOR_TOPLEFT);
    rules.add<QText>(strings::sign_rull, rules.w() - 24, plain(17)).at(12, rules.h() - 12, ANCHOR_TOPLEFT).pack();
}

void SignEveryDay::refreshTiles() {
    const SignEveryDayData& data = signEveryDayData();
    for (size_t at = 0; at < everyDay.size(); ++at) {
        const int day = int(at) + 1;
        everyDay[at]->show(data.todayDay(), data.getIsSign(day));
    }
}

void SignEveryDay::buildButtons() {
    const SignEveryDayData& data = signEveryDayData();
    const float y = 258;
    auto& sign = add<QButtonGreen>("签到").at(w() * 0.62f, y);
    sign.onClicked = [this] { pressSign(); };
    signBtn = sign;
    if (data.signedToday()) {
        sign.setTitle("已签到");
        sign.setEnabled(false);
    }
    const VIPLevelInfo* now = vipTables().getNowVipInfo(VIP_ID_FILL_SIGN);
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_FILL_SIGN);
    const LabelStyle style = plain(16, COLOR_YELLOW).shadowed();
    // The make-up button exists only if the present VIP level has a payCount other than 0;
    // otherwise just the next level's offer is shown, if there is one. buSignBtn and buqianTip
    // then stay empty, so other methods must test them before use.
    if (now && now->payCount != 0) {
        auto& makeUp = add<QButtonGreen>("补签").at(w() * 0.82f, y);
        makeUp.onClicked = [this] { pressMakeUp(); };
        buSignBtn = makeUp;
        if (data.buQian == -1) {
            makeUp.setTitle("已补签");
            makeUp.setEnabled(false);
        }
        if (data.buQianConst <= 0) {
            makeUp.setTitle("补签");
            makeUp.setEnabled(false);
        }
        buqianTip = add<QLabel>(strings::sign_buqian1(data.buQianConst), style).at(makeUp.x(), y + 62);
        if (next) add<QLabel>(strings::sign_buqian3(next->vipLevel, next->payCount), style).at(makeUp.x(), y + 40);
    } else if (next) {
        add<QLabel>(strings::sign_buqian3(next->vipLevel, next->payCount), style).at(w() * 0.82f, y);
    }
}

void SignEveryDay::buildBar() {
    const SignEveryDayData& data = signEveryDayData();
    auto& lower = add<QPanelT1>(kBarPanel).at(w() / 2, inner(ANCHOR_BOTTOMCENTER).y + kBarPanel.height / 2 + 4);
    const float margin = lower.border().left;
    barWidth_ = lower.w() - 2 * margin;
    const float barY = 40;
    bar_ = lower.add<QProgressBar>(Resource::RES_SIGN_PRIZE_LOAD_UP, Resource::RES_SIGN_PRIZE_LOAD_DOWN, barWidth_, 3)
               .at(lower.w() / 2, barY);
    for (int box = 1; box <= SignEveryDayData::kBoxes; ++box) {
        // Each box stands a quarter of the bar past the one before it, with box 1 at the left end.
        const float x = margin + barWidth_ * float(box - 1) / 4;
        auto& button = lower.add<QButton>(Resource::RES_SIGN_BOX_CLOSE(box)).scale(kBoxScale).z(2).at(x, barY + 48);
        button.onClicked = [this, box] {
            // Read again at the press, as the count may have grown since the window was built. The
            // count must reach the threshold, and cangetPrize must not have been cleared, which
            // marks a box already taken.
            const SignEveryDayData& now = signEveryDayData();
            openPrizeDialog(box, now.threshold(box) <= now.siginCount && cangetPrize[size_t(box - 1)]);
        };
        const int threshold = data.threshold(box);
        const std::string caption =
            threshold == data.days ? std::string(strings::sign_dayprize_tip2) : strings::sign_dayprize_tip1(threshold);
        lower.add<QLabel>(caption, plain(16).outlined()).z(3).at(x, barY + 92);
        everyBox[size_t(box - 1)] = {
            button, lower.add<QLabel>("可领取", plain(16, COLOR_GREEN).outlined()).z(3).hidden().at(x, barY + 16)};
        // State 2 is a box already taken. Its label is still hidden here; refreshBoxState shows it
        // when the signed count reaches the threshold.
        if (data.boxState(box) == 2) {
            everyBox[size_t(box - 1)].label->setString("已领取");
            cangetPrize[size_t(box - 1)] = false;
            button.setPushUpImage(Resource::RES_SIGN_BOX_OPENHUISE(box));
        }
    }
}

void SignEveryDay::refreshLoading() {
    const SignEveryDayData& data = signEveryDayData();
    // Never more than the whole bar, whatever the count.
    bar_->setPercent(std::clamp(signFill(data.siginCount, barWidth_) / barWidth_, 0.0f, 1.0f));
    refreshBoxState();
    // A made-up day is marked by a guess when its answer comes, and the guess misses a day after a signed one; the
    // sync that follows names the days, so the calendar and the make-ups left follow it.
    refreshTiles();
    if (buqianTip) buqianTip->setString(strings::sign_buqian1(data.buQianConst));
    // This also runs at the end of the constructor, so after a make-up today this title replaces
    // the one that buildButtons sets when no make-ups remain.
    if (buSignBtn && vipTables().getNowVipInfo(VIP_ID_FILL_SIGN) && data.buQian == -1) {
        buSignBtn->setTitle("已补签");
        buSignBtn->setEnabled(false);
    }
}

void SignEveryDay::refreshBoxState() {
    const SignEveryDayData& data = signEveryDayData();
    for (int box = 1; box <= SignEveryDayData::kBoxes; ++box) {
        // The label shows for a box that is reached, taken or not; its text tells which.
        everyBox[size_t(box - 1)].label->setVisible(data.threshold(box) <= data.siginCount);
    }
}

void SignEveryDay::pressSign() {
    if (signEveryDayData().signedToday()) return Dialog::openErrorMessage("主人，今日已经签过了，明日再来吧。");
    send(USER_PrizeSigninRequest{});
    Dialog::openWaiting(*this, strings::sign_ing);
}

void SignEveryDay::pressMakeUp() {
    const SignEveryDayData& data = signEveryDayData();
    // The price is checked last, so a player who has no make-up left today or this month is told
    // so and not shown the shortage.
    if (data.buQianConst <= 0) return Dialog::openErrorMessage("本月补签次数已用完");
    if (data.buQian == -1) return Dialog::openErrorMessage("今日已补签");
    if (player().currency < data.buQianCost) return Dialog::showTianbi();
    // The count before the request lets refreshSign tell whether the sync came ahead of the
    // answer: 12 kept here and 13 found there means that it did.
    nowSignCount = data.siginCount;
    isBuqian = true;
    send(USER_PrizeFillSigninRequestIos{});
    Dialog::openWaiting(*this, strings::sign_buqian_ing);
}

void SignEveryDay::refreshSign(bool ok, const std::string& message) {
    if (!ok) {
        // A refused make-up waits no more: else the next sign would be taken for a make-up.
        isBuqian = false;
        return Dialog::openErrorMessage(message);
    }
    SignEveryDayData& data = signEveryDayData();
    int day = data.todayDay();
    if (isBuqian) {
        // The result depends on the data as it stands now. If the count has moved from 12 to 13
        // and this gives 6, the step back below marks day 5.
        day = data.getBuqianDay();
        // The sync has come first, so the made-up day already counts as signed.
        if (data.siginCount != nowSignCount) {
            --day;
            nowSignCount = data.siginCount;
        }
        if (buqianTip) buqianTip->setString(strings::sign_buqian1(data.buQianConst));
        isBuqian = false;
    } else {
        signBtn->setTitle("已签到");
        signBtn->setEnabled(false);
    }
    // A day without a tile, such as 0, is passed over. The tile is painted directly, because
    // getIsSign may not know the day before the sync; refreshLoading later draws the tiles from
    // the data.
    if (day >= 1 && day <= std::ssize(everyDay)) {
        OneDay& tile = *everyDay[size_t(day - 1)];
        tile.bg->setPicture(Resource::RES_SIGN_EVERYDAY_SIGN);
        tile.setMark(Resource::RES_CHECKBOX);
        tile.sign->setVisible(true);
    }
}

void SignEveryDay::openSignDialog(DailyPrizeShown prize) {
    // prize is a copy, so the caller's own flags stay as they were. With the empty callback below,
    // the button only closes the dialog.
    prize.signInItem = true;
    prize.plated = false;
    createDialog(strings::sign_tips2, prize, strings::sys_ok, {});
}

void SignEveryDay::openPrizeDialog(int box, bool claimable) {
    // Kept for refreshBox, which is not told which box an answer is for.
    selectBox = box;
    const SignEveryDayData& data = signEveryDayData();
    // There may be fewer records than boxes, and a box without a record opens nothing. Boxes count
    // from 1, so box must not be 0 in the index below.
    if (box > std::ssize(data.prizeMap)) return;
    const PrizeSignItem& record = data.prizeMap[size_t(box - 1)];
    const int state = data.boxState(box);
    const std::string_view tip =
        claimable ? strings::sign_getTip3
                  : (state == 2 ? strings::sign_tips1 : (state == 1 ? strings::sign_getTip3 : strings::sign_tips));
    if (!claimable) {
        createDialog(tip, shownOf(record), "关闭", {});
        return;
    }
    // The record is captured by value, since prizeMap may change while the dialog is open; the
    // threshold is read afresh at the press.
    createDialog(tip, shownOf(record), strings::sign_get, [this, box, record] {
        const int threshold = signEveryDayData().threshold(box);
        const std::string detail = "第" + std::to_string(threshold) + "天";
        CurrencyUses uses;
        if (record.resources[0] > 0)
            uses.push_back(gained(record.resources[0], currency::kTongqian, "签到礼包", detail));
        if (record.resources[1] > 0) uses.push_back(gained(record.resources[1], currency::kTianbi, "签到礼包", detail));
        // The request carries the record's own dayCount, while the detail text names
        // threshold(box). Only currencies with an amount above 0 are listed in uses.
        send(USER_GetSigninPrizeRequest{int8_t(record.dayCount)}, std::move(uses));
        Dialog::openWaiting(*this, record.dayCount > kMonthDays ? std::string(strings::sign_getTip2)
                                                                : strings::sign_getTip1(threshold));
    });
}

void SignEveryDay::createDialog(std::string_view tip, const DailyPrizeShown& prize, std::string_view button,
                                Callback<> onButton) {
    auto& dialog = add<QDialog>(strings::sign_getpreze, kPrizeDialog).z(1000).get();
    dialog.setPos(middle());
    dialog.add<QLabel>(tip, plain(18, COLOR_YELLOW).wrapped(dialog.contentWidth() - 20))
        .at(dialog.w() / 2, dialog.h() - 90);
    auto& shelf = dialog.add<QWidget>(Size{dialog.contentWidth(), 150}).at(dialog.w() / 2, dialog.h() / 2);
    showDailyPrize(shelf, prize);
    // A handle and not a reference, because onButton runs first and may leave the dialog gone; it
    // is tested before popClose.
    const Handle<QDialog> kept = dialog;
    auto& press = dialog.add<QButtonGreen>(button).at(dialog.w() / 2, 60);
    press.onClicked = [kept, onButton = std::move(onButton)] {
        if (onButton) onButton();
        if (kept) kept->popClose();
    };
}

void SignEveryDay::refreshBox() {
    if (selectBox < 1 || selectBox > SignEveryDayData::kBoxes) return;
    Box& box = everyBox[size_t(selectBox - 1)];
    box.button->setPushUpImage(Resource::RES_SIGN_BOX_OPENHUISE(selectBox));
    // From now on a press on this box opens the dialog without a claim, even though the count
    // still reaches its threshold.
    cangetPrize[size_t(selectBox - 1)] = false;
    box.label->setString("已领取");
}

}  // namespace velmoran
