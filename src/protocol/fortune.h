#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// The three sticks of the fortune teller's stall; the type travels with a draw.
enum class StickType : int8_t { TYPE_BANBOO = 0, TYPE_PEACH_WOOD = 1, TYPE_ZITAN_WOOD = 2 };

inline constexpr int kStickTypes = 3;
/// The prestige of a failed draw, whose title then says why.
inline constexpr int32_t kFailedDraw = -1;

struct FORTUNE_InitRequest {
    static constexpr MessageId id = Protocol::FORTUNE_InitRequest;
};

/// The stall as it stands: the teller's count, the day's draw and the latest draws of all players.
struct FORTUNE_InitResponse {
    static constexpr MessageId id = Protocol::FORTUNE_InitResponse;
    int32_t count = 0;
    int32_t maximum = 0;
    bool drawnToday = false;
    /// Each in two coloured runs: "A<crrggbb>B</c>C<crrggbb>D</c>".
    std::vector<std::string> history;
    std::vector<std::string> historyRight;
    std::vector<int32_t> unusedList;
    /// By stick type; below 0 a price in copper.
    std::vector<int32_t> costs;

    void fields(auto& io) { io(count, maximum, drawnToday, history, historyRight, unusedList, costs); }
};

struct FORTUNE_SignRequest {
    static constexpr MessageId id = Protocol::FORTUNE_SignRequest;
    StickType type{};

    void fields(auto& io) { io(type); }
};

/// The sign drawn; a prestige of `kFailedDraw` carries the reason in the title.
struct FORTUNE_SignResponse {
    static constexpr MessageId id = Protocol::FORTUNE_SignResponse;
    int32_t credit = 0;
    std::string title;
    std::vector<std::string> goodLines;
    std::vector<std::string> badLines;
    int32_t signType = 0;

    void fields(auto& io) { io(credit, title, goodLines, badLines, signType); }
};

/// Publishes the day's sign.
struct FORTUNE_ShareRequest {
    static constexpr MessageId id = Protocol::FORTUNE_ShareRequest;
};

struct FORTUNE_SmashRequest {
    static constexpr MessageId id = Protocol::FORTUNE_SmashRequest;
};

struct FORTUNE_SmashResponse {
    static constexpr MessageId id = Protocol::FORTUNE_SmashResponse;
    int32_t code = 0;
    std::string message;

    void fields(auto& io) { io(code, message); }
};

struct FORTUNE_LeaveRequest {
    static constexpr MessageId id = Protocol::FORTUNE_LeaveRequest;
};

}  // namespace velmoran
