/*
 * Keeps one selected role in step across a window: the tabs hold the selection, and the middle
 * panel and the detail views are drawn from it. Tab focus, the level and login signals and
 * prepare() lead to refreshRoleInfo(), which records what it drew so that chooseTab() can skip a
 * repeat. changeRightShow() decides which of four views, stacked at one spot, is visible. A
 * companion's leave takes two steps: pressTeamButton() notes the place and sends the request, and
 * loadRoleHead() later selects that place again. The voice plays while inst points here, from
 * onEnter() to onExit().
 */
#include "features/growth/role_info/role_info.h"

#include <fmt/format.h>

#include "content/resource.h"
#include "content/strings.h"
#include "content/util.h"
#include "features/growth/role_info/rename_dialog.h"
#include "model/game_function.h"
#include "model/signals.h"
#include "protocol/equipment.h"
#include "protocol/team.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/notice_ui.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

constexpr float kViewGap = 6;
constexpr float kViewButtonRow = 20;

constexpr auto kAttributeHelp =
    "武力：影响物理攻击和物理防御。\n法术：影响法术攻击和法术防御。\n生命：生命的上限。\n先攻：决定战斗中出手的先后。\n"
    "暴击：攻击时打出暴击的几率。\n韧性：降低被暴击的几率。\n命中：攻击命中目标的几率。\n闪避：降低被命中的几率。\n"
    "破击：降低敌人格挡的几率。\n格挡：格挡的几率，格挡时本次伤害减半。\n必杀：提高暴击时的伤害。\n"
    "天疗：施放治疗技能时打出暴击治疗的几率。";

}  // namespace

// Build order matters: the panel is placed by the tabs' right edge, the views by the panel's, and
// the button row by the bag's left edge. The closing refreshRoleInfo() and changeRightShow() touch
// the panel, the views and the buttons, so they come last.
RoleInfo::RoleInfo() : QWindow(strings::roleinfo_title) {
    setEnableTouch(true, true);
    // The red dot lies in the top-left corner, over the fighting mark.
    const RoleTabsOptions tabs{.upgradeMarks = true, .markAnchor = ANCHOR_TOPLEFT, .markAt = ANCHOR_TOPLEFT};
    roleTab = add<RoleTabs>(contentHeight(), tabs).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    roleTab->onRoleSelected = [this] { chooseTab(); };
    panel = add<RolePanel>().at(roleTab->right() + kViewGap, inner(ANCHOR_TOPLEFT).y, ANCHOR_TOPLEFT);
    panel->onSlotTapped = [this](int slot) { tapSlot(slot); };
    panel->force->onClicked = [this] { changeRightShow(ATTRIBUTE_FIGHT); };
    panel->teamBtn->setVisible(true);
    panel->teamBtn->onClicked = [this] { pressTeamButton(); };

    const Point viewAt{panel->right() + kViewGap, inner(ANCHOR_TOPLEFT).y};
    bag = add<BagView>(*roleTab).at(viewAt, ANCHOR_TOPLEFT);
    bag->onRename = [this](int32_t cardId) { showChangeNameDialog(cardId); };
    attributes_ = add<AttributeView>().at(viewAt, ANCHOR_TOPLEFT);
    attributes_->explain->onClicked = [this] { explainAttributes(); };
    refining_ = add<RefiningView>().at(viewAt, ANCHOR_TOPLEFT);
    fates_ = add<FateView>().at(viewAt, ANCHOR_TOPLEFT);
    buildViewButtons();

    // A change to a role that is not selected needs no drawing here, because selecting its tab
    // draws it afresh.
    listen(signals().equipment, [this](int32_t role) {
        if (role == roleTab->roleId()) panel->refreshEquip(roleTab->role()), panel->refreshForce(roleTab->role());
    });
    listen(signals().level, [this](int32_t role) {
        if (role == roleTab->roleId()) refreshRoleInfo();
    });
    listen(signals().loggedIn, [this] { refreshRoleInfo(); });
    refreshRoleInfo();
    changeRightShow(ATTRIBUTE_BAG);
}

