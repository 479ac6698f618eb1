/*
 * Holds the channel's login state and hands each operation to the one bridge, which may be absent.
 * A login passes through `loginGameServer` twice: without a token it runs the bridge's `init`, and
 * once `acceptLoginResult` has stored a token it sends the account-centre login.
 */
#include "shell/sdk_bridge.h"

#include <algorithm>

#include "core/log.h"
#include "model/common_data.h"
#include "model/player.h"
#include "native/base_layer.h"
#include "native/handset.h"
#include "native/login_settings.h"
#include "shell/routes.h"

namespace velmoran {
namespace {

constexpr std::string_view kSuccess = "success";

}  // namespace

ChannelBridge* SDKBridge::getInstance() {
    // A null answer is not kept, so a factory added later is still found by the next call.
    if (!bridge_) {
        const auto factory = factories_.find(configuredChannel());
        if (factory == factories_.end() || !hasOwnAccountService(configuredChannel())) return nullptr;
        bridge_ = factory->second();
    }
    return bridge_.get();
}

void SDKBridge::init() {
    if (ChannelBridge* bridge = getInstance()) bridge->init();
}

void SDKBridge::loginGameServer() {
    ChannelBridge* bridge = getInstance();
    if (!bridge) return;
    if (!hadInited()) return bridge->init();
    if (!isLogout) bridge->sendLoginUser();
}

void SDKBridge::onLoginFailed() {
    log::info("The channel's login has failed");
}

void SDKBridge::resetData() {
    openId.clear();
    openKey.clear();
    token.clear();
    // `logout` sets `isLogout`, and while it stays set `loginGameServer` sends nothing, even with
    // a token.
    isLogout = isLogin = false;
}

// More than a test: a match also sets `isLogin`, whatever the reply says, since only its id is
// seen here.
bool SDKBridge::isLoginResponse(MessageId id) {
    const bool answers = id == Protocol::ACCOUNTCENTER_LoginResponse || id == Protocol::ACCOUNTCENTER_TBT_LoginResponse;
    if (answers) isLogin = true;
    return answers;
}

void SDKBridge::login() {
    ChannelBridge* bridge = getInstance();
    if (!bridge || !bridge->login()) log::info("This channel has no login of its own to start");
}

void SDKBridge::changeAcc() {
    ChannelBridge* bridge = getInstance();
    if (!bridge || !bridge->changeAcc()) log::info("This channel offers no change of account");
}

bool SDKBridge::isHasChangeAcc() {
    ChannelBridge* bridge = getInstance();
    return bridge && bridge->isHasChangeAcc();
}

void ChannelBridge::reportRoleToHandset() {
    // The server's name goes with its own id, not the first name of the list, which would name another server.
    const int32_t joined = commonData().accountInfo().serverId;
    const std::vector<GameServer>& servers = commonData().servers;
    // A server that is not in the list is reported with an empty name, but still with its id.
    const auto server = std::ranges::find(servers, joined, &GameServer::serverNum);
    handset().reportRole({.playerName = player().name,
                          .serverName = server == servers.end() ? "" : server->serverName,
                          .playerId = player().id,
                          .level = player().level,
                          .serverId = joined});
}

void SDKBridge::reportRoleInfo() {
    if (ChannelBridge* bridge = getInstance()) bridge->reportRoleInfo();
}

void SDKBridge::acceptLoginResult(const std::string& text) {
    // Split by hand, since an empty field must not shift the ones after it.
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        // For the last field `bar` is `npos`, and `substr` cuts the oversized count at the end of
        // the text. "success||k" gives "success", "" and "k": three fields, but refused below for
        // the empty id.
        fields.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    const bool whole = fields.size() >= 3 && fields[0] == kSuccess && !fields[1].empty() && !fields[2].empty();
    if (!whole) return onLoginFailed();
    openId = fields[1];
    openKey = fields[2];
    if (isQQ() && fields.size() > 3) fpKey = fields[3];
    // Must come before the call below: a token that is not empty makes `hadInited` true, so the
    // login is sent instead of `init` running again.
    token = openId;
    loginGameServer();
}

void SDKBridge::logout() {
    isLogout = true;
    if (baseLayer().socket().isConnected()) baseLayer().socket().close();
    clearUserInfo();
    commonData().forgetRecentServers();
    // Listeners hear of it once the socket is closed and the stored user info cleared, but before
    // the login scene is asked for.
    loggedOut.emit();
    switchToSceneById(SCENE_ID_LOGO);
}

void SDKBridge::clearUserInfo() {
    LoginSettings::clearUserInfo();
}

}  // namespace velmoran
