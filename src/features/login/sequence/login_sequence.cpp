#include "features/login/sequence/login_sequence.h"

#include "content/strings.h"
#include "engine/actions.h"
#include "features/login/create_role/create_role.h"
#include "features/login/screen/login.h"
#include "features/login/servers/server_list_window.h"
#include "model/common_data.h"
#include "model/signals.h"
#include "native/base_layer.h"
#include "native/login_settings.h"
#include "native/meta_info.h"
#include "protocol/account.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "ui/dialog.h"
#include "ui/notice_ui.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

constexpr std::string_view kPleaseWait = "请稍后...";
constexpr std::string_view kJoining = "正在登录服务器，请稍后...";
constexpr Seconds kNoticeFade = 1;

void setDefaultDest(int32_t id) {
    baseLayer().socket().setDefaultDestId(id);
}

void toAccountCenter() {
    setDefaultDest(metaInfo().ACCOUNT_CENTER_ID);
}

/// On the login screen when there is one, else on the topmost layer.
void openWaiting(std::string_view text) {
    Login::inst ? Dialog::openWaiting(*Login::inst, text) : Dialog::openWaiting(findParent(), text);
}

}  // namespace

LoginSequence::LoginSequence(Replies& replies) {
    addReplies(replies);
    listen(signals().loginLost, [this] { reconnect(); });
    listen(signals().requestRefused, [this](MessageId request) {
        if (request == Protocol::ACCOUNTCENTER_LoginRequest && !sentLogins_.empty()) sentLogins_.pop_front();
    });
    // A login refused by an error gives the buttons back as the account centre's refusal does: after the tap, the
    // screen would have neither the start mask nor the buttons.
    listen(signals().loginRefused, [this] {
        loginPatience_.stop();
        forgetRenewal();
        if (Login::inst && Login::inst->flow.enterType == ENTER_TYPE_START_GAME) Login::inst->showBtns();
    });
}

void LoginSequence::sendLoginClient() {
    const int32_t module = metaInfo().SOCKET_MODULEID;
    toAccountCenter();
    sendRequest(MODULE_ClientLoginRequest{.moduleHigh = static_cast<int16_t>((module >> 8) & 255),
                                          .moduleLow = static_cast<int16_t>(module & 255)});
}

void LoginSequence::sendLoginUser(const std::string& name, const std::string& password) {
    if (name.empty()) return;
    SentLogin sent;
    if (Login::inst) {
        sent.replaced = {LoginSettings::userName.get(), LoginSettings::password.stored()};
        keepPrevious();
        LoginSettings::userName.set(name);
        LoginSettings::password.set(password);
    }
    toAccountCenter();
    sendRequest(ACCOUNTCENTER_LoginRequest{name, password, metaInfo().CHANNEL_CODE});
    sentLogins_.push_back(std::move(sent));
    commonData().accountInfo.name = name;
    commonData().channel = metaInfo().CHANNEL_CODE;
    Dialog::close();
    if (Login::inst) waitForList();
}

void LoginSequence::waitForList() {
    loginPatience_.stop();
    loginPatience_ = scheduleFuncOnce(
        [] {
            Login* screen = Login::inst.get();
            if (screen && screen->flow.enterType == ENTER_TYPE_START_GAME && !screen->buttonsShown())
                screen->showBtns();
        },
        kPatience);
}

void LoginSequence::answerLogin() {
    loginPatience_.stop();
    if (!sentLogins_.empty()) sentLogins_.pop_front();
}

void LoginSequence::keepPrevious() {
    LoginSettings::rightUserName.set(LoginSettings::userName.get());
    LoginSettings::rightPassword.restore(LoginSettings::password.stored());
}

void LoginSequence::restorePrevious() {
    LoginSettings::userName.set(LoginSettings::rightUserName.get());
    LoginSettings::password.restore(LoginSettings::rightPassword.stored());
}

