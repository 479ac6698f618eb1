#include "features/login/sequence/login_renewal.h"

#include "features/login/screen/login.h"
#include "features/login/sequence/login_sequence.h"
#include "model/common_data.h"
#include "model/signals.h"
#include "native/login_settings.h"
#include "shell/sdk_bridge.h"
#include "ui/screen_stack.h"

namespace velmoran {

LoginRenewal::LoginRenewal(LoginSequence& sequence) : sequence_(sequence) {
    listen(signals().loginLost, [this] { reconnect(); });
    // Only a refusal that says why ends a renewal; one without a word asks for another.
    listen(signals().loginRefused, [this] { forgetRenewal(); });
}

bool LoginRenewal::reconnect() {
    if (reconnecting_) return true;
    // Too soon after the last one: it runs once the gap is over, however often it was asked for meanwhile, so that a
    // peer that says the login is lost again and again cannot make the client flood the account centre.
    if (renewalGap_.running()) {
        renewalDue_ = true;
        return true;
    }
    const std::string name = LoginSettings::userName.get();
    const std::string password = LoginSettings::password.get();
    if (SDKBridge::hasSDK() || name.empty() || password.empty()) return false;
    reconnecting_ = true;
    renewalPatience_ = scheduleFuncOnce([this] { reconnecting_ = false; }, kPatience);
    renewalGap_ = scheduleFuncOnce(
        [this] {
            if (std::exchange(renewalDue_, false)) reconnect();
        },
        kRenewalGap);
    if (Login::inst) {
        sequence_.sendLoginUser(name, password);
    } else {
        sequence_.sendSilentLogin(name, password);
    }
    return true;
}

void LoginRenewal::connectionLost() {
    forgetRenewal();
    renewalDue_ = false;
}

void LoginRenewal::forgetRenewal() {
    reconnecting_ = false;
    renewalPatience_.stop();
}

void LoginRenewal::joinSavedServer() {
    const auto& servers = commonData().servers;
    const auto found = std::ranges::find(servers, LoginSettings::serverName.get(), &GameServer::serverName);
    if (found == servers.end()) return;
    LoginSequence::requestLoginGame(found->serverNum, static_cast<int>(found - servers.begin()) + 1, findParent());
}

}  // namespace velmoran
