#include "core/runtime.h"
#include "features/login/channels/channel_bridges.h"
#include "features/login/monitor/network_manager.h"
#include "features/login/screen/login.h"
#include "features/login/sequence/login_sequence.h"
#include "features/login/update/update_ui.h"
#include "native/base_layer.h"
#include "shell/loading_scene.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"

// The way in: the login screen, the channels' bridges, role creation, the connection monitor, and the renewal of a
// lost login.

namespace velmoran {
namespace {

/// How often the message layer's call for a new login is looked at.
constexpr Seconds kReloginPoll = 0.15;

class LoginFeature : public QObject {
public:
    explicit LoginFeature(Shell& shell) : sequence_(shell.replies), monitor_(sequence_), holds_(shell.holds) {
        addChannelBridges(sdkBridge());
        shell.routes.add<route::Login>([] { return make<Login>(); });
        shell.routes.add<route::Update>([] { return make<UpdateUI>(); });
        shell.routes.add<route::CreateRole>(
            [this](const route::CreateRole& route) { sequence_.showCreateRole(route.suggestedName); });
        listen(shell.startup.connecting, [this] { monitor_.setState(NetworkManager::STATE_CONNECTING); });
        monitor_.startMonitor();
        scheduleFunc(
            [this] {
                // With the tutorial, it waits while a loading screen or a sweep is up.
                if (Loading::inst || holds_.isHeld(Hold::Tutorial) || !baseLayer().getNeedRelogin()) return;
                baseLayer().setNeedRelogin(false);
                if (runtime().platform != Platform::Android) sequence_.renewal().reconnect();
            },
            kReloginPoll);
    }

private:
    LoginSequence sequence_;
    NetworkManager monitor_;
    const Holds& holds_;
};

}  // namespace

void addLogin(Shell& shell) {
    shell.own<LoginFeature>(shell);
}

}  // namespace velmoran
