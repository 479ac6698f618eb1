#pragma once

#include "ui/layer.h"
#include "ui/screen_stack.h"

namespace velmoran {

/// A clear sheet that covers the screen wherever its parent lies, so that its children have screen coordinates.
/// It ends as soon as it leaves the stage: it never comes back with a screen that was kept for later.
class Popup : public QLayer {
public:
    Popup() { Placing(*this).at(screenCenter(), ANCHOR_CENTER); }

protected:
    void onEnter() override { setPos(parent()->toLocal(screenCenter())); }
    void onExit() override { removeFromParent(); }
};

}  // namespace velmoran
