#include "features/login/monitor/network_manager.h"

#include "features/login/sequence/login_sequence.h"
#include "model/signals.h"
#include "native/base_layer.h"
#include "ui/dialog.h"

namespace velmoran {

NetworkManager::NetworkManager(LoginSequence& login) : login_(login) {
    listen(signals().loggedIn, [this] { awaitingLogin_ = false; });
    listen(login_.loginComplete, [this] { awaitingLogin_ = false; });
}

void NetworkManager::startMonitor() {
    check_ = scheduleFunc([this] { check(); }, kCheckInterval);
}

void NetworkManager::reconnect() {
    setState(STATE_ASKUSER_TO_RECONNECT);
    renewedWhileAsking_ = false;
    // One dialog at a time: a loss after a recovery seen while it stands would otherwise stack a second over it.
    if (retryDialog_) return;
    retryDialog_ = Dialog::openConfirmOneBtn("请检查网络连接后重试", [this] {
        setState(STATE_CONNECTING);
        renewOnConnect_ = !renewedWhileAsking_;
        baseLayer().connect();
    });
}

void NetworkManager::renewLogin() {
    setState(STATE_CONNECTING);
    awaitingLogin_ = login_.renewal().reconnect();
}

void NetworkManager::check() {
    const bool connected = baseLayer().socket().isConnected();
    switch (state_) {
        case STATE_CONNECTING:
            if (connected) {
                // A connection that the retry button opened would otherwise stay up with no login on it.
                if (std::exchange(renewOnConnect_, false)) awaitingLogin_ = login_.renewal().reconnect();
                return;
            }
            renewOnConnect_ = false;
            login_.connectionLost();
            // A connection that came back and was lost again before it led to a login has failed like any attempt:
            // a server that takes connections and drops them at once would otherwise hold the player off the dialog.
            if (std::exchange(awaitingLogin_, false) && ++reconnectCount_ >= kSilentAttempts) {
                reconnectCount_ = 0;
                return reconnect();
            }
            setState(STATE_AUTO_RECONNECTING);
            baseLayer().connect();
            return;
        case STATE_AUTO_RECONNECTING:
            if (connected) return renewLogin();
            if (reconnectCount_ >= kSilentAttempts) {
                reconnectCount_ = 0;
                return reconnect();
            }
            baseLayer().connect();
            ++reconnectCount_;
            return;
        case STATE_ASKUSER_TO_RECONNECT:
            if (!connected) return;
            renewedWhileAsking_ = true;
            renewLogin();
            return;
        case STATE_NOP:
        case STATE_DISCONNECTING: return;
    }
}

}  // namespace velmoran
