/*
 * Counts the windows on the stage in one shared number, and has each registered piece hide or show
 * its parent when that number changes or when the piece itself enters the stage.
 */
#include "ui/gives_way.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/window.h"

namespace velmoran {

void GivesWayToWindows::windowsOver(int change) {
    windowsOver_ = std::max(windowsOver_ + change, 0);
    for (GivesWayToWindows* chrome : onStage_) chrome->follow();
}

void GivesWayToWindows::onEnter() {
    Node::onEnter();
    onStage_.push_back(this);
    // Catches up with windows that came or went while this was off the stage.
    follow();
}

void GivesWayToWindows::onExit() {
    std::erase(onStage_, this);
    Node::onExit();
}

void GivesWayToWindows::follow() {
    Node* own = parent();
    // At the shape that the screens were drawn for, they stand as drawn, under the window.
    if (!own || winSize() == STD_DESIGN_SIZE) return;
    // A parent that is already hidden is not claimed, so the last window's leaving does not show
    // it.
    if (windowsOver_ > 0 && !hidParent_ && own->isVisible()) {
        own->setVisible(false);
        hidParent_ = true;
    } else if (windowsOver_ == 0 && std::exchange(hidParent_, false)) {
        own->setVisible(true);
    }
}

void StandsOverScreen::onEnter() {
    Node::onEnter();
    // `counted_` pairs each +1 with one -1, even if this is called twice.
    if (!std::exchange(counted_, true)) GivesWayToWindows::windowsOver(+1);
}

void StandsOverScreen::onExit() {
    if (std::exchange(counted_, false)) GivesWayToWindows::windowsOver(-1);
    Node::onExit();
}

}  // namespace velmoran
