/*
 * Carries what players say, the duels they ask of one another and the reports they send in. say
 * checks a line, has expandCodes turn its codes into markup, and passes it to broadcast,
 * speakToGuild or whisper, which push it to the connections concerned. Bots speak through timers
 * held in the connection's scratch: one answers a whisper, the other says a few world lines after
 * login. Reports are kept in a section of the world's save.
 */
#include "server/social/chat.h"

#include <regex>

#include <fmt/format.h>

#include "content/util.h"
#include "protocol/chat.h"
#include "server/battle/battle.h"
#include "server/battle/team.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/roster.h"
#include "server/social/guilds.h"

namespace velmoran::server {
namespace {

constexpr int kTextLimit = 300;  // in display width, as the client's box
constexpr int kEmoticons = 20;
constexpr int kChatLevel = 10;
constexpr int32_t kDuelPrice = 10;
constexpr int64_t kDuelCalmMs = 30 * 60'000;

constexpr std::array kBotWorldLines{
    "有人一起打精英关卡吗？[B:3]",
    "刚刚抽到一个紫色命格，运气不错[B:1]",
    "斗神殿第一名是谁？敢来切磋吗？[B:12]",
};
constexpr std::array kBotAnswers{
    "你好呀，有什么事吗？[B:2]",
    "我在刷副本，稍后再聊~",
    "一起加油升级吧！[B:5]",
};

/// What a player typed may not pass for markup: its angle brackets become full-width ones.
std::string escaped(std::string_view text) {
    // Going byte by byte is enough: in UTF-8 no byte of a longer character equals an angle
    // bracket.
    std::string out;
    for (const char letter : text) {
        if (letter == '<') {
            out += "＜";
        } else if (letter == '>') {
            out += "＞";
        } else {
            out += letter;
        }
    }
    return out;
}

/// The pickers' codes become links to what the role owns; a code of nothing stays as typed.
std::string expandCodes(const Role& role, std::string_view typed) {
    // With nine digits at most, the number fits an int, so `stoi` below cannot overflow.
    static const std::regex code(R"(\[([IEFB]):(\d{1,9})\])");
    // Escaping comes first, or it would spoil the tags added below. The copy needs a name because
    // the matches and `from` point into it.
    const std::string text = escaped(typed);
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), code), end; match != end; ++match) {
        out.append(from, (*match)[0].first);
        from = (*match)[0].second;
        const char kind = (*match)[1].str()[0];
        const int32_t id = std::stoi((*match)[2].str());
        // "hi [B:3]" becomes "hi <b>3</b>", while [B:21] is past the last emoticon and falls
        // through to the branch that keeps it as typed.
        if (kind == 'B' && id >= 1 && id <= kEmoticons) {
            out += fmt::format("<b>{}</b>", id);
        } else if (const Item* item = kind == 'I' || kind == 'E' ? role.findItem(id) : nullptr) {
            const ItemRow& row = item->row();
            out += fmt::format("<i{}:{}:{}:{}>[{}]</i>", row.quality, role.id, item->id, row.icon, row.name);
        } else if (const OwnedFate* fate = kind == 'F' ? role.findFate(id) : nullptr) {
            const FateRow& row = fate->row();
            out += fmt::format("<f{}:{}:{}:{}>[{}]</f>", row.quality, role.id, fate->id, row.icon, row.name);
        } else {
            out += (*match)[0].str();
        }
    }
    // What follows the last code, or the whole text when there was none.
    out.append(from, text.cend());
    return out;
}

// `channel` is one of the channel constants for a public line. whisper puts a role id there
// instead.
CHANNEL_Chat lineOf(const Role& speaker, int32_t channel, std::string text) {
    return {.srcId = speaker.id,
            .srcName = speaker.name,
            .channel = channel,
            .text = std::move(text),
            .infoId = speaker.id,
            .level = speaker.level,
            .jobId = int8_t(speaker.job),
            .vipLevel = int8_t(speaker.vipLevel()),
            .sex = speaker.sex,
            .quality = speaker.quality};
}

/// To every role on the same game server.
void broadcast(Call& call, const CHANNEL_Chat& line) {
    for (const auto& connection : call.server.connections()) {
        const LoginState& login = connection->login;
        // A role id of 0 means that nobody has entered the game on this connection. The speaker's
        // own connection is not left out, so the speaker sees the line too.
        if (login.roleId != 0 && login.serverId == call.connection.login.serverId) connection->push(line);
    }
}

/// A guild line reaches the members of the speaker's guild who are on this game server.
void speakToGuild(Call& call, const CHANNEL_Chat& line) {
    const int32_t guildId = guildOf(call.server, call.roleId());
    // Players without a guild all have 0 here, so without this check they would hear one another
    // as if they shared one.
    if (guildId == 0) return call.refuse("您还未加入帮派");
    for (const auto& connection : call.server.connections()) {
        const LoginState& login = connection->login;
        if (login.roleId == 0 || login.serverId != call.connection.login.serverId) continue;
        if (guildOf(call.server, login.roleId) == guildId) connection->push(line);
    }
}

// Each side gets a copy labelled with the other: when role 7 whispers to role 9, the copy for 7
// has channel 9 and the copy for 9 has channel 7. A side without a connection, such as a bot, is
// passed over.
void whisper(Call& call, const Role& from, const Role& to, const std::string& text) {
    CHANNEL_Chat line = lineOf(from, to.id, text);
    line.dstName = to.name;
    line.infoId = to.id;
    if (Connection* sender = call.server.findRole(from.id)) sender->push(line);
    line.channel = from.id;
    line.infoId = from.id;
    if (Connection* receiver = call.server.findRole(to.id); receiver && to.id != from.id) receiver->push(line);
}

