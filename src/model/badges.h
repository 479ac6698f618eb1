#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "model/model.h"
#include "protocol/companion.h"

namespace velmoran {

/// A chat line as the hub's strip previews it.
struct ChatPreview {
    std::string channelName;
    Color color;  // of the channel and the sender
    int vipLevel = 0;
    std::string srcName;
    std::string chatMsg;  // rich text
    /// A private line, with whom it is between.
    bool whisper = false;
    bool fromPlayer = false;
    bool toPlayer = false;
    std::string dstName;
};

enum TaskIconState : int8_t { TASKICON_STATE_CLEAR = 0, TASKICON_STATE_NEW = 1, TASKICON_STATE_FINISH = 2 };

/// What the hub's icons show of other features. Whoever changes it emits `signals().badges`.
struct Badges {
    enum class TaskState : int8_t { None = 0, New = 1, Finished = 2, Both = 3 };

    // The quest buttons; `NotifyCenter` keeps both.
    TaskState taskState = TaskState::None;
    TaskIconState taskIcon = TASKICON_STATE_CLEAR;  // the latest news

    int dailyTaskTime = 0;         // daily rewards that can be claimed
    bool gemComposeState = false;  // a gem synthesis is possible

    // The message box's; the mail writes them.
    int prizeCount = 0;     // prize mails
    int messageCount = 0;   // other messages
    bool neverLook = true;  // the messages have not been looked at

    std::optional<int> curVipGiftState;  // the VIP level whose gift pack can be claimed
    int openVipGiftIndex = 1;            // the page that the VIP pages would open on
    bool chargeStateForHome = true;      // the first-recharge icon stands

    // Filled by the features whose icons stand in the hub's rows.
    int canDoingNum = 0;                     // sign-ins that can be claimed
    bool signInOpen = false;                 // today's sign-in has not been missed
    std::optional<int64_t> onlineGiftDueMs;  // when the next online gift is due, on the server's clock
    int onlineGiftPrizes = 0;                // online gifts still to come today
    bool sevenDayDue = false;                // a day of the seven-day login is to claim or still to come
    int topRowAsked = 0;                     // raised to have the hub build its top row afresh
    int campaignClaims = 0;                  // rewards of the events that can be claimed
    bool newcomerCampaign = false;           // an event for new players runs
    bool bountyReady = false;                // a bounty tier or a finished mission waits
    int unreadWhispers = 0;                  // private chat lines not read yet
    bool guildCalls = false;                 // the day's donation is open, or applicants wait
    std::vector<ChatPreview> latestChat;     // the newest last

    // The companion that drifts over the island as an advert, read when the hub is built. The seven-day login
    // sets `adHero` to the first companion among its prizes and clears it once that day is claimed.
    bool openAd = false;
    std::optional<CompanionData> adHero;

    /// The number on the message icon.
    int infomationNumber() const { return prizeCount + (neverLook ? messageCount : 0); }

    /// Friend requests and waiting gifts of stamina: counted from the lists as a login or a list comes, or told by
    /// the server.
    int showFriendCount() const { return showFriendCount_; }
    void setShowFriendCount(int count) { showFriendCount_ = count; }

    /// Whether the first-recharge gift has been claimed: told by the VIP packs' sync, and set by a granted claim.
    bool firstShown() const { return firstShown_; }
    void setFirstShown(bool claimed) { firstShown_ = claimed; }

private:
    int showFriendCount_ = 0;
    bool firstShown_ = true;
};

inline Badges& badges() {
    return roleState<Badges>();
}

}  // namespace velmoran
