#pragma once

#include <cstdint>

namespace velmoran {

/// What the next arrival of the server list does, as the start point that led to the account login chose.
enum EnterType : int8_t {
    ENTER_TYPE_LAST_SERVER = 0,   // the enter button: join the focused server
    ENTER_TYPE_INPUT_ACC = 1,     // the login panel: back to the buttons, on the account's latest server
    ENTER_TYPE_REGISTER_ACC = 2,  // the register panel: back to the buttons, on the first recommended server
    ENTER_TYPE_LAST_ACC = 3,      // the server button: open the list
    ENTER_TYPE_START_GAME = 4,    // the tap to begin: aim at the focused server and slide the buttons in
};

/// The login sequence's state for the login screen that is up; each new screen starts it afresh.
struct LoginFlow {
    EnterType enterType = ENTER_TYPE_LAST_SERVER;
    /// The server list has come for the account now logged in, so the buttons go on without a new account login.
    bool isLoginUserOk = false;
};

}  // namespace velmoran
