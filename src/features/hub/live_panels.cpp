#include "content/strings.h"
#include "features/hub/home_layer.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/game_function.h"
#include "model/player.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr float kChatSize = 16;
constexpr int kPreviewLines = 3;
/// Above and below each line of the chat preview.
constexpr float kEntryGap = 10;
constexpr float kMostWordsHeight = 320;
constexpr float kCountdownSize = 20;

/// Whole seconds until the next online gift; none while no gift waits.
std::optional<int> onlineGiftRemaining() {
    const std::optional<int64_t> due = badges().onlineGiftDueMs;
    if (!due) return std::nullopt;
    return commonData().secondsUntil(*due);
}

QHomeIcon* iconIn(const HomeLayer& hub, FunctionId id) {
    return dynamic_cast<QHomeIcon*>(hub.findWidget(id));
}

}  // namespace

void HomeLayer::refreshFriendIconState() {
    if (!gameFunction().isFunctionOpened(FUNCTION_HAOYOU)) return;
    if (QHomeIcon* friends = iconIn(*this, FUNCTION_HAOYOU)) friends->num->setNumber(badges().showFriendCount());
}

void HomeLayer::refreshBountyIconState() {
    QHomeIcon* bounty = iconIn(*this, FUNCTION_XUANSHANG);
    if (!bounty) return;
    // With nothing left to claim, the hub's marks end the effect here too.
    if (!badges().bountyReady) return bounty->stopEffect();
    if (!bounty->playing()) bounty->playEffect();
}

void HomeLayer::refreshBadges() {
    const Badges& marks = badges();
    if (!licons) return;
    if (QHomeIcon* daily = iconIn(*this, FUNCTION_DAILYTASK)) daily->num->setNumber(marks.dailyTaskTime);
    if (QHomeIcon* messages = iconIn(*this, FUNCTION_MESSAGE)) messages->num->setNumber(marks.infomationNumber());
    if (QHomeIcon* quests = iconIn(*this, FUNCTION_TASK)) {
        if (marks.taskIcon == TASKICON_STATE_CLEAR) {
            quests->num->setNumber(0);
            quests->stopRunEffect();
        } else {
            const bool finished = marks.taskIcon == TASKICON_STATE_FINISH;
            quests->num->setMark(finished ? Resource::RES_TASK_TARGET_FINISH : Resource::RES_TASK_NEW);
            finished ? quests->runEffect() : quests->stopRunEffect();
        }
    }
    if (chatIcon) chatIcon->num->setNumber(marks.unreadWhispers);
    refreshFriendIconState();
    refreshBountyIconState();
    refreshChatInfo();
    if (!hadInitFunctions) return;
    // The workshop's dot is drawn as the rows are built, so a gem synthesis list that changes it rebuilds them.
    if (const QHomeIcon* workshop = iconIn(*this, FUNCTION_QIANGHUA);
        workshop && static_cast<bool>(workshop->redDot) != anyEquipmentToImprove()) {
        syncGridMenu();
    }
    // A top row that no longer matches the state is rebuilt at once: an icon that comes back, as the next day's online
    // gift does, is the only way to its screen.
    if (shownTopIds() != topIds_ || marks.topRowAsked != topRowBuiltFor_) return refreshTopIcons();
    markTopCounts();
    // Every new gift counts down afresh, not only the one after a claim: a label left saying that a gift is ready
    // would say so of one still to come.
    if (badges().onlineGiftDueMs != onlineDueShown_) showPrizeOnlineTime();
}

void HomeLayer::refreshChatInfo() {
    if (!chatInfoDue_.running()) chatInfoDue_ = scheduleFuncOnce([this] { buildChatInfo(); }, 0);
}

