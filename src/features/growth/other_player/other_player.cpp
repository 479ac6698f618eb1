/*
 * Stores the team from a look-up reply and shows it in a read-only window. The window keeps no
 * copy: it reads lookedAtTeam() whenever a tab is made, a role chosen or a slot tapped, so load()
 * must have run before it is built, and each access checks its index because a later look can
 * replace the team. Choosing a tab refills the gear panel and the three detail views, while the
 * buttons only switch which view is visible.
 */
#include "features/growth/other_player/other_player.h"

#include "content/resource.h"
#include "content/strings.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/role_tabs.h"
#include "ui/buttons.h"

namespace velmoran {
namespace {

constexpr float kGap = 6;
constexpr float kButtonRow = 20;

}  // namespace

// Replaces the former team completely. Refining data is matched to pets by position; with three
// pets and two refining entries, the third pet gets none. The VIP level and the `arrived` flag are
// left to the callers.
void LookedAtTeam::load(const USER_LookPlayerInfoResponse& reply) {
    netPetList.clear();
    for (const PetRecord& record : reply.team) netPetList.emplace_back(record);
    for (size_t i = 0; i < netPetList.size() && i < reply.refining.size(); ++i) {
        netPetList[i].refingData = reply.refining[i];
    }
}

NetPlayerInfo::NetPlayerInfo() : QWindow(strings::roleinfo_title) {
    setEnableTouch(true, true);
    roleTab =
        add<QList>(pictureSize(Resource::RES_TAB_UP).width, contentHeight()).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    // A tab is made as it comes into view, however many roles the server sent.
    roleTab->addLazy(int(lookedAtTeam().netPetList.size()), pictureSize(Resource::RES_TAB_UP), [](int index) {
        const auto& team = lookedAtTeam().netPetList;
        // Another look may have brought a smaller team meanwhile.
        return size_t(index) <= team.size() ? Owned<Node>(makeRoleTab(team[size_t(index - 1)])) : make<QTabItem>();
    });
    roleTab->onSelected = [this](int index) {
        selectRole_ = index;
        refreshRoleInfo();
    };
    panel_ = add<RolePanel>().at(roleTab->right() + kGap, inner(ANCHOR_TOPLEFT).y, ANCHOR_TOPLEFT);
    panel_->onSlotTapped = [this](int slot) { tapSlot(slot); };
    panel_->force->onClicked = [this] { changeRightShow(ATTRIBUTE_FIGHT); };

    // The three detail views share this spot, and changeRightShow() leaves one of them visible.
    const Point viewAt{panel_->right() + kGap, inner(ANCHOR_TOPLEFT).y};
    attributes_ = add<AttributeView>().at(viewAt, ANCHOR_TOPLEFT);
    refining_ = add<RefiningView>().at(viewAt, ANCHOR_TOPLEFT);
    fates_ = add<FateView>().at(viewAt, ANCHOR_TOPLEFT);
    const float row = inner(ANCHOR_BOTTOMLEFT).y + kButtonRow;
    add<QButtonBlue>("元神").at(viewAt.x + 110, row).onClicked = [this] { changeRightShow(ATTRIBUTE_YUANSHEN); };
    add<QButtonBlue>("仙器").at(viewAt.x + 290, row).onClicked = [this] { changeRightShow(ATTRIBUTE_FATE); };

    roleTab->setFocusIndex(1);
    // Needs the panel and the views to exist already, which is why it stands at the end. It fills
    // them for role 1, the initial value of selectRole_.
    refreshRoleInfo();
    changeRightShow(ATTRIBUTE_FIGHT);
}

void NetPlayerInfo::onEnter() {
    QWindow::onEnter();
    // The handle is set on entering the scene and not in the constructor, so a window that was
    // made but not shown cannot be found through it.
    inst = *this;
    gc();
}

void NetPlayerInfo::onExit() {
    QWindow::onExit();
    // The level belongs to this look only; kept, it could appear beside a player whose level is
    // unknown.
    lookedAtTeam().lookNetPlayerVipLevel.reset();
    // A newer window may have put itself into the handle already; in that case it stays.
    if (inst.get() == this) inst = {};
}

void NetPlayerInfo::onCleanup() {
    QWindow::onCleanup();
    gc();
}

void NetPlayerInfo::changeRightShow(View view) {
    attributes_->setVisible(view == ATTRIBUTE_FIGHT);
    refining_->setVisible(view == ATTRIBUTE_YUANSHEN);
    fates_->setVisible(view == ATTRIBUTE_FATE);
}

void NetPlayerInfo::refreshRoleInfo() {
    const auto& team = lookedAtTeam().netPetList;
    // Roles count from 1. With a team of three, 0 and 4 change nothing, and an empty team leaves
    // the views as they are.
    if (selectRole_ < 1 || selectRole_ > std::ssize(team)) return;
    const Pet& role = team[static_cast<size_t>(selectRole_ - 1)];
    panel_->show(role, lookedAtTeam().lookNetPlayerVipLevel);
    // Hidden views are filled too, so that switching between them needs no refresh.
    attributes_->show(role);
    refining_->show(role);
    fates_->show(role);
}

void NetPlayerInfo::tapSlot(int slot) {
    const auto& team = lookedAtTeam().netPetList;
    if (selectRole_ < 1 || selectRole_ > std::ssize(team)) return;
    // Slots count from 1 as well: slot 1 reads items[0]. The slot itself is not checked, so the
    // panel has to report valid ones.
    const ItemPtr& piece = team[static_cast<size_t>(selectRole_ - 1)].items[static_cast<size_t>(slot - 1)];
    if (piece && piece->isHave) ItemTips::showTips(piece, *this, {LOOK_ORTHER_ROLE});
}

}  // namespace velmoran
