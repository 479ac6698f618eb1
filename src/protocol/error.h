#pragma once

#include "protocol/message.h"

namespace velmoran {

/// The server has refused a request. Every sub type of the error module but `ERROR_NEEDRELOGIN` has this layout.
struct ERROR_Refusal {
    static constexpr MessageId id = Protocol::ERROR_Refusal;
    MessageId request;
    /// For the player. An empty text means that the login is lost.
    std::string text;

    void fields(auto& io) { io(request, text); }
};

struct ERROR_NEEDRELOGIN {
    static constexpr MessageId id = Protocol::ERROR_NEEDRELOGIN;
};

}  // namespace velmoran
