/*
 * Turns received chat lines into ChatData, files them in capped lists and keeps the hub's strip
 * and badge in step. A line enters through recvChatMsg or recvSystemMsg, is shaped by one of the
 * create functions and ends in addMsg, which feeds the combined list and the cache. Before that,
 * recvChatMsg puts private, world and guild lines into their tab's own list. showOnHub comes last,
 * since it reads the finished cache and count.
 */
#include "features/social/chat/chat.h"

#include <ctime>

#include <fmt/format.h>

#include "content/colors.h"
#include "core/runtime.h"
#include "core/utf8.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chatting_layer.h"
#include "features/social/mail/message.h"
#include "model/badges.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr int kChatLevel = 10;
constexpr int kPreviewLines = 3;
constexpr auto CHAT_FULL_CHANNELS = std::to_array<std::string_view>({"系统", "天界", "私聊", "帮派", "小队"});
// Entry p - 1 holds, for channel -p, a position in the names above, counted from 1: channel -4
// reads the fourth entry, 5, and so gets "小队". Each value must stay between 1 and the number of
// names, as getChannelName does not check it.
constexpr std::array<int, 9> CHAT_CHANNEL_FULLIDX{2, 3, 4, 5, 5, 1, 1, 3, 1};

std::string timeOfDay() {
    const std::tm local = localTime(runtime().clock.now());
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

// Fills what system, news and player lines share; fields left out keep their defaults, so a system
// line has level and vipLevel 0. dstName starts as the sender's name, and only createPrivateChat
// puts the line's own dstName there.
ChatData lineOf(const CHANNEL_Chat& line, int32_t channel, int32_t dstId, Color color) {
    return {.channel = channel,
            .srcId = line.srcId,
            .srcName = line.srcName,
            .srcCol = line.srcCol,
            .dstId = dstId,
            .dstName = line.srcName,
            .dstCol = line.dstCol,
            .chatMsg = line.text,
            .msgTime = timeOfDay(),
            .channelName = Chat::getChannelName(channel),
            .ftClr = color};
}

ChatData playerLine(const CHANNEL_Chat& line, int32_t channel, Color color) {
    ChatData data = lineOf(line, channel, channel, color);
    data.infoId = line.srcId;
    data.level = line.level;
    data.jobId = line.jobId;
    data.vipLevel = line.vipLevel;
    data.sex = line.sex;
    data.guildName = line.guildName;
    data.guildJob = line.guildJob;
    data.quality = line.quality;
    return data;
}

/// A line as strangers may send it, cut to what is ever shown of one, so that none can stall what draws it.
CHANNEL_Chat bounded(CHANNEL_Chat line) {
    for (std::string* text : {&line.srcName, &line.dstName, &line.text, &line.guildName, &line.guildJob}) {
        text->resize(utf8Prefix(*text, kMaxChatBytes).size());
    }
    return line;
}

/// Lets go of the oldest lines beyond what is kept, so that a flood of lines cannot grow without end.
void keepNewest(std::vector<ChatData>& lines) {
    // With 201 lines the first one goes. Erasing from the front leaves back() as the line just
    // added, which recvChatMsg relies on.
    if (std::ssize(lines) > Chat::kKeptLines) lines.erase(lines.begin(), lines.end() - Chat::kKeptLines);
}

bool isHubUp() {
    return isUp<route::Home>() && !isUp<route::Battle>();
}

}  // namespace

ChatData ChatData::createWorldChat(const CHANNEL_Chat& line) {
    return playerLine(line, CHANNEL_WORLD, COLOR_WORDCHAT);
}

ChatData ChatData::createGuildChat(const CHANNEL_Chat& line) {
    return playerLine(line, CHANNEL_GUILD, COLOR_GANGCHAT);
}

ChatData ChatData::createPrivateChat(const CHANNEL_Chat& line) {
    ChatData data = playerLine(line, CHANNEL_PRIVATE, COLOR_WORDSCHAT);
    data.dstName = line.dstName;
    data.infoId = line.infoId;
    return data;
}

ChatData ChatData::createSystemChat(const CHANNEL_Chat& line) {
    ChatData data = lineOf(line, CHANNEL_SYSTEM, line.channel, COLOR_SYSTEMCHAT);
    data.srcId = CHANNEL_SYSTEM;
    return data;
}

ChatData ChatData::createNewsChat(const CHANNEL_Chat& line) {
    ChatData data = lineOf(line, CHANNEL_NEWS, line.channel, COLOR_SYSTEMCHAT);
    data.srcId = CHANNEL_NEWS;
    return data;
}

std::string Chat::getChannelName(int32_t channel) {
    const int p = -channel;
    // Channels outside -9 to -1, such as 0 and the positive ones, fall back to 1, the first name,
    // so the table is not read beyond its ends.
    const int index = p >= 1 && p <= 9 ? CHAT_CHANNEL_FULLIDX[p - 1] : 1;
    return std::string(CHAT_FULL_CHANNELS[index - 1]);
}