void RoleInfo::buildViewButtons() {
    const float row = inner(ANCHOR_BOTTOMLEFT).y + kViewButtonRow;
    const float left = bag->left();
    refiningButton_ = add<QButtonBlue>("元神").at(left + 55, row);
    refiningButton_->onClicked = [this] { changeRightShow(ATTRIBUTE_YUANSHEN); };
    fateButton_ = add<QButtonBlue>("仙器").at(left + 185, row);
    fateButton_->onClicked = [this] { changeRightShow(ATTRIBUTE_FATE); };
    bagButton_ = add<QButton>(Resource::RES_LOGIN_REGIST_ARROW, strings::roleinfo_bag).at(left + 318, row);
    bagButton_->onClicked = [this] { changeRightShow(ATTRIBUTE_BAG); };
}

// The tabs are reloaded first, so that the role is looked up in the current team; a route without
// petId means the player. The refresh is called outright because chooseTab() skips a role that is
// already drawn, although its data may have changed since the last opening.
void RoleInfo::prepare(const route::RoleInfo& route) {
    roleTab->reload();
    roleTab->selectRole(route.petId.value_or(kPlayerRole));
    refreshRoleInfo();
    changeRightShow(ATTRIBUTE_BAG);
}

void RoleInfo::onEnter() {
    QWindow::onEnter();
    // Must come before playVoice(), which stays silent unless inst is this window.
    inst = *this;
    // The window was readied for this opening before it was up, and greets with the role's voice now.
    playVoice();
}

void RoleInfo::onExit() {
    QWindow::onExit();
    // Cleared only when it still points here, so that a window which has taken inst over keeps it.
    if (inst.get() == this) inst = {};
    if (!lastVoiceName_.empty()) AudioManager::stopEffect(lastVoiceName_);
}

void RoleInfo::changeRightShow(View view) {
    // Returns true, after telling the player why, when the function is still locked. The test and
    // the message may name different functions, as they do for the fates. The message is the
    // item's own openMsg, or the general condition text when no item is found.
    const auto closedWith = [](FunctionId function, FunctionId textOf) {
        if (gameFunction().isFunctionOpened(function)) return false;
        const GameFunctionItem* item = gameFunction().getGameFunction(textOf);
        Dialog::openErrorMessage(item ? item->openMsg : gameFunction().getOpenConditionString(textOf));
        return true;
    };
    // Both checks stand before view_ and the visibilities change, so a refused view leaves the
    // window as it was.
    if (view == ATTRIBUTE_FATE && closedWith(FUNCTION_XIANQI, FUNCTION_XUANXIUGONG)) return;
    if (view == ATTRIBUTE_YUANSHEN && closedWith(FUNCTION_YUANSHENLIANHUA, FUNCTION_YUANSHENLIANHUA)) return;
    view_ = view;
    attributes_->setVisible(view == ATTRIBUTE_FIGHT);
    refining_->setVisible(view == ATTRIBUTE_YUANSHEN);
    bag->setVisible(view == ATTRIBUTE_BAG);
    fates_->setVisible(view == ATTRIBUTE_FATE);
    attributes_->explain->setVisible(view == ATTRIBUTE_FIGHT);
    // The fight view shows the three buttons and the bag hides them. The other two views leave the
    // row as it stands: going from fight to nodes keeps the buttons up, so the player can go on to
    // the fates or back to the bag.
    if (view == ATTRIBUTE_FIGHT || view == ATTRIBUTE_BAG) {
        const bool all = view == ATTRIBUTE_FIGHT;
        for (QButton* button : {refiningButton_.get(), fateButton_.get(), bagButton_.get()}) {
            button->setVisible(all);
            button->setClickEnabled(all);
        }
    }
}

// The old voice is stopped and its name cleared before the check on inst, so a refresh of a window
// that is not up leaves no stale name behind. onEnter() then plays the voice that was held back.
void RoleInfo::playVoice() {
    if (!lastVoiceName_.empty()) AudioManager::stopEffect(lastVoiceName_);
    lastVoiceName_.clear();
    if (inst.get() != this) return;
    lastVoiceName_ = roleTab->role().getVoiceSoundName();
    AudioManager::playEffect(lastVoiceName_);
}

