#pragma once

#include "ui/image.h"

namespace velmoran {

/// The veiled maiden of the fate palace. She shrinks under the finger, and a tap while a draw is pending does nothing.
class BelleButton : public QWidget {
public:
    BelleButton();

    /// A draw is under way: the veil hides behind its looping animation, and `poll` runs every 0.15 s.
    void startDraw(Callback<> poll);
    /// Stops the animation and the poll, and shows the veil again.
    void stopDraw();
    bool drawing() const { return drawing_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

    /// The veil image, which holds the price label, the stars and the cloth.
    Handle<QImage> image;
    Handle<QImage> ani;
    /// Seconds that the poll has counted.
    Seconds time = 0;

private:
    ActionHandle stopschedule;
    bool drawing_ = false;
};

}  // namespace velmoran
