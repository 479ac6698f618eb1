#include "features/hub/home_layer.h"
#include "shell/shell.h"

namespace velmoran {

void addHub(Shell& shell) {
    shell.routes.add<route::Home>([] { return make<HomeLayer>(); });
    // The buildings and icons that guides point at, once the hub has built them.
    shell.anchors.add(kHubFunctionIds, [](FunctionId id) {
        return HomeLayer::inst ? orNotYet(HomeLayer::inst->findWidget(id)) : miss();
    });
}

}  // namespace velmoran
