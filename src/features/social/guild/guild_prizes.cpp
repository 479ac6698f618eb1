/*
 * Shows the prizes of a guild war and lets the master choose who gets them. createGuildPrize
 * stores the prizes and opens their list; a selected row goes to selectPrize, which keeps the
 * index and sets the look of the master's button. That button only asks for the members, and
 * createPrizeMember lists them, each with a button that sends the prize's index and the member's
 * id. The steps share prizes_ and selectPrizeIndex_, so a prize must be selected before the
 * members are of use.
 */
#include <fmt/format.h>

#include "content/amount.h"
#include "content/res_names.h"
#include "content/util.h"
#include "features/social/guild/guild_hub.h"
#include "features/social/guild/guild_panels.h"
#include "model/game_item.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

// The war's prizes on the guild map: the list of them, and the members to whom the master gives one.

namespace velmoran {
namespace {

constexpr Size kPrizeDialog{620, 460};
constexpr Size kMemberDialog{560, 440};
constexpr float kRowHeight = 70;
// The quality whose colour the names of the prizes take; the item's own quality is not consulted.
constexpr int kReceiverQuality = 2;

}  // namespace

void Guild::createGuildPrize(std::vector<GuildWarPrize> prizes, int8_t isMaster) {
    prizes_ = std::move(prizes);
    isMaster_ = isMaster;
    // An index kept from an earlier list could point to another prize in this one, or past its
    // end.
    selectPrizeIndex_.reset();
    auto& dialog = add<QDialog>("发奖", kPrizeDialog).z(kViewZ).get();
    QPanelT1& panel = fillDialog(dialog);
    auto& list = panel.add<QList>(panel.w() * 0.55f, panel.h() - 70).at(15, panel.h() - 15, ANCHOR_TOPLEFT);
    const float right = panel.w() * 0.8f;
    for (size_t index = 0; index < prizes_.size(); ++index) {
        const GuildWarPrize& prize = prizes_[index];
        auto& row = list.add<QListItemYellow>(list.w(), kRowHeight);
        row.add<QImage>(getItemResName(prize.item.iconId)).scale(0.8f).at(40, row.h() / 2);
        row.add<QLabel>(prize.item.name, plain(18, Util::getQualityColor(kReceiverQuality)))
            .at(80, row.h() - 22, ANCHOR_LEFTCENTER);
        row.add<QLabel>("铜钱:" + returnResNum(prize.item.price), plain(16, COLOR_WHITE)).at(80, 20, ANCHOR_LEFTCENTER);
        // A prize not yet given writes nothing here, but its place stays blank: the third prize
        // stands 120 + 2 * 56 = 232 below the top even when the first two are still free.
        if (!prize.receiver.empty()) {
            // Each prize has its own place in the right column.
            const float y = panel.h() - 120 - float(index) * 56;
            panel.add<QLabel>("帮主将奖励发给", plain(16, COLOR_WHITE)).at(right, y);
            panel.add<QLabel>(prize.receiver, plain(16, COLOR_YELLOW)).at(right, y - 22);
        }
    }
    // The list counts from 1, prizes_ from 0.
    list.onSelected = [this](int position) { selectPrize(position - 1); };
    // Only the master gets the button; the others see a line that tells them to wait.
    if (isMaster_ == 1) {
        handOut_ = panel.add<QButtonGreen>("发奖").at(right, panel.h() - 50);
        // The receiver is checked again at the press, so the grey look of the button is not what
        // stops a second gift. The request carries no prize: the choice stays in selectPrizeIndex_
        // until the members are shown.
        handOut_->onClicked = [this] {
            if (!selectPrizeIndex_) return;
            if (!prizes_[*selectPrizeIndex_].receiver.empty()) return Dialog::openErrorMessage("奖励已发放");
            sendAndWait(guildBattle_GuildWarPrizeListRequest{});
            Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
        };
    } else {
        panel.add<QLabel>("等待帮主发奖", plain(18, COLOR_YELLOW)).at(right, panel.h() - 50);
    }
    panel.add<QLabel>(strings::guild_warPrizeTips(9, 9, 9), plain(15, COLOR_GRAY).wrapped(panel.w() - 30))
        .at(panel.w() / 2, 28);
    // An empty list has nothing to select, and so nothing to hand out.
    if (!prizes_.empty()) list.setFocusIndex(1);
}

void Guild::selectPrize(int index) {
    // This check keeps the stored index within prizes_, so the button's handler can use it
    // directly. With three prizes, 0 to 2 pass and 3 is refused.
    if (index < 0 || index >= std::ssize(prizes_)) return;
    selectPrizeIndex_ = index;
    // Without the master's button the selection is still kept, and there is no look to change.
    if (!handOut_) return;
    prizes_[index].receiver.empty() ? handOut_->setImageButtonNormal() : handOut_->setImageButtonGray();
}

void Guild::createPrizeMember(const std::vector<GuildWarPrizeMember>& members) {
    // Members sent while no prize is selected have nothing to be given.
    if (!selectPrizeIndex_) return;
    auto& dialog = add<QDialog>("发奖", kMemberDialog).z(kViewZ + 1).get();
    QPanelT1& panel = fillDialog(dialog);
    auto& list = panel.add<QList>(panel.w() - 30, panel.h() - 30).centered();
    // The rows are made as they come into view.
    auto shown = std::make_shared<const std::vector<GuildWarPrizeMember>>(members);
    // The index is copied as the dialog opens, so a later selection in the prize list does not
    // change which prize these buttons give.
    list.addLazy(int(shown->size()), {list.w(), 64}, [shown, width = list.w(), index = *selectPrizeIndex_](int place) {
        const GuildWarPrizeMember& member = (*shown)[size_t(place - 1)];
        auto made = make<QListItemYellow>(width, 64);
        QListItemYellow& row = *made;
        row.add<QLabel>(member.name, plain(18, COLOR_WHITE)).at(20, row.h() / 2, ANCHOR_LEFTCENTER);
        row.add<QLabel>(fmt::format("VIP{}", member.vip), plain(16, COLOR_YELLOW)).at(row.w() * 0.45f, row.h() / 2);
        row.add<QLabel>(fmt::format("{}级", member.level), plain(16, COLOR_WHITE)).at(row.w() * 0.62f, row.h() / 2);
        auto& give = row.add<QButtonGreen>("点击发奖").scale(0.7f).at(row.w() - 70, row.h() / 2);
        // The prize is named by its place in prizes_, counted from 0, so that vector must keep the
        // order in which it came. The scene is left at once, without waiting for an answer.
        give.onClicked = [index, id = member.id] {
            sendRequest(guildBattle_GuildWarSendPrizeResponse{index, id});
            switchToSceneById(SCENE_ID_HOME);
        };
        return made;
    });
    if (!members.empty()) list.setFocusIndex(1);
}

}  // namespace velmoran
