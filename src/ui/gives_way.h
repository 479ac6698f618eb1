#pragma once

#include <vector>

#include "engine/node.h"

namespace velmoran {

/// Put into a screen's own title, way back or corner button: its parent keeps out of sight while a window stands over
/// the screen, whose frame would cut it, whose close button would stand on it, and whose own title names what is seen.
/// It shows again when the last window goes, unless something else had hidden it first. At the shape that the screens
/// were drawn for it stays where it is.
class GivesWayToWindows : public virtual Node {
public:
    /// A window came over the screen (+1) or left it (-1).
    static void windowsOver(int change);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void follow();

    /// Whether this hid its parent, and so is the one to show it again.
    bool hidParent_ = false;
    static inline int windowsOver_ = 0;
    static inline std::vector<GivesWayToWindows*> onStage_;
};

/// Put into a window, or a dialog as large: while it is on the stage, the screen's own title, way back and corner
/// buttons give way to it.
class StandsOverScreen : public virtual Node {
protected:
    void onEnter() override;
    void onExit() override;

private:
    bool counted_ = false;
};

}  // namespace velmoran
