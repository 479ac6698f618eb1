#pragma once

#include "ui/image.h"
#include "ui/panel.h"

namespace velmoran {

/// A gauge that fills from the left, and keeps the fill's rounded ends however short it is.
class QProgressBar : public QWidget {
public:
    /// The background may be empty. `inset` is the room between each of its ends and the fill.
    QProgressBar(std::string_view fill, std::string_view background, float width, float inset = 0, double fraction = 0);

    /// 1 is full. It is not clamped, but one that is no finite number counts as 0.
    void setPercent(double fraction);
    double percent() const { return percent_; }

    /// Makes a node ride on the end of the fill.
    void setHead(Owned<Node> head);
    /// Divides the bar into `parts` with a tick mark.
    void setCurve(std::string_view picture, int parts);

private:
    /// The fill when it is at least as long as its picture.
    Handle<QPanel> bar_;
    /// A shorter fill: the picture slides in behind a stencil of itself.
    Handle<Node> clip_;
    Handle<QImage> circle_;
    Handle<Node> head_;
    float fullLength_ = 0;
    double percent_ = 0;
};

/// A pulsing glow for the head of a loading bar.
class QLoadingHead : public QWidget {
public:
    QLoadingHead();
};

}  // namespace velmoran
