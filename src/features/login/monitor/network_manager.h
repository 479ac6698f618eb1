#pragma once

#include "engine/handle.h"
#include "engine/node.h"
#include "engine/object.h"

namespace velmoran {

class LoginSequence;

/// Watches the connection for the whole run. A loss is mended silently at first, then with the player's leave, and a
/// connection that is back renews the login without the login screen.
class NetworkManager : public QObject {
public:
    enum State : int8_t {
        STATE_NOP = -1,  // before the first connection
        STATE_CONNECTING = 0,
        STATE_DISCONNECTING = 1,
        STATE_AUTO_RECONNECTING = 2,
        STATE_ASKUSER_TO_RECONNECT = 3,
    };
    static constexpr Seconds kCheckInterval = 2;
    /// Silent attempts before the player is asked. They are not counted afresh after a recovery. A connection that is
    /// lost again before it has led to a login counts as one.
    static constexpr int kSilentAttempts = 15;

    explicit NetworkManager(LoginSequence& login);

    void setState(State state) { state_ = state; }
    State state() const { return state_; }
    int reconnectCount() const { return reconnectCount_; }

    void startMonitor();
    void pauseMonitor() { check_.stop(); }
    /// Asks the player to try again.
    void reconnect();

private:
    void check();
    void renewLogin();

    LoginSequence& login_;
    State state_ = STATE_NOP;
    int reconnectCount_ = 0;
    /// The dialog's button has connected again, and the login is still to be renewed.
    bool renewOnConnect_ = false;
    bool renewedWhileAsking_ = false;
    /// The connection is back, and the login it renews has not come through yet.
    bool awaitingLogin_ = false;
    /// The retry dialog, while it is up.
    Handle<Node> retryDialog_;
    Timer check_;
};

}  // namespace velmoran
