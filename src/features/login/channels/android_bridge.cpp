/*
 * Carries a channel's login between the handset and the facade. Results and logouts from the
 * handset go to sdkBridge(), and sendLoginUser later reads the id and key back from there.
 */
#include "features/login/channels/android_bridge.h"

#include "core/log.h"
#include "native/base_layer.h"
#include "native/meta_info.h"
#include "protocol/account.h"

namespace velmoran {

void AndroidBridge::init() {
    // Both callbacks are registered before the login starts, so an early result finds its
    // receiver.
    loginResult_ = handset().registerCallback(HandsetCallback::LoginResult,
                                              [](const std::string& text) { sdkBridge().acceptLoginResult(text); });
    logout_ = handset().registerCallback(HandsetCallback::Logout, [](const std::string&) { sdkBridge().logout(); });
    log::info("{}: the channel's login opens", channel_.name);
    handset().startChannelLogin();
}

void AndroidBridge::sendLoginUser() {
    const SDKBridge& facade = sdkBridge();
    sendChannelLogin(
        [&] {
            sendRequest(ACCOUNTCENTER_LoginRequest{facade.openId, facade.openKey, metaInfo().CHANNEL_CODE});
        },
        facade.openId, channel_.host);
}

void AndroidBridge::reportRoleInfo() {
    if (channel_.reportsRole) reportRoleToHandset();
}

}  // namespace velmoran
