/*
 * Sets up the state that widgets share and clears the stage when it ends.
 */
#include "ui/toolkit.h"

#include "content/resource.h"
#include "engine/engine.h"
#include "engine/texture_cache.h"
#include "engine/touch_dispatcher.h"
#include "ui/dialog.h"

namespace velmoran {

Toolkit::Toolkit()
    : audioManager(engine().audio),
      dialogs_(std::make_unique<DialogState>()),
      greenButtonFace_(engine().textures.get(Resource::RES_BTN_GREEN)) {
    listen(engine().touches.touchBeginning, [this](const Touch& touch) { worldPosition = touch.point; });
}

// The body runs before the members are destroyed, so nodes that leave the stage here can still use
// them.
Toolkit::~Toolkit() {
    engine().clearStage();
}

}  // namespace velmoran
