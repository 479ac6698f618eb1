#pragma once

#include <map>

#include "ui/image.h"

namespace velmoran {

/// Shows something turning in space as a series of still pictures, each drawn once, when it is first needed.
class QFlipNode : public QWidget {
public:
    /// Gives the thing as it looks at a rotation, in a node large enough for its perspective.
    using FrameBuilder = std::function<Owned<Node>(Vec3 rotation)>;

    struct Turn {
        /// From the first frame to the last.
        Vec3 angle;
        int steps = 1;
        Vec3 initAngle;
    };

    QFlipNode(FrameBuilder builder, const Turn& turn, Size size);

    /// Goes on from the frame shown until it has turned by `angle`, at the pace of all its steps in `duration`.
    /// Ignored while a flip is running.
    void flip(Seconds duration, float angle);
    bool running() const { return running_; }

    /// From 1. A position outside the frames does nothing.
    void showFrame(int position);
    void showFirstFrame() { showFrame(1); }
    /// After the last comes the first.
    void showNextFrame() { showFrame(currIndex_ % frameCount_ + 1); }
    int currIndex() const { return currIndex_; }

    /// A flip has ended.
    Callback<> onFinish;

private:
    Vec3 rotationAt(int position) const;

    FrameBuilder builder_;
    Turn turn_;
    int frameCount_ = 1;
    int currIndex_ = 1;
    bool running_ = false;
    std::map<int, Handle<QImage>> frames_;
};

}  // namespace velmoran
