#include "features/modes/sky_activity/sky_activity.h"
#include "shell/shell.h"
#include "ui/list_item.h"
#include "ui/screen_stack.h"

// The sky activities hub, from the hub's icon. The list itself comes with the login, into the player.
namespace velmoran {

void addSkyActivities(Shell& shell) {
    shell.routes.add<route::SkyActivities>([]() -> Owned<Node> {
        // There is only ever one hub: the one on stage comes to the front with the newest list.
        if (SkyActivity* hub = SkyActivity::inst.get()) {
            hub->refreshActivity();
            pushUI(*hub);
            return nullptr;
        }
        return make<SkyActivity>();
    });
    shell.anchors.add(WIDGET_ID_65, SkyActivity::inst, &SkyActivity::joinBtn);
    // Once the window is up, a row that its list lacks is awaited, and no miss.
    shell.anchors.add(WIDGET_ID_63, SkyActivity::inst, [](const SkyActivity& hub) {
        return hub.hasShow() ? orNotYet(hub.findWidget(SkyActivityId::Fortune)) : miss();
    });
}

}  // namespace velmoran
