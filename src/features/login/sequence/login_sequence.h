#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/current.h"
#include "core/signal.h"
#include "engine/object.h"
#include "features/login/servers/server_info.h"

namespace velmoran {

class Login;
class Replies;
class ServerListWindow;

/// Takes the client from the login screen to a player on a game server: the announce, the account login or
/// registration, the server list and the notice, the game-server login, and the hand-over to role creation. The same
/// steps renew a login that was lost, without a screen. The replies call it; it reaches the screen through
/// `Login::inst` alone, and keeps only what lasts for the run.
class LoginSequence : public Current<LoginSequence>, public QObject {
public:
    /// How long an account login may go unanswered before the screen gives the buttons back.
    static constexpr Seconds kPatience = 30;
    /// The least time between the starts of two renewals.
    static constexpr Seconds kRenewalGap = 5;

    explicit LoginSequence(Replies& replies);

    // What the screen's controls start.
    void sendLoginClient();
    void sendLoginUser(const std::string& name, const std::string& password);
    void sendAutoRegister();
    void sendRegister(const std::string& name, const std::string& password, bool remember);
    void sendConnectToServer(const ServerInfo& server, bool silent = false);
    void startGame();
    void enterGame();
    void chooseServer();
    void loginFromPanel();
    void registerFromPanel();

    // What the replies call.
    void noticeRequest();
    void onLoginToAccCenter();
    void onLoginToAccCenterFailed();
    void onAutoRegisterOk(const std::string& name, const std::string& password);
    void onRegisterOk();
    void onRegisterFailed(const std::string& text);
    void showNotice(const std::string& text);
    void onLoginUserOk();
    void showCreateRole(const std::string& suggestedName);
    static void showMaintain(const std::string& text);

    /// Logs the remembered account in again without the login screen, unless a renewal is under way. False when none
    /// is under way or due, as on a channel's build or without a saved account.
    bool reconnect(bool silent = false);
    bool reconnecting() const { return reconnecting_; }
    /// Ends the renewal under way: it has been answered, or given up.
    void forgetRenewal();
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
    void answerLogin();
    void waitForList();
    /// After a silent re-login, with no login screen: straight back to the server that was played on.
    void joinSavedServer();
    /// What the login screen offers next, by the way the player came to it.
    void showServerChoice(Login& screen, ServerListWindow& list);
    /// Makes the account saved before the latest request the saved one again.
    static void restorePrevious();
    static void keepPrevious();

    std::deque<SentLogin> sentLogins_;
    bool onlyShowFirst_ = true;
    bool reconnecting_ = false;
    /// A renewal was asked for within the gap after the last one.
    bool renewalDue_ = false;
    Timer renewalPatience_;
    Timer renewalGap_;
    Timer loginPatience_;
};

inline LoginSequence& loginSequence() {
    return LoginSequence::current();
}

}  // namespace velmoran
