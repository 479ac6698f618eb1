/*
 * Sends the login's requests and carries out what follows from their replies. A request and its
 * reply are tied together by state kept here: `flow_.enterType` remembers how the player came
 * until the server list arrives, and `sentLogins_` holds one entry for each account login sent,
 * matched with the replies oldest first. The saved account is overwritten when a login is sent,
 * not when it is accepted, so a refusal has to put the replaced one back. The socket's default
 * destination is shared as well, and switches between the account centre and a game server.
 */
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
constexpr Seconds kNoticeFade = 1;

// The destination stays set for whatever is sent next, so a step that needs another one has to set
// it before its request.
void setDefaultDest(int32_t id) {
    baseLayer().socket().setDefaultDestId(id);
}

void toAccountCenter() {
    setDefaultDest(metaInfo().ACCOUNT_CENTER_ID);
}

/// On the login screen when there is one, else on the topmost layer: for the steps that a renewal shares.
void openWaiting(std::string_view text) {
    Login::inst ? Dialog::openWaiting(*Login::inst, text) : Dialog::openWaiting(findParent(), text);
}

}  // namespace

LoginSequence::LoginSequence(Replies& replies) {
    addReplies(replies);
    // A refused login request takes its entry out of the queue, so that the next reply is matched
    // with the login after it.
    listen(signals().requestRefused, [this](MessageId request) {
        if (request == Protocol::ACCOUNTCENTER_LoginRequest && !sentLogins_.empty()) sentLogins_.pop_front();
    });
    // A login refused by an error gives the buttons back as the account centre's refusal does: after the tap, the
    // screen would have neither the start mask nor the buttons.
    listen(signals().loginRefused, [this] {
        loginPatience_.stop();
        if (Login::inst && flow_.enterType == ENTER_TYPE_START_GAME) Login::inst->showBtns();
    });
}

void LoginSequence::beginScreen() {
    flow_ = {};
    // After a channel's logout the list's arrival thus ends in the branch that only shows the
    // buttons.
    if (sdkBridge().isLogout) flow_.enterType = ENTER_TYPE_START_GAME;
    sendLoginClient();
}

void LoginSequence::sendLoginClient() {
    const int32_t module = metaInfo().SOCKET_MODULEID;
    toAccountCenter();
    // The module id travels as two bytes: 515 is sent as high 2 and low 3, and bits above the
    // lowest sixteen are dropped.
    sendRequest(MODULE_ClientLoginRequest{.moduleHigh = static_cast<int16_t>((module >> 8) & 255),
                                          .moduleLow = static_cast<int16_t>(module & 255)});
}

// With account A saved and B sent, A goes both into the queue entry and into the previous account,
// and B becomes the saved one. An empty name changes and sends nothing.
void LoginSequence::sendLoginUser(const std::string& name, const std::string& password) {
    if (name.empty()) return;
    // Has to be read before the settings are overwritten below, or a refusal would put back the
    // very account that was refused.
    SentLogin sent{.replaced = std::pair{LoginSettings::userName.get(), LoginSettings::password.stored()}};
    keepPrevious();
    LoginSettings::userName.set(name);
    LoginSettings::password.set(password);
    sendAccountLogin(name, password, std::move(sent));
    waitForList();
}

// The empty entry marks a login that replaced nothing, so a refusal leaves the saved account
// alone. No patience timer is started, as it only serves a login screen.
void LoginSequence::sendSilentLogin(const std::string& name, const std::string& password) {
    if (!name.empty()) sendAccountLogin(name, password, {});
}

void LoginSequence::sendAccountLogin(const std::string& name, const std::string& password, SentLogin sent) {
    toAccountCenter();
    sendRequest(ACCOUNTCENTER_LoginRequest{name, password, metaInfo().CHANNEL_CODE});
    // Silent logins are queued too: without an entry of their own, their reply would use up that
    // of another login.
    sentLogins_.push_back(std::move(sent));
    commonData().sendingAccountLogin(name);
    Dialog::close();
}

