#pragma once

#include "features/growth/refining/node_map.h"
#include "features/growth/refining/operation_panel.h"
#include "model/refining_sync.h"
#include "shell/widgets/role_tabs.h"
#include "ui/window.h"

namespace velmoran {

/// The spirit-refining window. It asks for the refining data when it opens, and builds itself when they come.
class Yuanshen : public QWindow {
public:
    static inline Handle<Yuanshen> inst;
    /// From the opening until the data have built the window.
    static inline bool isOpening = false;
    /// The node last tapped, in this window or an earlier one.
    static inline int curRefingID = 1;
    /// The locked lines of the node shown; the reroll's price follows it.
    static inline int lockCount = 0;
    /// What the refining request under way is about.
    static inline RefiningTarget requstObject;

    Yuanshen();

    void init();
    void refresh();
    void refreshOperationPanel(int node);
    /// The new star flies onto its place, then the window redraws.
    void upStarAnimate();
    void playSmeltingOver();

    Handle<RoleTabs> roleTab;
    Handle<NodeMap> nodeMap;
    Handle<UpStarPanel> upStarPanel;
    Handle<AttributeLinesPanel> linesPanel;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    AbstractUnit& role() const { return roleTab->role(); }
    RoleId roleId() const { return roleTab->roleId(); }
    void upStar();
    void activate(int line, int32_t price);
    /// Locks or frees a line of the node shown, in the records only, until a reroll carries it.
    void flipLock(int line);
    void smelt();
    void sendSmelting();

    bool isInitFinished_ = false;
};

}  // namespace velmoran