void HomeLayer::buildChatInfo() {
    if (touchLayer) touchLayer->removeFromParent();
    const float width = chatBg->w() / 2 - 100;
    auto& area = chatBg->add<QWidget>(width, chatBg->h()).z(10000).at(chatIcon->w() + 5, 0, ANCHOR_BOTTOMLEFT);
    area.setEnableTouch(true, true);
    area.onClicked = [this] { openChat(); };
    touchLayer = area;

    const std::vector<ChatPreview>& lines = badges().latestChat;
    float top = area.h() - kEntryGap;
    int shown = 0;
    // The newest at the top: each its words, and its sender's line standing on them.
    for (auto line = lines.rbegin(); line != lines.rend() && shown < kPreviewLines; ++line, ++shown) {
        auto words = make<QText>(Size{width - 40, kMostWordsHeight}, plain(kChatSize, COLOR_YELLOW));
        words->isShow = false;
        words->isSmallImg = true;
        words->setText(line->chatMsg);
        words->pack();
        const float wordsTop = words->h();
        auto& entry = area.add<QWidget>(width, wordsTop + kEntryGap).at(10, top, ANCHOR_TOPLEFT);
        entry.add(std::move(words)).at({}, ANCHOR_BOTTOMLEFT);
        const LabelStyle style = plain(kChatSize, line->color);
        float x = entry.add<QLabel>("【" + line->channelName + "】", style).at(0, wordsTop, ANCHOR_BOTTOMLEFT).right();
        if (line->vipLevel > 0) {
            x = entry.add<QLabel>("VIP" + std::to_string(line->vipLevel), plain(kChatSize, COLOR_YELLOW))
                    .at(x + 5, wordsTop, ANCHOR_BOTTOMLEFT)
                    .right();
        }
        entry.add<QLabel>(line->srcName, style).at(x + 5, wordsTop, ANCHOR_BOTTOMLEFT);
        top -= entry.h() + kEntryGap;
    }
}

void HomeLayer::setPrizeOnlineIcon() {
    QHomeIcon* gift = iconIn(*this, FUNCTION_ZAIXIANJIANGLI);
    if (!gift) return;
    auto& label = ticons->add<QLabel>(strings::sys_time(0, 0), plain(kCountdownSize, COLOR_YELLOW).shadowed()).get();
    label.setAnchor(ANCHOR_TOPCENTER);
    label.setPos(gift->centerX(), gift->bottom() + label.h() / 2 - 15);
    gift->time = label;
    onlineTime = label;
    gift->num->setNumber(1);
    showPrizeOnlineTime();
}

void HomeLayer::showPrizeOnlineTime() {
    stopOnlineCountdown();
    onlineDueShown_ = badges().onlineGiftDueMs;
    if (!iconIn(*this, FUNCTION_ZAIXIANJIANGLI) || !onlineTime) return;
    const int remaining = onlineGiftRemaining().value_or(0);
    if (remaining > 0) {
        onlineTime->setTint(COLOR_RED);
        onlineTime->setVisible(true);
        entry = scheduleFunc(
            [this] {
                if (!onlineTime) return;
                const int left = onlineGiftRemaining().value_or(0);
                if (left <= 0) {
                    onlineTime->setTint(COLOR_YELLOW);
                    onlineTime->setString(strings::online_award);
                } else {
                    onlineTime->setString(strings::sys_time(left / 60, left % 60));
                }
                showGetOnlineSigh();
            },
            1);
        onlineTime->setString(strings::sys_time(remaining / 60, remaining % 60));
    } else {
        onlineTime->setTint(COLOR_YELLOW);
        onlineTime->setString(strings::online_award);
    }
    showGetOnlineSigh();
}

void HomeLayer::showGetOnlineSigh() {
    QHomeIcon* gift = iconIn(*this, FUNCTION_ZAIXIANJIANGLI);
    if (!gift) return;
    const bool ready = onlineGiftRemaining().value_or(0) == 0;
    gift->num->setVisible(ready);
    gift->num->num->setVisible(ready);
}

void HomeLayer::stopOnlineCountdown() {
    entry.stop();
}

}  // namespace velmoran
