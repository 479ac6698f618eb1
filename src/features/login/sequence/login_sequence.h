#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/current.h"
#include "core/signal.h"
#include "engine/object.h"
#include "features/login/sequence/login_flow.h"
#include "features/login/sequence/login_renewal.h"
#include "features/login/servers/server_info.h"

namespace velmoran {

class Login;
class Node;
class Replies;
class ServerListWindow;

/// Takes the client from the login screen to a player on a game server: the announce, the account login or
/// registration, the server list and the notice, the game-server login, and the hand-over to role creation. It owns
/// the flow of the login screen that is up, which each new screen starts afresh; what the screen's controls start is
/// given the screen, and a reply reaches it through `Login::inst`. Without a screen, a reply takes the renewal's road.
class LoginSequence : public Current<LoginSequence>, public QObject {
public:
    /// How long an account login may go unanswered before the screen gives the buttons back.
    static constexpr Seconds kPatience = 30;

    explicit LoginSequence(Replies& replies);

    /// A login screen is built: its flow starts afresh, or after a channel's logout at the tap to begin, and the
    /// client is announced.
    void beginScreen();
    const LoginFlow& flow() const { return flow_; }
    LoginRenewal& renewal() { return renewal_; }

    // What the screen's controls start.
    void startGame(Login& screen);
    void enterGame(Login& screen);
    void chooseServer(Login& screen);
    void loginFromPanel(Login& screen);
    void registerFromPanel(Login& screen);
    void sendAutoRegister(Login& screen);
    /// The channel's login from the WeChat and QQ strip, or the one that the handset finished meanwhile.
    void startChannelLogin();
    void acceptPendingLogin(const std::string& result);

    /// The account login from the login screen: the saved account becomes the previous one, and the one sent is saved.
    void sendLoginUser(const std::string& name, const std::string& password);
    /// The account login without the login screen, which stores nothing.
    void sendSilentLogin(const std::string& name, const std::string& password);
    /// The game-server login to that server, whose place in the list is `index` from 1.
    static void requestLoginGame(int32_t id, int index, Node& waitingHost);
    static void showMaintain(const std::string& text);
    void showCreateRole(const std::string& suggestedName);
    /// Nothing sent on the connection that was lost will be answered.
    void connectionLost();

    /// The login screen has its server list: a login has come as far as it goes without the player.
    Signal<> loginComplete;

private:
    /// An account login on its way, and the saved account that it replaced, if it did, its password as stored.
    struct SentLogin {
        std::optional<std::pair<std::string, std::string>> replaced;
    };

    void addReplies(Replies& replies);
    void sendLoginClient();
    void sendAccountLogin(const std::string& name, const std::string& password, SentLogin sent);
    void sendRegister(Login& screen, const std::string& name, const std::string& password, bool remember);
    void sendConnectToServer(Login& screen, const ServerInfo& server);
    void noticeRequest();
    void answerLogin();
    void waitForList();
    void onLoginToAccCenter();
    void onLoginToAccCenterFailed();
    void onAutoRegisterOk(const std::string& name, const std::string& password);
    void onRegisterOk();
    void onRegisterFailed(const std::string& text);
    void showNotice(const std::string& text);
    void onLoginUserOk(Login& screen);
    /// What the login screen offers next, by the way the player came to it.
    void showServerChoice(Login& screen, ServerListWindow& list);
    /// Makes the account saved before the latest request the saved one again.
    static void restorePrevious();
    static void keepPrevious();

    LoginFlow flow_;
    LoginRenewal renewal_{*this};
    std::deque<SentLogin> sentLogins_;
    bool onlyShowFirst_ = true;
    Timer loginPatience_;
};

inline LoginSequence& loginSequence() {
    return LoginSequence::current();
}

}  // namespace velmoran
