/*
 * Keeps a box of prize mails for each role, shows it at login and pays out a mail when it is
 * claimed. The client names a mail by its place in the box, so each change is followed by sync,
 * which sends the whole box again. All access goes through mailboxOf, which fills a new box first.
 */
#include "server/social/mail.h"

#include "protocol/chat.h"
#include "protocol/mail.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/records.h"

namespace velmoran::server {
namespace {

constexpr int32_t kPeach = 320;
constexpr int32_t kLotusLamp = 3013;

struct PrizeMail {
    std::string title;
    std::string text;
    Prize prize;

    SAVED_FIELDS(title, text, prize)
};

struct Mailbox {
    static constexpr auto section = "mail";
    bool seeded = false;
    std::vector<PrizeMail> mails;

    SAVED_FIELDS(seeded, mails)
};

/// A role's first login finds a few rewards waiting.
Mailbox& mailboxOf(Call& call) {
    Mailbox& box = call.state<Mailbox>();
    // A saved flag and not a test for an empty box, or the gifts would return once all had been
    // claimed.
    if (!box.seeded) {
        box.seeded = true;
        box.mails = {
            {"新手礼包", "欢迎来到天界，送上一份薄礼：", {.copper = 5000, .stamina = 20}},
            {"活动奖励", "恭喜你在蟠桃会中获得：", {.items = {{kPeach, 1}}}},
            {"斗神殿排名奖励", "你在斗神殿的排名奖励：", {.fates = {kLotusLamp}}},
        };
    }
    return box;
}

// Shows one kind of reward only: the first item, else the first fate, else the resources. A prize
// of an item and copper shows just the item, though claim grants the whole prize.
PlayerPrize recordOf(const PrizeMail& mail) {
    PlayerPrize record{.prizeTitle = mail.title, .prizeDesc = mail.text};
    const Prize& prize = mail.prize;
    if (!prize.items.empty()) {
        record.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM;
        record.item = showItem(prize.items.front());
    } else if (!prize.fates.empty()) {
        record.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_FATE;
        record.fate = showFate(prize.fates.front());
    } else {
        record.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_RESOURCE;
        // The values are told apart by position alone, so their order matters.
        record.resources = {int32_t(prize.copper), int32_t(prize.premium), int32_t(prize.prestige),
                            int32_t(prize.stamina), int32_t(prize.essence)};
    }
    return record;
}

void sync(Call& call) {
    USER_SyncPlayerPrize message;
    for (const PrizeMail& mail : mailboxOf(call).mails) message.prizes.push_back(recordOf(mail));
    call.reply(message);
}

void claim(Call& call, const USER_PlayerPrizeGetRequest& request) {
    std::vector<PrizeMail>& mails = mailboxOf(call).mails;
    // Also catches a repeated claim of the last mail, whose place no longer exists.
    if (request.index < 0 || request.index >= std::ssize(mails)) {
        return call.reply(USER_PlayerPrizeGetResponse{1, "该奖励已领取"});
    }
    // A copy, because the erase below destroys the mail before its prize is granted.
    const Prize prize = mails[size_t(request.index)].prize;
    mails.erase(mails.begin() + request.index);
    grant(call, prize);
    call.reply(USER_PlayerPrizeGetResponse{});
    sync(call);
}

/// Notices of the world, as the message box lists them.
void pushNotices(Call& call) {
    const auto notice = [&](int32_t channel, std::string text) {
        call.reply(
            CHANNEL_Chat{.srcId = CHANNEL_SYSTEM, .srcName = "系统", .channel = channel, .text = std::move(text)});
    };
    notice(MAIL_ACT, "蟠桃会今日<cffa800>20:00</c>开启，记得准时参加！");
    notice(MAIL_MSG, "欢迎回到天界，今日的体力已经恢复。");
}

}  // namespace

// Reaches the box of the calling role only.
void sendPrizeMail(Call& call, std::string title, std::string text, const Prize& prize) {
    mailboxOf(call).mails.push_back({std::move(title), std::move(text), prize});
    sync(call);
}

void addMail(Server& server) {
    server.on<USER_PlayerPrizeGetRequest>(claim);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        sync(call);
        pushNotices(call);
    });
}

}  // namespace velmoran::server
