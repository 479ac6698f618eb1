/*
 * Runs the hall of the player's guild. The constructor only asks for the guild; init builds the
 * widgets once the data is there, and may run again to rebuild them. The tabs switch one shared
 * table between members and applicants, and taps on its rows open tips whose choices become
 * requests. The bulletin text lives in guildState, outside the window, so it outlasts a rebuild.
 * The refresh methods may be called at any time, since they check their handles first.
 */
#include "features/social/guild/qunying.h"

#include "features/social/friends/friend_requests.h"
#include "features/social/guild/guild_data.h"
#include "features/social/guild/guild_hub.h"
#include "features/social/guild/guild_list.h"
#include "features/social/guild/guild_panels.h"
#include "model/player.h"
#include "protocol/chat.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/home_icon.h"
#include "ui/edit_box.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kTop = 40;  // below the title
constexpr float kButtonRow = 42;
constexpr float kMiddleWidth = 500;
constexpr float kGap = 10;
constexpr int kNoticeWidth = 80;  // display width of a bulletin
constexpr float kTextSize = 18;

}  // namespace

void askToLeaveGuild() {
    // The leader is told something else before leaving, but both confirm the same request. The
    // guild's id is read when the player confirms, not when the question opens.
    const bool leads = leadsByPost();
    Dialog::openConfirm(leads ? strings::guild_exitTip2 : strings::guild_exitTip1,
                        [] { sendRequest(Guild_ExitRequest{player().guildId}); });
}

Qunying::Qunying() : QWindow(strings::guild_LookOrtherGuild_title) {
    // Until init runs, the window has no content and its handles are empty.
    publishAs(inst);
    request();
}

void Qunying::request() {
    sendAndWait(Guild_ListRequest{GuildListKind::OwnGuild});
    Dialog::openWaiting(*this, strings::guild_goin);
}

void Qunying::init() {
    // The widgets built here and in buildRight hang under content_, so removing it clears the
    // whole former layout in one step.
    if (content_) content_->removeFromParent();
    content_ = add<QWidget>(size()).at(0, 0, ANCHOR_BOTTOMLEFT);
    // The sign is made only for a leader with applicants, so a handle from an earlier build must
    // not linger.
    appSign_ = {};
    sendRequest(GuildActivityListActivityRequest{});
    GuildState& state = guildState();
    // Another guild's bulletin never shows as this one's.
    if (state.noticeGuildId != guildQunyingData().guildID) {
        state.guildNoticeText.clear();
        state.noticeGuildId = guildQunyingData().guildID;
    }

    const float top = h() - kTop;
    // The height has room for two tabs, though the second is added only for the leader.
    tabs_ = content_->add<QList>(Size{pictureSize(Resource::RES_TAB_UP).width, 2 * 92.0f}).at(22, top, ANCHOR_TOPLEFT);
    const auto addTab = [this](std::string_view name) -> QTabItem& {
        auto& tab = tabs_->add<QTabItem>();
        tab.add<QLabel>(name, heading(19).outlined()).centered();
        return tab;
    };
    addTab(strings::guild_qunying_leftName1);
    if (leadsByName()) {
        QTabItem& applicants = addTab(strings::guild_qunying_leftName3);
        // The sign says only that somebody is waiting: it is given a number, and then the number
        // is hidden.
        if (!guildQunyingData().applicantsData.empty()) {
            appSign_ = applicants.add<QHomeIconNum>().scale(0.7f).at(14, applicants.h() - 14);
            appSign_->setNumber(1);
            appSign_->num->setVisible(false);
        }
    }
    // Position 1 is the members' tab and 2 the applicants'. The refresh methods rely on the same
    // numbers, so a new tab belongs after these two.
    tabs_->onSelected = [this](int position) { position == 1 ? createMember() : createRequestList(); };

    // Two button rows' height, 84, is left free under the table for the buttons along the bottom.
    panelMiddle_ = content_->add<GuildMemberTable>(kMiddleWidth, top - kButtonRow * 2)
                       .at(tabs_->right() + kGap, top, ANCHOR_TOPLEFT);
    // The right side is measured from the table, so it comes after it. The first tab is focused
    // last, when the table that its handler fills is in place.
    buildRight();
    tabs_->setFocusIndex(1);
}

