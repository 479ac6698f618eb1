#include "features/hub/home_layer.h"
#include "shell/shell.h"

namespace velmoran {

void addHub(Shell& shell) {
    shell.routes.add<route::Home>([] { return make<HomeLayer>(); });
}

}  // namespace velmoran
