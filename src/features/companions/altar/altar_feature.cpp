#include "features/companions/altar/shenshou.h"
#include "protocol/deity_beast.h"
#include "shell/shell.h"
#include "ui/background.h"

// The divine-beast altar, over the hub or in a scene of its own. The hub has no way into the scene; `--open altar`
// starts there.
namespace velmoran {

void addBeastAltar(Shell& shell) {
    shell.routes.add<route::BeastAltar>([] { return make<Shenshou>(); });
    shell.routes.add<route::BeastAltarScene>([] {
        auto scene = make<QLayer>();
        scene->add<QBackground>(Resource::RES_LOADING_BG_ALL);
        Shenshou& altar = scene->add<Shenshou>().get();
        // Alone in its scene, a window that only closed would leave an empty screen: it leads back to the hub.
        altar.backButton->onClicked = [] { open(route::Home{}); };
        return scene;
    });
    // The cards show what the login brought, so a level-up's answer changes nothing on them.
    shell.replies.on<USER_NumenLevelUpResponse>([](USER_NumenLevelUpResponse) {});
    shell.startup.addEntrance("altar", Startup::Needs::Login, [] { open(route::BeastAltarScene{}); });
}

}  // namespace velmoran
