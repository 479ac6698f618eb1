#pragma once

#include <string>
#include <vector>

#include "content/colors.h"
#include "model/model.h"
#include "protocol/mail.h"

namespace velmoran {

/// One entry of the message box: a system message, or a prize mail.
struct MessageData {
    std::string chatMsg;     // may hold colour markup
    int32_t sourceType = 0;  // of a system message: its mail channel
    std::string prizeTitle;
    Color contentColor = COLOR_WHITE;

    static MessageData createMessage(std::string text, int32_t sourceType);
    static MessageData createPrize(std::string text, std::string title, Color color);
};

/// The message box: the system messages of the run and the prize mails of the last sync. The hub's badge counts
/// them in `badges()`. Another role starts with none, so that one account's notices and mails never show to the next.
class Message {
public:
    /// The newest system messages kept; older ones are let go, so that a long run's notices cannot grow without end.
    static constexpr size_t kKeptMessages = 200;

    /// Replaces the prize mails, and counts the system messages afresh.
    void syncPlayerPrize(const USER_SyncPlayerPrize& sync);
    void recvMessageInfo(int32_t sourceType, std::string text);
    /// The account has been left: the badge no longer counts the system messages, which stay in the box.
    void clearMessageCount();

    /// The body of a prize mail: its text and what it brings.
    static std::string describe(const PlayerPrize& prize);
    static Color getPrizeColor(const PlayerPrize& prize);

    std::vector<MessageData> prizeCache;
    std::vector<MessageData> messageCache;
};

inline Message& message() {
    return roleState<Message>();
}

}  // namespace velmoran