void LoginSequence::sendAutoRegister() {
    toAccountCenter();
    sendRequest(ACCOUNTCENTER_AutoRegistRequest{});
    openWaiting("正在请求账号，请稍后...");
}

void LoginSequence::sendRegister(const std::string& name, const std::string& password, bool remember) {
    keepPrevious();
    if (remember) {
        LoginSettings::userName.set(name);
        LoginSettings::password.set(password);
    }
    sendRequest(ACCOUNTCENTER_RegisterRequest{name, password});
    openWaiting("正在注册，请稍候...");
}

void LoginSequence::sendConnectToServer(const ServerInfo& server, bool silent) {
    if (Login::inst) {
        if (server.isMaintain) {
            showMaintain(server.maintainMsg);
            Login::inst->serverList().shake();
            return;
        }
        LoginSettings::serverName.set(server.name);
    }
    commonData().loginServerIDIndex = server.index;
    setDefaultDest(server.id);
    commonData().requestLoginGame();
    if (!silent) openWaiting(kJoining);
}

void LoginSequence::noticeRequest() {
    toAccountCenter();
    openWaiting(kPleaseWait);
    sendRequest(ACCOUNTCENTER_NoticeRequest{});
}

void LoginSequence::onLoginToAccCenter() {
    answerLogin();
    if (Login* screen = Login::inst.get()) {
        screen->flow.isAccCenterOk = true;
        if (SDKBridge::isChannelAccount() && sdkBridge().isLogin) screen->removeMask();
    }
    openWaiting(kPleaseWait);
    commonData().initServerListRequest();
}

void LoginSequence::onLoginToAccCenterFailed() {
    const SentLogin sent = sentLogins_.empty() ? SentLogin{} : sentLogins_.front();
    answerLogin();
    Dialog::close();
    // Only a login that replaced the saved account puts back the one it replaced: a refused renewal, which replaced
    // nothing, would otherwise swap the player's account for an older one.
    if (sent.replaced) {
        LoginSettings::userName.set(sent.replaced->first);
        LoginSettings::password.restore(sent.replaced->second);
    }
    Login* screen = Login::inst.get();
    if (!screen) return;
    screen->flow.isLoginUserOk = false;
    screen->flow.isAccCenterOk = false;
    if (screen->flow.enterType == ENTER_TYPE_START_GAME) screen->showBtns();
}

void LoginSequence::onAutoRegisterOk(const std::string& name, const std::string& password) {
    Dialog::close();
    if (Login::inst) Login::inst->registerPanel().setFields(name, password);
}

void LoginSequence::onRegisterOk() {
    Dialog::close();
    if (Login* screen = Login::inst.get()) {
        sendLoginUser(screen->loginPanel().account(), screen->loginPanel().password());
    }
}

void LoginSequence::onRegisterFailed(const std::string& text) {
    Dialog::close();
    if (Login::inst) Login::inst->flow.isLoginUserOk = false;
    Dialog::openErrorMessage(text);
    restorePrevious();
}

void LoginSequence::showNotice(const std::string& text) {
    Dialog::close();
    if (text.empty() || !std::exchange(onlyShowFirst_, false)) return;
    auto& notice = findGuideParent().add<NoticeUI>(strings::logo_noticeTitle, text).z(ZORDER_DIALOG - 1).get();
    notice.setPos(screenCenter());
    notice.setCascadeOpacity(true);
    notice.setOpacity(0);
    notice.runAction(act::fadeIn(kNoticeFade));
}

void LoginSequence::onLoginUserOk() {
    Login* screen = Login::inst.get();
    if (!screen) return joinSavedServer();

    // A channel's account has no name of the game's own: it goes by the channel's.
    const std::string accountName =
        SDKBridge::isChannelAccount() ? commonData().accountInfo.name : LoginSettings::userName.get();
    const std::string nickName = sdkBridge().getNickName();
    screen->showWelcome(nickName.empty() ? accountName : nickName);
    screen->flow.isLoginUserOk = true;
    ServerListWindow& list = screen->serverList();
    list.sort();
    list.refresh();
    showServerChoice(*screen, list);
    loginComplete.emit();
}

