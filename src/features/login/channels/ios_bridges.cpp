/*
 * Runs channel logins whose steps arrive as callbacks from the handset's adapter, each a list of
 * strings with the outcome first. Both bridges register for the start and for the login result,
 * then start the channel; a successful start opens the login. TBSDK puts the result into the
 * shared facade, from which sendLoginUser reads it, while DemoBridge turns it into a line of text.
 */
#include "features/login/channels/ios_bridges.h"

#include <fmt/format.h>

#include "core/log.h"
#include "features/login/channels/channel_login.h"
#include "native/base_layer.h"
#include "native/meta_info.h"
#include "protocol/account.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

constexpr std::string_view kSuccess = "success";

/// The adapter's start: once it has succeeded, its login opens.
Subscription startLoginWhenInitialised() {
    return handset().registerCallback(AdapterCallback::Initialised, [](const std::vector<std::string>& values) {
        // An empty list counts as a failed start, and must be ruled out before values[0] is read.
        if (!values.empty() && values[0] == kSuccess) return handset().startAdapterLogin();
        log::info("The channel's SDK did not start");
    });
}

}  // namespace

void TBSDK::init() {
    // changeAcc runs this again, so the old subscriptions go first and the list stays at two.
    callbacks_.clear();
    callbacks_.push_back(startLoginWhenInitialised());
    callbacks_.push_back(handset().registerCallback(AdapterCallback::LoginFinished, onLoginFinished));
    handset().initialiseChannel();
}

bool TBSDK::login() {
    sendLoginUser();
    return true;
}

bool TBSDK::changeAcc() {
    init();
    return true;
}

void TBSDK::onLoginFinished(const std::vector<std::string>& values) {
    SDKBridge& facade = sdkBridge();
    // Three values must follow the outcome; a shorter list fails before any field of the facade
    // changes.
    if (values.size() < 4 || values[0] != kSuccess) return facade.onLoginFailed();
    facade.userId = values[1];
    facade.nickName = values[2];
    facade.sessionId = values[3];
    // With the values success, 7, nick and k, the token is 7|nick|k.
    facade.token = fmt::format("{}|{}|{}", facade.userId, facade.nickName, facade.sessionId);
    facade.onLoginSucceeded();
}

void TBSDK::sendLoginUser() {
    const SDKBridge& facade = sdkBridge();
    // The session id is a secret: the account goes by the user id, also in the analytics.
    sendChannelLogin(
        [&] {
            sendRequest(ACCOUNTCENTER_TBT_LoginRequest{facade.sessionId, facade.userId, facade.nickName,
                                                       metaInfo().CHANNEL_CODE});
        },
        facade.userId, findParent);
}

void DemoBridge::init() {
    callbacks_.clear();
    callbacks_.push_back(startLoginWhenInitialised());
    callbacks_.push_back(handset().registerCallback(
        AdapterCallback::LoginFinished, [this](const std::vector<std::string>& values) { onLoginFinished(values); }));
    handset().initialiseChannel();
}

void DemoBridge::onLoginFinished(const std::vector<std::string>& values) const {
    if (values.empty() || values[0] != kSuccess) return log::info("The demonstration channel's login failed");
    std::string line;
    if (kind_ == Kind::KYSDK) {
        // A success without an id stores an empty one, and the line then ends at the colon.
        sdkBridge().userId = values.size() > 1 ? values[1] : "";
        line = "sdk init success userId:" + sdkBridge().userId;
    } else {
        line = "PP登录成功";
    }
    log::info("{}", line);
    if (sdkBridge().demoLine) sdkBridge().demoLine(line);
}

}  // namespace velmoran
