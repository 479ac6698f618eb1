/*
 * Holds a remaining time and writes it into a label, with `tick` scheduled once a second by the
 * constructor. Time runs down only while `counting_` is set, but a time of zero colours the label
 * either way.
 */
#include "ui/hour_glass.h"

#include "ui/image.h"

namespace velmoran {
namespace {

constexpr float kIconGap = 10;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Drops fractions and turns a time below zero into zero: 59.9 gives 59, -3 gives 0.
int64_t wholeSeconds(Seconds seconds) {
    return seconds > 0 ? static_cast<int64_t>(seconds) : 0;
}

}  // namespace

QHourGlass::QHourGlass(Seconds seconds, const HourGlassOptions& options) : clockForm_(options.clockForm) {
    time = add<QLabel>("", plain(options.fontSize, options.color).shadowed({2, -2}));
    // Writes the text before the label is measured below; later texts do not change the size.
    setRestTime(seconds);
    float left = 0;
    float height = time->h();
    if (options.withIcon) {
        const QImage& icon = add<QImage>(Resource::RES_PANTAO_PLANT_SHALOU).at({}, ANCHOR_BOTTOMLEFT);
        left = icon.right() + kIconGap;
        height = icon.h();
    }
    Placing(*time).at(left, height / 2, ANCHOR_LEFTCENTER);
    setSize(time->right(), height);
    scheduleFunc(&QHourGlass::tick, 1);
}

void QHourGlass::setRestTime(Seconds seconds) {
    restTime_ = seconds;
    counting_ = true;
    // The colour returns only for a positive time; restarting at 0 leaves it yellow.
    if (runningColor_ && seconds > 0) time->setTextColor(*std::exchange(runningColor_, std::nullopt));
    showTime();
}

void QHourGlass::setTime(Seconds seconds) {
    restTime_ = seconds;
    counting_ = false;
}

void QHourGlass::tick() {
    // From 1, one tick shows zero and the next turns the text yellow.
    if (restTime_ <= 0) {
        // Later ticks find the text yellow already, and must not store that as the colour to
        // restore.
        if (time->style().color != COLOR_YELLOW) runningColor_ = time->style().color;
        time->setTextColor(COLOR_YELLOW);
    } else if (counting_) {
        restTime_ = std::max<Seconds>(restTime_ - 1, 0);
        showTime();
    }
}

void QHourGlass::showTime() {
    time->setString(clockForm_ ? getTimeString(restTime_) : getDayTime(restTime_));
}

std::string QHourGlass::getTimeString(Seconds seconds) {
    const int64_t whole = wholeSeconds(seconds);
    return format("%02d:%02d:%02d", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

std::string QHourGlass::getDayTime(Seconds seconds) {
    const int64_t whole = wholeSeconds(seconds);
    return format("%02d天%02d时%02d分%02d秒", whole / kDay, whole % kDay / kHour, whole % kHour / kMinute,
                  whole % kMinute);
}

}  // namespace velmoran
