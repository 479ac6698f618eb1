#pragma once

#include "ui/label.h"

namespace velmoran {

struct HourGlassOptions {
    bool withIcon = false;
    /// "00:00:00", or else with days and units.
    bool clockForm = true;
    float fontSize = 16;
    Color color{0, 255, 0};
};

/// A time that counts down by the second, on stage or not, and turns yellow when it has run out.
class QHourGlass : public QWidget {
public:
    explicit QHourGlass(Seconds seconds, const HourGlassOptions& options = {});

    Seconds restTime() const { return restTime_; }
    /// Counts down from there.
    void setRestTime(Seconds seconds);
    /// Holds that time and leaves the text alone, so that `time` may show something else.
    void setTime(Seconds seconds);

    /// "01:01:01"; the hours go past 24.
    static std::string getTimeString(Seconds seconds);
    /// "01天01时01分01秒".
    static std::string getDayTime(Seconds seconds);

    Handle<QLabel> time;

private:
    void tick();
    void showTime();

    bool clockForm_;
    Seconds restTime_ = 0;
    bool counting_ = true;
    /// The text's colour before the time ran out.
    std::optional<Color> runningColor_;
};

}  // namespace velmoran