void LoginSequence::joinSavedServer() {
    const auto& servers = commonData().servers;
    const std::string saved = LoginSettings::serverName.get();
    const auto found = std::ranges::find(servers, saved, &GameServer::serverName);
    if (found == servers.end()) return;
    const auto& [id, name, load, maintain, message] = *found;
    sendConnectToServer({.name = name,
                         .load = load,
                         .id = id,
                         .isMaintain = maintain,
                         .maintainMsg = message,
                         .index = static_cast<int>(found - servers.begin()) + 1});
}

void LoginSequence::showServerChoice(Login& screen, ServerListWindow& list) {
    switch (screen.flow.enterType) {
        case ENTER_TYPE_LAST_SERVER:
            if (const ServerInfo* server = list.item(list.getFocusIndex())) sendConnectToServer(*server);
            break;
        case ENTER_TYPE_LAST_ACC:
            screen.showCorner(false);
            screen.showList();
            screen.setBadge(Login::Badge::None);
            break;
        case ENTER_TYPE_INPUT_ACC:
            if (!list.recents().empty()) LoginSettings::serverName.set(list.recents().front().name);
            // The enter button joins the focused cell, so it must be the one on the label.
            if (const std::string shown = list.focusNamed(LoginSettings::serverName.get()); !shown.empty()) {
                screen.setServerLabel(shown);
            }
            screen.showBtnsFromInput();
            screen.setBadge(Login::Badge::LastLogin);
            break;
        case ENTER_TYPE_REGISTER_ACC:
            if (!list.recommends().empty()) {
                LoginSettings::serverName.set(list.recommends().front().name);
                screen.setServerLabel(list.recommends().front().name);
                list.focusNamed(list.recommends().front().name);
            }
            screen.showBtnsFromInput();
            screen.setBadge(Login::Badge::Recommended);
            break;
        case ENTER_TYPE_START_GAME:
            if (const ServerInfo* server = list.item(list.getFocusIndex())) setDefaultDest(server->id);
            screen.showBtns();
            break;
    }
}

void LoginSequence::showCreateRole(const std::string& suggestedName) {
    Dialog::close();
    LoginSettings::playerName.set(suggestedName);
    if (!Login::inst) return;
    shell().scenes.showAtOnce({SCENE_ID_NONE, [] { return make<CreateRole>(); }});
}

void LoginSequence::showMaintain(const std::string& text) {
    if (!text.empty()) Dialog::openConfirmOneBtn(text);
}

bool LoginSequence::reconnect(bool /*silent*/) {
    if (reconnecting_) return true;
    // Too soon after the last one: it runs once the gap is over, however often it was asked for meanwhile, so that a
    // peer that says the login is lost again and again cannot make the client flood the account centre.
    if (renewalGap_.running()) {
        renewalDue_ = true;
        return true;
    }
    reconnecting_ = true;
    const std::string name = LoginSettings::userName.get();
    const std::string password = LoginSettings::password.get();
    if (SDKBridge::hasSDK() || name.empty() || password.empty()) {
        reconnecting_ = false;
        return false;
    }
    renewalPatience_ = scheduleFuncOnce([this] { reconnecting_ = false; }, kPatience);
    renewalGap_ = scheduleFuncOnce(
        [this] {
            if (std::exchange(renewalDue_, false)) reconnect();
        },
        kRenewalGap);
    sendLoginUser(name, password);
    return true;
}

void LoginSequence::connectionLost() {
    forgetRenewal();
    // The connection that comes back renews the login by itself.
    renewalDue_ = false;
    sentLogins_.clear();
}

void LoginSequence::forgetRenewal() {
    reconnecting_ = false;
    renewalPatience_.stop();
}

}  // namespace velmoran
