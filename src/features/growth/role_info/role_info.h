#pragma once

#include <optional>

#include "features/growth/role_info/bag_view.h"
#include "features/growth/role_info/detail_views.h"
#include "features/growth/role_info/role_panel.h"
#include "shell/route.h"
#include "shell/widgets/role_tabs.h"
#include "ui/window.h"

namespace velmoran {

/// The character window: the team as tabs, the selected role in the middle, and on the right the bag or one of the
/// role's details. It is built once and handed out again at every opening.
class RoleInfo : public QWindow {
public:
    enum View : int8_t { ATTRIBUTE_FIGHT = 1, ATTRIBUTE_YUANSHEN = 2, ATTRIBUTE_BAG = 3, ATTRIBUTE_FATE = 4 };

    /// The open window.
    static inline Handle<RoleInfo> inst;

    RoleInfo();

    /// Readies the window for an opening: the role, or the player, on the bag.
    void prepare(const route::RoleInfo& route);
    void changeRightShow(View view);
    /// After a put-on: the effect plays on that part.
    void showPutOn(int part);
    /// After the answer to a companion's leave: the tab at the leaver's place is selected, which is the next one,
    /// or the last, or the same when the companion stays.
    void loadRoleHead();

    Handle<RoleTabs> roleTab;
    Handle<RolePanel> panel;
    Handle<BagView> bag;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildViewButtons();
    /// A tab was focused: the role is drawn unless it is the one drawn already, or a leave has just been answered.
    void chooseTab();
    void refreshRoleInfo();
    /// The selected role's, once the window is up.
    void playVoice();
    void refreshTeamButton();
    void tapSlot(int slot);
    void pressTeamButton();
    void showChangeNameDialog(int32_t cardId);
    void explainAttributes();

    Handle<AttributeView> attributes_;
    Handle<RefiningView> refining_;
    Handle<FateView> fates_;
    Handle<QButton> refiningButton_;
    Handle<QButton> fateButton_;
    Handle<QButton> bagButton_;
    View view_ = ATTRIBUTE_BAG;
    /// The place of the companion whose leave is asked for.
    std::optional<int> leavingIndex_;
    /// A leave was confirmed: the next focus draws its tab again, though it is the one drawn.
    bool isClickLeave_ = false;
    /// The tab drawn last, with its role, which another tab may take when the team changes.
    int shownIndex_ = -1;
    RoleId shownRole_ = kPlayerRole;
    std::string lastVoiceName_;
};

}  // namespace velmoran