void LoginSequence::waitForList() {
    // Restarts the wait, so only the latest login counts: a second one sent after 20 seconds gives
    // the buttons back at 50, not at 30.
    loginPatience_.stop();
    loginPatience_ = scheduleFuncOnce(
        [this] {
            // Looked up when the time is over, since the screen may have gone or been replaced
            // during the wait.
            Login* screen = Login::inst.get();
            if (screen && flow_.enterType == ENTER_TYPE_START_GAME && !screen->buttonsShown()) screen->showBtns();
        },
        kPatience);
}

// Called for acceptance and refusal alike. A reply can find the queue empty, for one after
// `connectionLost()` has cleared it, and popping an empty deque is undefined.
void LoginSequence::answerLogin() {
    loginPatience_.stop();
    if (!sentLogins_.empty()) sentLogins_.pop_front();
}

// Keeps one step back only: each call overwrites the account kept by the call before.
void LoginSequence::keepPrevious() {
    LoginSettings::rightUserName.set(LoginSettings::userName.get());
    LoginSettings::rightPassword.restore(LoginSettings::password.stored());
}

void LoginSequence::restorePrevious() {
    LoginSettings::userName.set(LoginSettings::rightUserName.get());
    LoginSettings::password.restore(LoginSettings::rightPassword.stored());
}

void LoginSequence::sendAutoRegister(Login& screen) {
    toAccountCenter();
    sendRequest(ACCOUNTCENTER_AutoRegistRequest{});
    Dialog::openWaiting(screen, "正在请求账号，请稍后...");
}

// The reply leads to `onRegisterOk()`, which logs in with the new account, or to
// `onRegisterFailed()`, which calls `restorePrevious()`.
void LoginSequence::sendRegister(Login& screen, const std::string& name, const std::string& password, bool remember) {
    // Needed even when the account is not to be remembered: a failed registration restores the
    // previous account in any case, and without this copy it would bring back an older one.
    keepPrevious();
    if (remember) {
        LoginSettings::userName.set(name);
        LoginSettings::password.set(password);
    }
    sendRequest(ACCOUNTCENTER_RegisterRequest{name, password});
    Dialog::openWaiting(screen, "正在注册，请稍候...");
}

void LoginSequence::sendConnectToServer(Login& screen, const ServerInfo& server) {
    // A server under maintenance is neither saved as the chosen one nor sent a login.
    if (server.isMaintain) {
        showMaintain(server.maintainMsg);
        screen.serverList().shake();
        return;
    }
    // The saved name is what a renewal looks up to rejoin, and what the server list puts its focus
    // on when it is rebuilt.
    LoginSettings::serverName.set(server.name);
    requestLoginGame(server.id, server.index, screen);
}

// The destination must be set before the request goes out, and it stays on the game server
// afterwards. That is why the account centre's steps set theirs again.
void LoginSequence::requestLoginGame(int32_t id, int index, Node& waitingHost) {
    commonData().loginServerIDIndex = index;
    setDefaultDest(id);
    commonData().requestLoginGame();
    Dialog::openWaiting(waitingHost, "正在登录服务器，请稍后...");
}

// The waiting dialog opened here is closed by `showNotice()`, even when the notice is empty.
void LoginSequence::noticeRequest() {
    toAccountCenter();
    openWaiting(kPleaseWait);
    sendRequest(ACCOUNTCENTER_NoticeRequest{});
}

void LoginSequence::onLoginToAccCenter() {
    answerLogin();
    if (Login* screen = Login::inst.get(); screen && SDKBridge::isChannelAccount() && sdkBridge().isLogin) {
        screen->removeMask();
    }
    openWaiting(kPleaseWait);
    commonData().initServerListRequest();
}

void LoginSequence::onLoginToAccCenterFailed() {
    // Copied before `answerLogin()` removes the entry. With no entry, the default one replaces
    // nothing and the settings stay as they are.
    const SentLogin sent = sentLogins_.empty() ? SentLogin{} : sentLogins_.front();
    answerLogin();
    Dialog::close();
    // Only a login that replaced the saved account puts back the one it replaced: a refused renewal, which replaced
    // nothing, would otherwise swap the player's account for an older one.
    if (sent.replaced) {
        LoginSettings::userName.set(sent.replaced->first);
        LoginSettings::password.restore(sent.replaced->second);
    }
    // Makes the next start or entry send the account login again instead of relying on the list.
    flow_.isLoginUserOk = false;
    if (Login::inst && flow_.enterType == ENTER_TYPE_START_GAME) Login::inst->showBtns();
}

