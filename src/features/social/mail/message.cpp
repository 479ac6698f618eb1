/*
 * Turns system messages and prize mails into `MessageData` for the message box and keeps the badge
 * counts in step. Prizes arrive as a whole list that replaces the old one, while messages are
 * added one at a time up to a limit.
 */
#include "features/social/mail/message.h"

#include "content/util.h"
#include "model/badges.h"
#include "model/signals.h"

namespace velmoran {
namespace {

// The fifth amount has no name, and so is not told.
constexpr std::array<std::string_view, 4> resourcesName{"铜钱", "天币", "声望", "体力"};

}  // namespace

MessageData MessageData::createMessage(std::string text, int32_t sourceType) {
    return {.chatMsg = std::move(text), .sourceType = sourceType};
}

MessageData MessageData::createPrize(std::string text, std::string title, Color color) {
    return {.chatMsg = std::move(text), .prizeTitle = std::move(title), .contentColor = color};
}

std::string Message::describe(const PlayerPrize& prize) {
    std::string text = prize.prizeDesc;
    switch (prize.prizeType) {
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_RESOURCE:
            // Walks the named amounts only and skips those not above zero: 100, 0, 5, 0 gives
            // "铜钱+100  声望+5  " after the description.
            for (size_t index = 0; index < resourcesName.size(); ++index) {
                if (prize.resources[index] > 0) {
                    text += std::string(resourcesName[index]) + "+" + std::to_string(prize.resources[index]) + "  ";
                }
            }
            break;
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM:
            // Without its item the prize keeps the bare description; fates and companions are
            // handled alike.
            if (prize.item) text += prize.item->name + "+1";
            break;
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_FATE:
            if (prize.fate) text += prize.fate->name + "+1";
            break;
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_COMPANION:
            if (prize.companion) text += prize.companion->compName + "+1";
            break;
        default: break;
    }
    return text;
}

// The colour follows the quality of the thing given; resources and prizes whose thing is absent
// are white.
Color Message::getPrizeColor(const PlayerPrize& prize) {
    switch (prize.prizeType) {
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM:
            return prize.item ? Util::getQualityColor(prize.item->quality) : COLOR_WHITE;
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_FATE:
            return prize.fate ? Util::getQualityColor(prize.fate->quality) : COLOR_WHITE;
        case PlayerPrize::PRIZE_EVERYDAY_TYPE_COMPANION:
            return prize.companion ? Util::getCompNameQualityColor(prize.companion->compQuality) : COLOR_WHITE;
        default: return COLOR_WHITE;
    }
}

void Message::syncPlayerPrize(const USER_SyncPlayerPrize& sync) {
    prizeCache.clear();
    for (const PlayerPrize& prize : sync.prizes) {
        // Every prize must get an entry, in the order sent: the message box claims a prize by its
        // position in `prizeCache`, so skipping or sorting here would claim another one.
        prizeCache.push_back(MessageData::createPrize(describe(prize), prize.prizeTitle, getPrizeColor(prize)));
    }
    Badges& marks = badges();
    marks.prizeCount = static_cast<int>(prizeCache.size());
    marks.messageCount = 0;
}

void Message::recvMessageInfo(int32_t sourceType, std::string text) {
    messageCache.push_back(MessageData::createMessage(std::move(text), sourceType));
    // One message is added per call, so dropping the single oldest is enough to hold the limit.
    // The badge count is not lowered by this and can exceed the number kept.
    if (messageCache.size() > kKeptMessages) messageCache.erase(messageCache.begin());
    ++badges().messageCount;
}

void Message::clearMessageCount() {
    badges().messageCount = 0;
    signals().badges.emit();
}

}  // namespace velmoran
