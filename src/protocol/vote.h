#pragma once

#include <cstdint>

#include "protocol/message.h"

namespace velmoran {

/// Whether the vote campaign's button shows.
struct VOTO_showVotoButtonReponse {
    static constexpr MessageId id = Protocol::VOTO_showVotoButtonReponse;
    int8_t state = 0;

    void fields(auto& io) { io(state); }
};

/// How the vote campaign stands: the votes cast, and a byte a prize for its state.
struct VOTO_openVotoStatusResponse {
    static constexpr MessageId id = Protocol::VOTO_openVotoStatusResponse;
    int32_t voteCount = 0;
    Bytes prizeStates;

    void fields(auto& io) { io(voteCount, prizeStates); }
};

/// A vote prize was taken; its byte means nothing to the client.
struct VOTO_getVotoAwardResponse {
    static constexpr MessageId id = Protocol::VOTO_getVotoAwardResponse;

    void fields(auto& io) { io(unused<int8_t>()); }
};

}  // namespace velmoran
