#pragma once

#include "features/growth/workshop/enhance.h"

namespace velmoran {

/// Offers the starter piece of the selected free slot, for the copper of that slot.
class StarterGearPanel : public QWidget {
public:
    StarterGearPanel(Enhance& window, int slot);

    Handle<QButton> buyButton;

private:
    void buy();

    Enhance& window_;
    int slot_;
    GameItem preview_;
};

}  // namespace velmoran