void Qunying::buildRight() {
    const float top = h() - kTop;
    const float left = panelMiddle_->right() + kGap;
    const float width = w() - 22 - left;
    auto& facts = content_->add<QPanelT1>(width, 200).at(left, top, ANCHOR_TOPLEFT);
    memberCountLabel_ = addGuildFacts(facts, GuildFacts::Order::NameFirst).memberCount;

    // This height brings the panel's lower edge level with the table's. With the facts' bottom at
    // 300 and the table's at 84, it is 206 high and reaches from 290 down to 84.
    auto& notice = content_->add<QPanelT1>(width, facts.bottom() - panelMiddle_->bottom() - kGap)
                       .at(left, facts.bottom() - kGap, ANCHOR_TOPLEFT);
    // showNotice uses both this panel and the prompt, so the two are set before it is called.
    noticePanel_ = notice;
    notice.add<QLabel>(strings::guild_qunying_notice, heading(20, COLOR_YELLOW).outlined())
        .at(notice.w() / 2, notice.h() - 22);
    noticePrompt_ =
        notice.add<QLabel>("点击输入帮派公告:", plain(kTextSize, COLOR_GRAY)).at(notice.w() / 2, notice.h() / 2);
    noticePrompt_->setVisible(false);
    const GuildState& state = guildState();
    std::string text = state.guildNoticeText;
    // The kept text wins over the loaded bulletin, so what the leader has just published still
    // shows after a rebuild, even if the loaded data is older.
    if (text.empty()) {
        text = guildQunyingData().guildBulletin;
        guildState().guildNoticeText = text;
    }
    showNotice(text);
    notice.setEnableTouch(true);
    notice.onClicked = [this] {
        // Anyone may tap the bulletin, but only the leader gets the editor.
        if (leadsByName()) showInputNotice();
    };

    // Along the bottom, under the members.
    const std::array<std::pair<std::string_view, std::string_view>, 4> buttons{{
        {strings::guild_qunying_exitGuild, {}},
        {strings::guild_qunying_shitLeader, Resource::RES_GUILD_BUTTON_SIGN2},
        {strings::guild_qunying_otherGuild, Resource::RES_GUILD_BUTTON_SIGN3},
        {strings::guild_qunying_guildContribution, Resource::RES_GUILD_BUTTON_SIGN1},
    }};
    // Matched to the buttons by index, so the two arrays must keep the same order.
    const std::array<std::function<void()>, 4> actions{[this] { exitGuild(); }, [this] { impeach(); },
                                                       [this] { goOtherGuilds(); }, [this] { goDonate(); }};
    // The width between margins of 22 is cut into four, and each button is centred in its part. A
    // window 1004 wide gives a step of 240 and centres at 142, 382, 622 and 862.
    const float step = (w() - 44) / 4;
    for (size_t index = 0; index < buttons.size(); ++index) {
        auto& button = content_->add<QButtonGreen>(buttons[index].first).at(22 + step * (index + 0.5f), kButtonRow);
        // Leaving the guild has no picture; the others carry theirs just outside the button's left
        // edge.
        if (!buttons[index].second.empty()) {
            button.add<QImage>(buttons[index].second).z(30).at(-4, button.h() / 2, ANCHOR_RIGHTCENTER);
        }
        button.onClicked = actions[index];
    }
}

void Qunying::showNotice(const std::string& text) {
    // The text widget is replaced rather than changed, so the old one has to go first or both
    // would show.
    if (noticeContent_) noticeContent_->removeFromParent();
    QWidget& panel = *noticePanel_;
    noticeContent_ =
        panel.add<QText>(text, panel.w() - 24, plain(kTextSize, COLOR_WHITE)).at(12, panel.h() - 44, ANCHOR_TOPLEFT);
    // Only the leader is invited to write; for the others an empty bulletin stays blank.
    noticePrompt_->setVisible(text.empty() && leadsByName());
}

void Qunying::showInputNotice() {
    auto& editor = pushUI(make<QDialog>("帮派公告", Size{560, 300}));
    editor.addButtons({"发布"});
    auto& frame = editor.panel->add<QPanelInput>(editor.panel->w() - 30, 60).centered();
    auto& field =
        frame.add<QEditBox>(frame.contentWidth() - 8, frame.contentHeight(), kTextSize, kNoticeWidth).centered();
    field.setPlaceHolder("点击输入帮派公告:");
    field.setText(guildState().guildNoticeText);
    // The references to the editor and its field hold because the button is part of that same
    // dialog.
    editor.buttons.front()->onClicked = [this, &editor, &field] {
        const std::string text = field.getText();
        noticePrompt_->setVisible(text.empty());
        // An unchanged text sends nothing and leaves the editor open.
        if (text == guildState().guildNoticeText) return;
        showNotice(text);
        // The new text is shown and kept at once, without waiting for an answer, and it is what
        // the next opening of the editor starts from.
        guildState().guildNoticeText = text;
        sendRequest(Guild_AnnounceRequest{player().guildId, text});
        editor.popClose();
    };
}

