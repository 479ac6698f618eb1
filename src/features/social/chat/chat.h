#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "model/model.h"
#include "protocol/chat.h"

namespace velmoran {

inline constexpr int CHATDATA_SHOWTYPE_SIMPLE = 0;
inline constexpr int CHATDATA_SHOWTYPE_FULL = 1;
inline constexpr int CHATDATA_SHOWTYPE_SINGLELINE = 2;
inline constexpr float CHATDATA_SIMPLE_WIDTH = 250;
inline constexpr float CHATDATA_FULL_WIDTH = 600;

/// One received line, as the chat window and the hub's strip show it.
struct ChatData {
    int32_t channel = 0;  // CHANNEL_WORLD, _GUILD, _SYSTEM, _NEWS or _PRIVATE
    int32_t srcId = 0;
    std::string srcName;
    int8_t srcCol = 0;
    /// The tab that it belongs to: CHANNEL_PRIVATE, _WORLD, _GUILD, or the channel of a system or news line.
    int32_t dstId = 0;
    std::string dstName;
    int8_t dstCol = 0;
    /// Whom a duel from this line is with.
    int32_t infoId = 0;
    int32_t level = 0;
    int32_t jobId = 0;
    int32_t vipLevel = 0;
    int32_t sex = 0;
    std::string guildName;
    std::string guildJob;
    int32_t quality = 0;
    std::string chatMsg;  // with link markup
    std::string msgTime;  // hours:minutes:seconds of its arrival
    std::string channelName;
    Color ftClr;
    int chatShowType = CHATDATA_SHOWTYPE_SIMPLE;

    static ChatData createWorldChat(const CHANNEL_Chat& line);
    static ChatData createGuildChat(const CHANNEL_Chat& line);
    static ChatData createPrivateChat(const CHANNEL_Chat& line);
    static ChatData createSystemChat(const CHANNEL_Chat& line);
    static ChatData createNewsChat(const CHANNEL_Chat& line);
};

/// The one store of chat lines: those shown, those that each tab has still to draw, and the counts.
/// Another role starts with none, private lines included.
class Chat {
public:
    static constexpr int kFlushLimit = 50;
    /// The newest lines that the cache, each list of lines still to draw and each tab of the window keep; older
    /// ones are let go, so that a whole day of a busy world channel cannot fill the memory.
    static constexpr int kKeptLines = 200;

    void recvChatMsg(const CHANNEL_Chat& received);
    /// A line of the system channel, such as a gain's text.
    void recvSystemMsg(const std::string& srcName, const std::string& text);

    /// The lines still to draw in a tab; any other channel gives the combined tab's.
    std::vector<ChatData>& getAddMsg(int32_t channel);
    void clearAddMsg(int32_t channel);
    std::optional<int> getChanelCount(int32_t channel) const;
    /// With `whole`, line n of the cache, from 1; otherwise the n-th cached line of that tab.
    const ChatData* getOneChatData(int32_t channel, int n, bool whole) const;
    static std::string getChannelName(int32_t channel);

    /// Draws the tabs whose waiting lines have grown past the limit into the closed window, while the hub is up.
    void addChat();

    /// The private lines that came while the private tab was closed: the badge.
    int anLookPirvateCount = 0;
    /// From the opening of the private tab until the window closes.
    bool isOpenChat = false;

    const std::vector<ChatData>& cache() const { return msgCache; }
    /// Forgets the lines of the combined tab, for an account that has left; the strips show none of them again.
    void clearCache();

private:
    void addMsg(std::optional<ChatData> line);
    /// Hands a line of a mail channel to the message box, the channel being its source type.
    static void addScrollMsg(int32_t channel, const std::string& text);
    /// The hub's strip and badge.
    void showOnHub() const;

    std::vector<ChatData> msgCache;
    std::vector<ChatData> addAllMsg;
    std::vector<ChatData> addWorldMsg;
    std::vector<ChatData> addGuildMsg;
    std::vector<ChatData> addPrivateMsg;
    int allChanelCount = 0;
    int worldChanelCount = 0;
    int guildChanelCount = 0;
    int privateChanelCount = 0;
};

inline Chat& chat() {
    return roleState<Chat>();
}

}  // namespace velmoran
