#pragma once

#include <vector>

#include "ui/image.h"

namespace velmoran {

struct FrameOptions {
    bool repeat = true;
    /// The pause between runs.
    Seconds interval = 0;
    int startIndex = 0;
};

/// Numbered pictures shown in turn. One that repeats starts at once; any other is hidden but while it plays.
class QFrameAnimate : public QImage {
public:
    /// `duration` is that of one run through all frames.
    QFrameAnimate(const ResourcePattern& series, Seconds duration, int frameCount, const FrameOptions& options = {});

    /// From the first frame.
    void play();

    /// A run that does not repeat is over.
    Callback<> onFinish;

private:
    std::vector<std::string> frames_;
    Seconds duration_;
    FrameOptions options_;
    ActionHandle run_;
};

}  // namespace velmoran
