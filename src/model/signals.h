#pragma once

#include <cstdint>
#include <string>

#include "core/signal.h"
#include "model/model.h"
#include "protocol/message_id.h"
#include "protocol/progress_id.h"

namespace velmoran {

struct GainReport;

/// How open screens follow the state. Each signal fires after its change is complete.
struct Signals {
    /// A gain push has been applied: currencies, stamina and the VIP level may all have changed.
    Signal<const GainReport&> gains;
    /// The content or size of the bag, the warehouse, the gem bag or the fate bag.
    Signal<> bag;
    /// What the role with this id wears.
    Signal<int32_t> equipment;
    /// The formation, or who belongs to the team.
    Signal<> formation;
    /// The level, experience or attributes of the role with this id.
    Signal<int32_t> level;
    /// Something that the hub's icons show: `badges()` or a function's build state.
    Signal<> badges;
    /// The money tree has shown a shake's result: the hub's amounts, held back while it is up, may follow.
    Signal<> moneyTreeShaken;
    /// A common stage has opened (`player().openProgress`): the fight whose chapter opening is now due, 0 for none.
    Signal<PackedProgress> stageOpened;
    /// A line of rich text for the chat's system channel.
    Signal<const std::string&> chatLine;

    /// The server has refused this request.
    Signal<MessageId> requestRefused;
    /// The server no longer knows the login, which must be renewed.
    Signal<> loginLost;
    /// The account centre has refused a login and said why: a renewal may be tried again.
    Signal<> loginRefused;
    /// Another role than the last has logged in; `loggedIn` follows.
    Signal<> roleChanged;
    /// A login, first or renewed, has rebuilt every record of the player.
    Signal<> loggedIn;
};

inline Signals& signals() {
    return runState<Signals>();
}

}  // namespace velmoran
