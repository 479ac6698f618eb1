#pragma once

#include "ui/image.h"

namespace velmoran {

/// A tier of the treasure pavilion: a pile of plates of its colour that glows until a tier is first chosen. A touch
/// chooses it once it ends, or once the finger has strayed.
class ButtonDeal : public QWidget {
public:
    /// `tier` counts from 1.
    ButtonDeal(int tier, std::string_view picture, std::string_view glow);

    /// Stops the glow for good.
    void quench();

    const int id;
    /// Where it rests; a chosen tier stands above it.
    Point posDeal;
    /// The touch has begun: every tier goes back to rest.
    Callback<> onPressed;
    /// The touch has chosen this tier.
    Callback<> onChosen;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void choose();

    Handle<QImage> glow_;
    bool chosen_ = false;
};

}  // namespace velmoran