/// The lines that bots are about to say to this connection.
struct ChatTimers {
    // Dropping a subscription cancels its call, so a second whisper to a bot within the wait
    // replaces the first answer, and the player gets one answer, not two.
    Subscription answer;
    Subscription chatter;
};

void say(Call& call, const CHANNEL_ChatMessage& message) {
    const Role& role = roleOf(call);
    if (message.text.empty()) return;
    // Measured as typed, before the codes grow into longer links.
    if (Util::getStringLength(message.text) > kTextLimit) return call.refuse("聊天内容过长");
    const std::string text = expandCodes(role, message.text);
    switch (message.channel) {
        case CHANNEL_ALL:
        case CHANNEL_WORLD: return broadcast(call, lineOf(role, CHANNEL_WORLD, text));
        case CHANNEL_GUILD: return speakToGuild(call, lineOf(role, CHANNEL_GUILD, text));
        case CHANNEL_PRIVATE: break;
        default: return call.refuse("无法在此频道发言");
    }
    // A private line names its receiver, so the id has to be looked up. All the checks come before
    // whisper, so a refused line reaches neither side.
    const Role* other = findRoleNamed(call.server, message.dstName);
    if (!other) return call.refuse("对方不存在或不在线");
    if (other->id == role.id) return call.refuse("不能和自己私聊");
    if (!isOnline(call.server, other->id)) return call.refuse("对方不存在或不在线");
    whisper(call, role, *other, text);
    if (!isBot(other->id)) return;
    // The callback runs three seconds later, so it takes the id alone and looks the bot up again
    // instead of holding on to this request's pointer.
    const int32_t botId = other->id;
    call.connection.scratch<ChatTimers>().answer = call.after(3, [botId](Call& later) {
        const Role* bot = findAnyRole(later.server, botId);
        if (!bot) return;
        const std::string answer = kBotAnswers[later.server.random.between(0, int(kBotAnswers.size()) - 1)];
        whisper(later, *bot, roleOf(later), expandCodes(*bot, answer));
    });
}

/// A few lines of the other players, while the player is about.
void chatter(Call& call, size_t line) {
    // Each line sets the timer for the next, so they come 40, 80 and 120 seconds after login, and
    // the chain ends when the lines run out. A role below level 10 at login starts no chain, even
    // if it reaches that level later in the session.
    if (line >= kBotWorldLines.size() || roleOf(call).level < kChatLevel) return;
    call.connection.scratch<ChatTimers>().chatter = call.after(40, [line](Call& later) {
        const std::vector<Role>& speakers = bots();
        const Role& bot = speakers[later.server.random.between(0, int(speakers.size()) - 1)];
        // Pushed to this connection alone. Each player has a chain of their own, and a broadcast
        // would show everyone the lines of all of them.
        later.connection.push(lineOf(bot, CHANNEL_WORLD, expandCodes(bot, kBotWorldLines[line])));
        chatter(later, line + 1);
    });
}

void askDuel(Call& call, const BATTLE_PKIosRequest& request) {
    const Role* rival = findAnyRole(call.server, request.playerId);
    if (!rival || rival->id == call.roleId()) return call.refuse("找不到该玩家");
    // An unpaid request only asks for the price: it gets the terms back, and nothing is charged or
    // fought.
    if (request.paid == 0) {
        return call.reply(BATTLE_PKIosResponse{.cost = kDuelPrice, .timeMs = kDuelCalmMs});
    }
    // The rival has been found by now, so a wrong id costs nothing.
    if (!payOrRefuse(call, {.premium = kDuelPrice})) return;
    sendBattle(call, simulate(teamOf(roleOf(call)), teamOf(*rival), call.server.random));
}

void duel(Call& call, const BATTLE_PKRequest& request) {
    // Counts as paid from the start, so it skips the question of price and goes straight to the
    // charge.
    askDuel(call, {.playerId = request.playerId, .paid = 1});
}

struct Reports {
    static constexpr auto section = "bug_reports";
    static constexpr size_t kKept = 100;
    std::vector<std::string> reports;

    SAVED_FIELDS(reports)
};

void report(Call& call, const BUG_PlayerReportRequest& request) {
    if (request.text.empty()) return call.reply(BUG_PlayerReportResponse{.result = 1});
    auto& kept = call.server.store.world<Reports>().reports;
    kept.push_back(fmt::format("{} ({}): {}", roleOf(call).name, request.deviceModel, request.text));
    // Reports come in one at a time, so removing the oldest is enough to keep 100: the 101st
    // pushes out the first.
    if (kept.size() > Reports::kKept) kept.erase(kept.begin());
    call.reply(BUG_PlayerReportResponse{});
}

}  // namespace

void sayInWorld(Call& call, std::string text) {
    broadcast(call, lineOf(roleOf(call), CHANNEL_WORLD, std::move(text)));
}

void addChat(Server& server) {
    server.on<CHANNEL_ChatMessage>(say);
    server.on<BATTLE_PKIosRequest>(askDuel);
    server.on<BATTLE_PKRequest>(duel);
    server.on<BUG_PlayerReportRequest>(report);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) { chatter(call, 0); });
}

}  // namespace velmoran::server
