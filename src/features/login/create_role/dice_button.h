#pragma once

#include "ui/image.h"

namespace velmoran {

/// The die that asks for a random name. It rolls and hops until `stop`, then settles at the end of its hop.
class DiceButton : public QImage {
public:
    DiceButton();

    void roll();
    void stop();
    bool rolling() const { return rolling_; }

    /// The roll has ended and the die is still.
    Callback<> onStopped;

    bool onTouchBegan(const Touch& touch) override;
    /// A touch that strays cancels the click; the die stays pressed until the release.
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    void hop();

    Handle<QImage> spin_;
    Point home_;
    bool rolling_ = false;
    bool stopping_ = false;
};

}  // namespace velmoran
