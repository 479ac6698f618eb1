#include "features/hub/hub_tutorial.h"

#include <algorithm>

#include "features/hub/home_layer.h"
#include "features/hub/icon_lists.h"
#include "shell/shell.h"
#include "shell/tutorial/notify_center.h"

namespace velmoran {
namespace {

/// The guild hall lies this much further into the island than the peach garden would bring it.
constexpr float kGuildLead = 100;

/// The hub's icon of a function, or its building; an icon gives the button that takes its presses.
QWidget* findHomeIcon(FunctionId id) {
    const HomeLayer* hub = HomeLayer::inst.get();
    QWidget* found = hub ? hub->findWidget(id) : nullptr;
    if (auto* icon = dynamic_cast<QHomeIcon*>(found)) return icon->button.get();
    return found;
}

bool isBuilding(FunctionId id) {
    return std::ranges::find(kBuildings, id, &HubIcon::id) != std::end(kBuildings);
}

/// Drags the island so that a building stands in the middle of the screen, or as near as the island's ends allow.
// Every building, and to the middle: the island's right end alone leaves the peach garden off a narrow screen, and a
// building that the player has dragged away would be highlighted out of reach.
void bringIntoView(HomeLayer& hub, const QWidget& building, FunctionId id) {
    const float lead = id == FUNCTION_BANGHUI ? kGuildLead : 0;
    const float offCentre = building.worldBounds().center().x - sw() / 2 + lead;
    const float farthest = std::max(hub.csize3.width - sw(), 0.0f);
    hub.voidNode->setX(std::clamp(hub.voidNode->x() - offCentre, -farthest, 0.0f));
}

Sighting sightHubFunction(FunctionId id) {
    // A guide that points at the hub waits until the hub shows it; but the two buildings at the island's far end must
    // be there, or each look is a miss.
    const bool mustStand = id == FUNCTION_PANTAOYUAN || id == FUNCTION_BANGHUI;
    QWidget* found = findHomeIcon(id);
    if (!found) return mustStand ? miss() : notYet();
    if (isBuilding(id)) bringIntoView(*HomeLayer::inst, *found, id);
    return found;
}

}  // namespace

void addHubTutorial(Shell& shell) {
    shell.anchors.add(kHubFunctionIds, sightHubFunction);
    notifyCenter().functionIcon = &HomeLayer::getFuncIconResName;
}

}  // namespace velmoran
