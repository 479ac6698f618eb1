/*
 * Carries a sign-in between the handset, the shared facade and the account centre. The handset's
 * callbacks feed the facade: login results reach it as raw text, and pause and resume switch its
 * canChangeScene off and on. The platform's login is opened for the platform that the facade
 * holds, and sendLoginUser sends the openId and openKey found there.
 */
#include "features/login/channels/tencent_bridge.h"

#include "core/format.h"
#include "features/login/channels/channel_login.h"
#include "features/login/screen/login.h"
#include "native/base_layer.h"
#include "native/meta_info.h"
#include "protocol/account.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

namespace velmoran {

void MSDK::init() {
    initialised_ = true;
    SDKBridge& facade = sdkBridge();
    Handset& phone = handset();
    // A repeated call replaces the five subscriptions instead of adding five more.
    callbacks_.clear();
    callbacks_.push_back(phone.registerCallback(
        HandsetCallback::LoginResult, [&facade](const std::string& text) { facade.acceptLoginResult(text); }));
    callbacks_.push_back(
        phone.registerCallback(HandsetCallback::Logout, [this](const std::string& text) { onLogout(text); }));
    // Beside the shell's own pause and resume, which still run.
    callbacks_.push_back(phone.registerCallback(HandsetCallback::Pause,
                                                [&facade](const std::string&) { facade.canChangeScene = false; }));
    callbacks_.push_back(phone.registerCallback(HandsetCallback::Resume,
                                                [&facade](const std::string&) { facade.canChangeScene = true; }));
    callbacks_.push_back(phone.registerCallback(HandsetCallback::MessengerMissing, onMessengerMissing));
}

bool MSDK::login() {
    if (!initialised_) init();
    // The platform is read at each call. The result true means only that the login was asked for,
    // not that it succeeded.
    handset().showTencentLogin(sdkBridge().tencentPlatform);
    return true;
}

void MSDK::sendLoginUser() {
    const SDKBridge& facade = sdkBridge();
    sendChannelLogin(
        [&] {
            sendRequest(ACCOUNTCENTER_LoginRequest{facade.openId, facade.openKey, metaInfo().CHANNEL_CODE});
        },
        facade.openId, findParent);
}

bool MSDK::changeAcc() {
    if (!initialised_) init();
    // Without a login screen there is no strip to give back, yet the answer is still true.
    if (Login* screen = Login::inst.get()) screen->initMaskLayer(true);
    return true;
}

void MSDK::onLogout(const std::string& text) {
    if (text != "success") return;
    SDKBridge& facade = sdkBridge();
    // The old credentials go before login() runs, so that the new sign-in does not start with
    // those of the player who left.
    facade.openId.clear();
    facade.openKey.clear();
    facade.fpKey.clear();
    facade.token.clear();
    SDKBridge::clearUserInfo();
    login();
}

void MSDK::onMessengerMissing(const std::string& client) {
    Dialog::openConfirmOneBtn(format("请安装最新版本的%s客户端后重试", client),
                              [] { handset().openWebPage(kClientDownloadPage); });
}

}  // namespace velmoran