void RoleInfo::chooseTab() {
    // The flag is read and reset in one step, so it forces a single redraw.
    const bool again = std::exchange(isClickLeave_, false);
    // Place and id are both compared because a team change can put another role in the same place.
    // If role 7 leaves place 2 and role 9 moves up, the index still matches but the id does not,
    // and role 9 is drawn.
    if (!again && roleTab->roleIndex() == shownIndex_ && roleTab->roleId() == shownRole_) return;
    refreshRoleInfo();
}

void RoleInfo::refreshRoleInfo() {
    shownIndex_ = roleTab->roleIndex();
    shownRole_ = roleTab->roleId();
    const AbstractUnit& role = roleTab->role();
    playVoice();
    panel->show(role, player().vipLevel);
    attributes_->show(role);
    fates_->show(role);
    refining_->show(role);
    refreshTeamButton();
}

void RoleInfo::refreshTeamButton() {
    const bool isPlayer = roleTab->roleIndex() == 0;
    panel->teamBtn->setPushUpImage(isPlayer ? Resource::RES_ROLE_RECRUIT : Resource::RES_ROLE_LEAVE);
    panel->teamBtn->setTitle(isPlayer ? strings::fengshen_recruit : strings::roleinfo_leaveTeam);
}

void RoleInfo::loadRoleHead() {
    roleTab->reload();
    // Taking the place out empties it, so one leave reselects once; with no leave pending, the
    // tabs are just reloaded.
    if (const auto index = std::exchange(leavingIndex_, std::nullopt)) roleTab->selectIndex(*index);
}

void RoleInfo::showPutOn(int part) {
    panel->refreshEquip(roleTab->role(), part);
}

void RoleInfo::tapSlot(int slot) {
    // Slots count from 1 and items from 0: slot 3 reads items[2]. The unload request takes the
    // same zero-based part, 2, while the enhance routes get the slot number, 3.
    const ItemPtr& piece = roleTab->role().items[static_cast<size_t>(slot - 1)];
    if (!piece || !piece->isHave) return;
    const RoleId role = roleTab->roleId();
    ItemTips::showTips(piece, *this, {EQUIP_ON_ROLE_SCENE}, [this, slot, role](TipAction action) {
        using Panel = route::Enhance::Panel;
        switch (action) {
            case TipAction::TakeOff:
                sendAndWait(EQUIPMENT_UnloadRequest{.role = roleTab->roleId(), .part = slot - 1});
                Dialog::openWaiting(*this, "正在卸下... ...");
                return;
            case TipAction::Enhance:
                showScreen(route::Enhance{.panel = Panel::PANEL_ENHANCE, .role = role, .slot = slot});
                return;
            case TipAction::Compound:
                showScreen(route::Enhance{.panel = Panel::PANEL_COMB, .role = role, .slot = slot});
                return;
            default: return;
        }
    });
}

void RoleInfo::pressTeamButton() {
    if (!gameFunction().isFunctionOpened(FUNCTION_FENGSHENDIAN)) return;
    // Index 0 is the player, who cannot leave; refreshTeamButton() picks the button's face by the
    // same test.
    if (roleTab->roleIndex() == 0) return void(open(route::Recruit{}));
    const AbstractUnit& companion = roleTab->role();
    const std::string question = fmt::format("确定要 {} 离队吗？\n离队后可在封神殿选择归队，级别、属性、装备、仙器保留",
                                             Util::getColorString(companion.quality + 1, companion.name));
    // The id is copied because the answer to the question comes later, when the companion
    // reference may no longer hold. Place and flag are set before the request goes out, so they
    // are ready for its reply; declining sets neither.
    Dialog::openConfirm(question, [this, id = companion.id] {
        leavingIndex_ = roleTab->roleIndex();
        isClickLeave_ = true;
        sendAndWait(USER_CompanionLeaveRequest{.petId = id});
        Dialog::openWaiting(*this, strings::roleinfo_leave);
    });
}

void RoleInfo::showChangeNameDialog(int32_t cardId) {
    pushUI(make<RenameDialog>(cardId));
}

void RoleInfo::explainAttributes() {
    Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [] {
        showUI(make<NoticeUI>("属性说明", kAttributeHelp, Size{650, 400}));
    });
}

}  // namespace velmoran
