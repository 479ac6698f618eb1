/*
 * Lays out a view of the loaded guild in three columns: a single tab, the table of members, and
 * the facts above the bulletin. Everything is built in the constructor from the guild data already
 * held, so that data must be loaded before the window is made. A tap on a member goes from the
 * table to touchMember, which opens a tip and acts on the choice made there.
 */
#include "features/social/guild/look_other_guild.h"

#include "features/social/guild/guild_panels.h"
#include "features/social/guild/qunying.h"
#include "protocol/chat.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kTop = 40;
constexpr float kBottom = 30;
constexpr float kMiddleWidth = 500;
constexpr float kGap = 10;

}  // namespace

LookOrtherGuild::LookOrtherGuild() : QWindow(strings::guild_LookOrtherGuild_title) {
    publishAs(inst);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    sendRequest(GuildActivityListActivityRequest{});
    const float top = h() - kTop;
    auto& tabs = add<QList>(Size{pictureSize(Resource::RES_TAB_UP).width, 92.0f}).at(22, top, ANCHOR_TOPLEFT);
    tabs.add<QTabItem>(true).add<QLabel>(strings::guild_qunying_leftName1, heading(19).outlined()).centered();
    tabs.setFocusIndex(1);

    middleList_ = add<GuildMemberTable>(kMiddleWidth, top - kBottom).at(tabs.right() + kGap, top, ANCHOR_TOPLEFT);
    // Untinted: nobody's row is told apart here, neither the player's own nor those of members
    // offline.
    middleList_->showMembers(guildQunyingData().playerData, false,
                             [this](const GuildPlayersData& member) { touchMember(member); });

    const float left = middleList_->right() + kGap;
    const float width = w() - 22 - left;
    auto& facts = add<QPanelT1>(width, 200).at(left, top, ANCHOR_TOPLEFT);
    // The returned handle to the member count is dropped, since nothing in this view renews it.
    addGuildFacts(facts, GuildFacts::Order::LevelFirst);
    // The height leaves one gap under the facts and ends at kBottom, level with the table's lower
    // edge. With the facts' bottom at 300, the panel is 260 high and reaches from 290 down to 30.
    auto& notice =
        add<QPanelT1>(width, facts.bottom() - kGap - kBottom).at(left, facts.bottom() - kGap, ANCHOR_TOPLEFT);
    notice.add<QLabel>(strings::guild_qunying_notice, heading(20, COLOR_YELLOW).outlined())
        .at(notice.w() / 2, notice.h() - 22);
    notice.add<QLabel>(guildQunyingData().guildBulletin, plain(18, COLOR_WHITE).wrapped(notice.w() - 24))
        .at(12, notice.h() - 44, ANCHOR_TOPLEFT);
}

void LookOrtherGuild::touchMember(const GuildPlayersData& member) {
    ItemTips::showTips(
        member.card(), *this, {GUILD_SCENE}, whileAlive([this, member](TipAction action) {
            switch (action) {
                case TipAction::LookInfo:
                    open(route::OtherPlayer{.playerId = member.guildPlayersID, .vipLevel = member.vipLevel});
                    return;
                case TipAction::Talk: open(route::Chat{.channel = CHANNEL_PRIVATE, .name = member.name}); return;
                case TipAction::ExitGuild: return askToLeaveGuild();
                // Friends and kicks belong to the hall.
                default: return middleList_->clearFocus();
            }
        }));
}

}  // namespace velmoran
