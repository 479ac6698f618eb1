#pragma once

#include "features/social/chat/chat.h"
#include "ui/list_item.h"

namespace velmoran {

/// One line of a chat tab: its title and time, and below them its text, whose links and emoticons are pictures.
/// It is laid out once, as it is made; its height follows its content.
class ChatRow : public QListItem {
public:
    static constexpr float kFontSize = 20;

    /// A row asks for the details of what its links point at only when `askLinks`: as it is first made.
    ChatRow(const ChatData& line, float width, bool askLinks = true);

    /// The height of the row of a line, measured without making it.
    static float heightOf(const ChatData& line, float width);

    const ChatData& tempChat() const { return line_; }

private:
    void addTitle();
    void addContent(bool askLinks);

    ChatData line_;
};

}  // namespace velmoran