void Qunying::createMember() {
    panelMiddle_->showMembers(guildQunyingData().playerData, true,
                              [this](const GuildPlayersData& member) { touchMember(member); });
}

void Qunying::createRequestList() {
    panelMiddle_->showApplicants(guildQunyingData().applicantsData,
                                 [this](const GuildApplicantsData& applicant) { touchApplicant(applicant); });
}

void Qunying::refreshMemberList() {
    // The table is refilled only while the members are on show, or it would overwrite the
    // applicants. The count is visible beside either tab, so it is renewed regardless.
    if (tabs_ && tabs_->getFocusIndex() == 1) createMember();
    if (memberCountLabel_) memberCountLabel_->setString(memberCountText());
}

void Qunying::refreshRequestList() {
    // Tab 2 exists only for the leader, so for the others this does nothing.
    if (tabs_ && tabs_->getFocusIndex() == 2) createRequestList();
}

void Qunying::touchMember(const GuildPlayersData& member) {
    ItemTips::showTips(
        member.card(), *this, {GUILD_SCENE}, whileAlive([this, member](TipAction action) {
            switch (action) {
                case TipAction::AddFriend: return requestAddFriend(member.guildPlayersID, member.name);
                case TipAction::ExitGuild: return exitGuild();
                case TipAction::LookInfo:
                    open(route::OtherPlayer{.playerId = member.guildPlayersID, .vipLevel = member.vipLevel});
                    return;
                case TipAction::Talk: open(route::Chat{.channel = CHANNEL_PRIVATE, .name = member.name}); return;
                case TipAction::KickOut:
                    // The name is kept under the member's id before the request goes, for the
                    // request itself carries only ids. Asking twice for one member rewrites the
                    // same entry.
                    guildState().kickAsked[member.guildPlayersID] = member.name;
                    sendAndWait(Guild_KickOutRequest{member.guildPlayersID, player().guildId});
                    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
                    return;
                // Also reached by a choice that is not handled above; only then does the row lose
                // its highlight.
                default: return panelMiddle_->clearFocus();
            }
        }));
}

void Qunying::touchApplicant(const GuildApplicantsData& applicant) {
    ItemTips::showTips(
        applicant.card(), *this, {GUILD_REQUEST_SCENE}, whileAlive([this, applicant](TipAction action) {
            switch (action) {
                // Both answers send the same request and differ only in the decision. Either one
                // takes down the sign on the map and the one on the tab; the list changes only
                // when refreshRequestList is called.
                case TipAction::Agree:
                case TipAction::Refuse:
                    send(Guild_ApprovalRequest{
                        player().guildId, applicant.guildApplicantsID,
                        action == TipAction::Agree ? GuildDecision::Approve : GuildDecision::Refuse});
                    if (Guild* map = Guild::inst.get()) map->hideQunyingSign();
                    if (appSign_) appSign_->removeFromParent();
                    return;
                case TipAction::LookInfo:
                    open(route::OtherPlayer{.playerId = applicant.guildApplicantsID, .vipLevel = applicant.vipLevel});
                    return;
                case TipAction::Talk: open(route::Chat{.channel = CHANNEL_PRIVATE, .name = applicant.name}); return;
                default: return panelMiddle_->clearFocus();
            }
        }));
}

void Qunying::exitGuild() {
    askToLeaveGuild();
}

void Qunying::impeach() {
    sendAndWait(Guild_ImpeachmentInfoRequest{player().guildId});
    // The waiting notice belongs to the guild map when there is one, and otherwise to this window,
    // which stays open.
    if (Guild* map = Guild::inst.get()) return Dialog::openWaiting(*map, strings::sys_pleaseWaiting);
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
}

void Qunying::goDonate() {
    // The hall closes before the request goes, so the waiting notice must not be tied to it: it
    // takes the map, or no owner at all.
    popClose();
    sendAndWait(Guild_DonateInterfaceRequest{player().guildId});
    if (Guild* map = Guild::inst.get()) return Dialog::openWaiting(*map, strings::guild_in_moneyHome);
    Dialog::openWaiting(strings::guild_in_moneyHome);
}

void Qunying::goOtherGuilds() {
    popClose();
    // With the map present the list of guilds becomes a window on it; without it, the list is
    // opened by its route.
    if (Guild* map = Guild::inst.get()) return map->addWindow(make<GuildList>(), Guild::kListZ);
    open(route::GuildList{});
}

}  // namespace velmoran
