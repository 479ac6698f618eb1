#pragma once

#include "engine/engine.h"
#include "engine/node.h"

namespace velmoran {

/// The root of all that is shown at one time; as large as the window.
class Scene : public virtual Node {
public:
    Scene() {
        setAnchor(ANCHOR_BOTTOMLEFT);
        setSize(winSize());
    }
};

/// There always is one.
Scene& runningScene();

}  // namespace velmoran
