#pragma once

#include "protocol/game_function.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/image_number.h"

namespace velmoran {

/// A round red badge with a number, shown only while the number is above 0.
class QHomeIconNum : public QImage {
public:
    explicit QHomeIconNum(int number = 0);

    /// Shows the badge with the number, or hides it for 0 or less.
    void setNumber(int number);
    int number() const { return number_; }

    /// What the badge shows in place of digits, such as the news of a quest.
    void setMark(std::string_view picture);

    Handle<QImageNumber> num;

private:
    Handle<QImage> mark_;
    int number_ = 0;
};

/// An icon of the hub: a round face for a function, a badge, and a light and a bounce that catch the eye.
class QHomeIcon : public QWidget {
public:
    static constexpr int TAG_FUNCTION = 200;

    QHomeIcon(std::string_view picture, FunctionId id, Callback<QHomeIcon&> clicked);

    /// The light and the face's bounce, until `stopEffect`.
    void playEffect();
    void playLight();
    /// Ends the light and the bounce, hides the badge and puts the icon back where its row placed it.
    void stopEffect();
    void stopNotify() { stopEffect(); }
    /// Shows a number, and catches the eye.
    void notify(int number);
    /// Bounces the badge until `stopRunEffect`.
    void runEffect();
    void stopRunEffect();
    bool bouncing() const { return act_.running(); }

    /// Records where its row placed it, to go back there after a bounce.
    void settle();

    bool playing() const { return playing_; }

    const FunctionId funcId;
    Handle<QButton> button;
    Handle<QImage> effect;
    Handle<QHomeIconNum> num;
    /// The enhance icon's sign that something can be improved.
    Handle<QImage> redDot;
    /// The online gift's countdown.
    Handle<Node> time;

private:
    ActionHandle act_;
    bool playing_ = false;
    Point stdPos_;
    Point iconPos_;
    Point numPos_;
};

}  // namespace velmoran