void LoginSequence::onAutoRegisterOk(const std::string& name, const std::string& password) {
    Dialog::close();
    if (Login::inst) Login::inst->registerPanel().setFields(name, password);
}

// Relies on `registerFromPanel()` having copied the new account into the login panel. `enterType`
// is still the registration's, so the list that follows offers the recommended server.
void LoginSequence::onRegisterOk() {
    Dialog::close();
    if (Login* screen = Login::inst.get())
        sendLoginUser(screen->loginPanel().account(), screen->loginPanel().password());
}

void LoginSequence::onRegisterFailed(const std::string& text) {
    Dialog::close();
    flow_.isLoginUserOk = false;
    Dialog::openErrorMessage(text);
    restorePrevious();
}

void LoginSequence::showNotice(const std::string& text) {
    Dialog::close();
    // The order of the tests matters: an empty notice returns before the flag is touched, so the
    // first notice with text is still shown, and later ones are not.
    if (text.empty() || !std::exchange(onlyShowFirst_, false)) return;
    auto& notice = findGuideParent().add<NoticeUI>(strings::logo_noticeTitle, text).z(ZORDER_DIALOG - 1).get();
    notice.setPos(screenCenter());
    // Lets the fade reach the notice's children, which would otherwise stand at full opacity from
    // the start.
    notice.setCascadeOpacity(true);
    notice.setOpacity(0);
    notice.runAction(act::fadeIn(kNoticeFade));
}

void LoginSequence::onLoginUserOk(Login& screen) {
    // A channel's account has no name of the game's own: it goes by the channel's.
    const std::string accountName =
        SDKBridge::isChannelAccount() ? commonData().accountInfo().name : LoginSettings::userName.get();
    const std::string nickName = sdkBridge().getNickName();
    screen.showWelcome(nickName.empty() ? accountName : nickName);
    flow_.isLoginUserOk = true;
    ServerListWindow& list = screen.serverList();
    // The groups must be made before the cells, and the cells before the choice below, which reads
    // the focused place.
    list.sort();
    list.refresh();
    showServerChoice(screen, list);
    loginComplete.emit();
}

void LoginSequence::showServerChoice(Login& screen, ServerListWindow& list) {
    switch (flow_.enterType) {
        case ENTER_TYPE_LAST_SERVER:
            // An empty list has no focused server, and then nothing is sent.
            if (const ServerInfo* server = list.item(list.getFocusIndex())) sendConnectToServer(screen, *server);
            break;
        case ENTER_TYPE_LAST_ACC:
            screen.showCorner(false);
            screen.showList();
            screen.setBadge(Login::Badge::None);
            break;
        case ENTER_TYPE_INPUT_ACC:
            // The most recent server in the group's order takes over as the saved name first, so
            // that the lookup below finds it. Without recents the name saved earlier is used, and
            // one no longer listed falls back to the first place.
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
            // Only aims later requests at the focused server, undoing the notice request's switch
            // to the account centre. The game-server login waits for the player.
            if (const ServerInfo* server = list.item(list.getFocusIndex())) setDefaultDest(server->id);
            screen.showBtns();
            break;
    }
}

void LoginSequence::showCreateRole(const std::string& suggestedName) {
    Dialog::close();
    // Saved even without a login screen, in which case no scene is shown.
    LoginSettings::playerName.set(suggestedName);
    if (!Login::inst) return;
    shell().scenes.showAtOnce({SCENE_ID_NONE, [] { return make<CreateRole>(); }});
}

void LoginSequence::showMaintain(const std::string& text) {
    if (!text.empty()) Dialog::openConfirmOneBtn(text);
}

void LoginSequence::connectionLost() {
    renewal_.connectionLost();
    // An entry left over would be matched with the first reply on the next connection, and a
    // refusal there could put back the wrong account. The patience timer runs on, so the screen
    // still gets its buttons back.
    sentLogins_.clear();
}

}  // namespace velmoran
