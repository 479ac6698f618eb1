#include "features/hub/home_layer.h"
#include "features/hub/hub_tutorial.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/shell.h"

namespace velmoran {

void addHub(Shell& shell) {
    shell.routes.add<route::Home>([] { return make<HomeLayer>(); });
    // A role that is new to the game learns it first: the day's notice waits for a later login, rather than open
    // over the hub once the first stage has raised the role's level.
    shell.listen(signals().loggedIn, [] {
        if (player().level <= 1) player().systemMsg.clear();
    });
    addHubTutorial(shell);
}

}  // namespace velmoran
