#pragma once

#include <map>

#include "model/player.h"
#include "ui/list.h"
#include "ui/role_items.h"

namespace velmoran {

/// The tab of a unit, of this team or another.
Owned<QRoleTabItem> makeRoleTab(const AbstractUnit& role, bool onBattle = false);

struct RoleTabsOptions {
    /// Those who fight come first and are marked; otherwise the order is that of joining.
    bool sorted = true;
    /// A mark on whoever wears a piece or a gem that can be upgraded: a red dot unless another picture is named.
    bool upgradeMarks = false;
    const TableText* markPicture = &Resource::RES_TIP_NUM_BG;
    /// The point of the mark that is laid on the tab, and where on the tab, each as a fraction of the size.
    Point markAnchor = ANCHOR_TOPRIGHT;
    Point markAt = ANCHOR_TOPRIGHT;
    /// The caption of a last tab that stands for no role, if there is to be one.
    std::string spareTab;
};

/// The player's team as a column of tabs, which follows the team's changes. Tab k stands for role index k - 1.
/// At first the player is selected, without a call of `onRoleSelected`.
class RoleTabs : public QList {
public:
    explicit RoleTabs(float height, RoleTabsOptions options = {});

    const RoleOrder& order() const { return order_; }
    int roleIndex() const { return getFocusIndex() - 1; }
    /// `kSpareBagRole` on the spare tab.
    RoleId roleId() const;
    /// The player on the spare tab.
    AbstractUnit& role() const { return player().getSelectRole(roleIndex(), order_); }

    /// As a tap would, and brings the tab into view. An index out of range is the nearest tab's.
    void selectIndex(int roleIndex);
    /// One who is not in the team gives way to the player.
    void selectRole(RoleId role);

    /// Sorts and builds the tabs anew. The selection stays with its role; if that has left, a neighbour is selected.
    void reload();
    void refreshMarks();

    Callback<> onRoleSelected;

private:
    using QList::onSelected;

    void buildTabs();
    Owned<Node> makeTab(int roleIndex);
    void showMark(int roleIndex, Node& mark) const;
    std::optional<int> indexOf(RoleId role) const;
    /// Selects without telling.
    void focusQuietly(int roleIndex);
    /// Shows the role's name, which a rename may have changed.
    void renameTab(RoleId role);

    RoleTabsOptions options_;
    RoleOrder order_;
    int lastFighter_ = -1;
    /// The upgrade marks of the tabs that are made, by role index.
    std::map<int, Handle<Node>> marks_;
};

}  // namespace velmoran
