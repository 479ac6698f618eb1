#pragma once

#include <array>
#include <vector>

#include "features/rewards/daily_prize/daily_prize_view.h"
#include "ui/window.h"

namespace velmoran {

class QButton;
class QButtonGreen;
class QImage;
class QLabel;
class QProgressBar;

/// One day of the calendar: its ground, " %d" at its left and a mark at its right.
class OneDay : public QWidget {
public:
    OneDay(int day, Size size);

    /// Ground and mark for the day, as the month stands.
    void show(int today, bool isSigned);
    /// Shows that mark, small enough to leave the day's number clear.
    void setMark(std::string_view picture);

    Handle<QImage> bg;
    Handle<QImage> sign;

private:
    int day_;
    float markRoom_ = 0;
};

/// The month's sign-in: a calendar of the signed, missed and coming days, today's sign and the make-up of a missed
/// day, and a bar of signed days with five boxes along it. The server decides every prize; the window checks the
/// gates before it asks, and marks the outcome.
class SignEveryDay : public QWindow {
public:
    static inline Handle<SignEveryDay> inst;

    SignEveryDay();

    /// The bar, the boxes' labels, the make-up button, and the calendar after a sync.
    void refreshLoading();
    /// A sign or a make-up was answered.
    void refreshSign(bool ok, const std::string& message);
    void openSignDialog(DailyPrizeShown prize);
    /// The box of the open box dialog was granted.
    void refreshBox();

    bool isBuqian = false;
    int nowSignCount = 0;
    int selectBox = 0;

private:
    struct Box {
        Handle<QButton> button;
        Handle<QLabel> label;
    };

    void buildCalendar();
    void buildButtons();
    void buildBar();
    void refreshTiles();
    void refreshBoxState();
    void pressSign();
    void pressMakeUp();
    void openPrizeDialog(int box, bool claimable);
    void createDialog(std::string_view tip, const DailyPrizeShown& prize, std::string_view button, Callback<> onButton);

    std::vector<Handle<OneDay>> everyDay;
    std::array<Box, 5> everyBox;
    std::array<bool, 5> cangetPrize{true, true, true, true, true};
    Handle<QButtonGreen> signBtn;
    Handle<QButtonGreen> buSignBtn;
    Handle<QLabel> buqianTip;
    Handle<QProgressBar> bar_;
    float barWidth_ = 0;
};

}  // namespace velmoran
