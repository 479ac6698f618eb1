#pragma once

#include "engine/object.h"

namespace velmoran {

class LoginSequence;

/// Logs the remembered account in again when the login was lost, at most one renewal at a time and one a gap, and
/// without the login screen takes it straight back to the server that was played on. On the login screen the
/// screen's own login runs instead, as if the player had sent it.
class LoginRenewal : public QObject {
public:
    /// How long a renewal may go unanswered before another may start.
    static constexpr Seconds kPatience = 30;
    /// The least time between the starts of two renewals.
    static constexpr Seconds kRenewalGap = 5;

    explicit LoginRenewal(LoginSequence& sequence);

    /// Logs the remembered account in again, unless a renewal is under way. False when none is under way or due, as on
    /// a channel's build or without a saved account.
    bool reconnect();
    /// Ends the renewal under way: it has been answered, or given up.
    void forgetRenewal();
    /// Nothing sent on the connection that was lost will be answered, and the connection that comes back renews the
    /// login by itself.
    void connectionLost();
    /// The server list has come with no login screen up: the game-server login to the saved server, if the list
    /// still holds it.
    static void joinSavedServer();

private:
    LoginSequence& sequence_;
    bool reconnecting_ = false;
    /// A renewal was asked for within the gap after the last one.
    bool renewalDue_ = false;
    Timer renewalPatience_;
    Timer renewalGap_;
};

}  // namespace velmoran
