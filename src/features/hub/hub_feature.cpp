/*
 * Connects the hub's gain tracking, screen route and tutorial to the shell.
 */
#include "features/hub/head_frame.h"
#include "features/hub/home_layer.h"
#include "features/hub/hub_tutorial.h"
#include "shell/shell.h"

namespace velmoran {

void addHub(Shell& shell) {
    // Precedes the route, since each HomeLayer listens for gains too.
    followGains(shell);
    shell.routes.add<route::Home>([](const route::Home& hub) { return make<HomeLayer>(hub.showSeize); });
    addHubTutorial(shell);
}

}  // namespace velmoran