void Chat::recvChatMsg(const CHANNEL_Chat& received) {
    const CHANNEL_Chat line = bounded(received);
    ++allChanelCount;
    if (line.channel >= 0) {
        ChatData data = ChatData::createPrivateChat(line);
        // The tab's own list is filled here and not in addMsg, so a hold on chat lines keeps a
        // private line out of the combined list and the cache, but not out of its tab.
        addPrivateMsg.push_back(data);
        keepNewest(addPrivateMsg);
        addMsg(std::move(data));
        ++privateChanelCount;
        if (!isOpenChat) ++anLookPirvateCount;
    } else if (isMailChannel(line.channel)) {
        addScrollMsg(line.channel, line.text);
    } else if (line.channel == CHANNEL_SYSTEM) {
        addMsg(ChatData::createSystemChat(line));
    } else if (line.channel == CHANNEL_NEWS) {
        addMsg(ChatData::createNewsChat(line));
    } else if (line.channel == CHANNEL_WORLD) {
        ++worldChanelCount;
        addWorldMsg.push_back(ChatData::createWorldChat(line));
        keepNewest(addWorldMsg);
        addMsg(addWorldMsg.back());
    } else if (line.channel == CHANNEL_GUILD) {
        ++guildChanelCount;
        addGuildMsg.push_back(ChatData::createGuildChat(line));
        keepNewest(addGuildMsg);
        addMsg(addGuildMsg.back());
    }
    // A channel without a kind of line adds no row.
    if (ChattingLayer* window = ChattingLayer::inst.get()) {
        window->addChatMessage();
    } else if (isHubUp()) {
        addChat();
    }
    showOnHub();
}

void Chat::recvSystemMsg(const std::string& srcName, const std::string& text) {
    ++allChanelCount;
    addMsg(ChatData::createSystemChat(
        {.srcId = CHANNEL_SYSTEM, .srcName = srcName, .channel = CHANNEL_SYSTEM, .text = text}));
    showOnHub();
}

void Chat::addScrollMsg(int32_t channel, const std::string& text) {
    message().recvMessageInfo(channel, text);
}

void Chat::addMsg(std::optional<ChatData> line) {
    // The hold is tested before the news branch, so while it lasts news is not shown either. Lines
    // are dropped here, not queued for later.
    if (!line || shell().holds.isHeld(Hold::ChatLines)) return;
    if (line->channel == CHANNEL_NEWS) return Dialog::showRtoLString(line->chatMsg);
    // Two copies with different lives: addAllMsg is what the combined tab has still to draw and is
    // emptied by clearAddMsg, while msgCache serves the hub's strip and getOneChatData until
    // clearCache.
    addAllMsg.push_back(*line);
    keepNewest(addAllMsg);
    msgCache.push_back(std::move(*line));
    keepNewest(msgCache);
}

std::vector<ChatData>& Chat::getAddMsg(int32_t channel) {
    switch (channel) {
        case CHANNEL_WORLD: return addWorldMsg;
        case CHANNEL_GUILD: return addGuildMsg;
        case CHANNEL_PRIVATE: return addPrivateMsg;
        default: return addAllMsg;
    }
}

void Chat::clearAddMsg(int32_t channel) {
    // getAddMsg answers an unlisted channel with the combined list, so without this test clearing
    // such a channel would wipe the combined tab's waiting lines.
    if (channel == CHANNEL_ALL || channel == CHANNEL_WORLD || channel == CHANNEL_GUILD || channel == CHANNEL_PRIVATE)
        getAddMsg(channel).clear();
}

std::optional<int> Chat::getChanelCount(int32_t channel) const {
    switch (channel) {
        case CHANNEL_ALL: return allChanelCount;
        case CHANNEL_WORLD: return worldChanelCount;
        case CHANNEL_GUILD: return guildChanelCount;
        case CHANNEL_PRIVATE: return privateChanelCount;
        default: return std::nullopt;
    }
}

// Lines count from 1, and a position out of range gives null. By tab, n is counted down at each
// match, so n = 2 returns the second line whose dstId is the channel. The pointer leads into
// msgCache and must not be kept across addMsg or clearCache.
const ChatData* Chat::getOneChatData(int32_t channel, int n, bool whole) const {
    if (whole) return n >= 1 && n <= std::ssize(msgCache) ? &msgCache[n - 1] : nullptr;
    for (const ChatData& line : msgCache) {
        if (line.dstId == channel && --n == 0) return &line;
    }
    return nullptr;
}

void Chat::addChat() {
    if (player().level < kChatLevel) return;
    ChattingLayer* window = ChattingLayer::pooled.get();
    if (!window) return;
    for (const int32_t channel : {CHANNEL_ALL, CHANNEL_WORLD, CHANNEL_GUILD, CHANNEL_PRIVATE}) {
        if (getAddMsg(channel).size() <= kFlushLimit) continue;
        window->selectChanel = channel;
        window->addChatMessage();
    }
}

void Chat::clearCache() {
    msgCache.clear();
    showOnHub();
}

void Chat::showOnHub() const {
    Badges& marks = badges();
    marks.unreadWhispers = anLookPirvateCount;
    marks.latestChat.clear();
    // Only the newest three are shown: a cache of 200 starts at 197, one of 2 at 0. The size is
    // compared first because an unsigned subtraction would wrap below zero.
    const size_t first = msgCache.size() > kPreviewLines ? msgCache.size() - kPreviewLines : 0;
    for (size_t index = first; index < msgCache.size(); ++index) {
        const ChatData& line = msgCache[index];
        marks.latestChat.push_back({.channelName = line.channelName,
                                    .color = line.ftClr,
                                    .vipLevel = line.vipLevel,
                                    .srcName = line.srcName,
                                    .chatMsg = line.chatMsg,
                                    .whisper = line.dstId == CHANNEL_PRIVATE,
                                    .fromPlayer = line.srcId == player().id,
                                    .toPlayer = line.dstName == player().name,
                                    .dstName = line.dstName});
    }
    signals().badges.emit();
}

}  // namespace velmoran
