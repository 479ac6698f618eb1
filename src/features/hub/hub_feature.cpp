#include "features/hub/head_frame.h"
#include "features/hub/home_layer.h"
#include "features/hub/hub_tutorial.h"
#include "shell/shell.h"

namespace velmoran {

void addHub(Shell& shell) {
    followGains(shell);
    shell.routes.add<route::Home>([] { return make<HomeLayer>(); });
    addHubTutorial(shell);
}

}  // namespace velmoran
