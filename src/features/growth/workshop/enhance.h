#pragma once

#include <optional>
#include <vector>

#include "features/growth/workshop/workshop_rules.h"
#include "model/player.h"
#include "shell/route.h"
#include "shell/widgets/role_tabs.h"
#include "ui/window.h"

namespace velmoran {

class QButton;
class QImage;
class QLabel;

/// What the enhance panel keeps from one of its pieces to the next and from one opening to the next.
struct EnhanceSettings {
    bool isLock = false;         // the success rate is locked at 100%, for premium currency
    bool needToClearCD = false;  // the cool-down must be paid off before the next enhancement
    bool showEnding = false;     // a result plays; its end closes a waiting dialog
};

/// The equipment workshop: a role's tab, one of its pieces, and a panel that works on that piece (enhancing,
/// compounding, gem inlay, a starter piece for a free slot, or the search for a missing design map).
/// It is built once and handed out at every opening; it remembers roles and pieces by their ids.
class Enhance : public QWindow {
public:
    using Panel = workshop::Panel;

    static inline Handle<Enhance> inst;
    /// Of every panel.
    static constexpr Size kPanelSize{490, 410};

    Enhance();

    /// Readies an opening: what the route leaves out keeps its last value.
    void setFocus(const route::Enhance& route);

    RoleId selectedRole() const { return role_; }
    bool isSpareBag() const { return role_ == kSpareBagRole; }
    /// Whose levels and job count: the player for the spare bag.
    AbstractUnit& selectedUnit() const;
    /// The piece of the selected row, a placeholder for a free slot, or null when there is no row.
    ItemPtr selectedPiece() const;
    /// The selected row, from 1: a slot, or a place in the spare bag.
    int selectedRow() const { return row_; }

    Panel currentPanel() const { return panel_; }
    template <class P>
    P* panelOf() const {
        return dynamic_cast<P*>(currPanel_.get());
    }
    /// Builds a panel for the selected piece and puts it in place of the one shown.
    void switchUI(Panel panel);
    /// Lists the selected role's equipment anew and selects again, which rebuilds the panel.
    void loadEquip();
    /// The tabs and their marks anew.
    void loadRole();
    /// The marks of the rows and the inlay button's red dot.
    void refreshEquipListMenuPanel();
    /// The second line of the selected row, after a change of level.
    void showRowLevel(const GameItem& piece);

    /// The panels' ways in, by the rules of the workshop.
    void inEnhance(const ItemPtr& piece);
    void inComb(const ItemPtr& piece);

    /// A compound is confirmed: the list anew, and the enhance panel unless the new piece can be compounded again.
    void compoundDone(bool canCompoundAgain);
    /// The inlay panel's gem bag anew, when it is shown.
    void updateGemGag();

    /// Makes the next selection rebuild the panel, even of the row selected.
    bool needRefreshRight = false;
    /// The confirmations of the last compound request, counted by the compound panel.
    int combSuccessedCount = 0;
    /// The last design map that the server named, and the elite stage that drops it.
    ItemPtr designMap;
    PackedProgress globalId = kNoProgress;
    EnhanceSettings settings;
    /// The enhance panel's main button, or on the inlay panel the gem synthesis button.
    Handle<QButton> enhanceBtn;
    /// Set on its first entrance, for the tutorial.
    bool hadOnEnter = false;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Row {
        ItemPtr piece;
        Handle<QListItem> item;
        Handle<QImage> icon;
        Handle<QLabel> level;
        Handle<Node> mark;
    };

    void buildPanelButtons();
    void showPanelButtons(Panel panel);
    void refreshInlayButton();
    Owned<QWidget> buildPanel(Panel panel);
    void selectRow(int row);
    void pressCompound();
    void pressInlay();
    void markRow(Row& row);
    std::vector<ItemPtr> equipmentOf(RoleId role) const;
    int rowOfPiece(int32_t pieceId) const;
    int firstOwnedRow() const;

    RoleId role_ = kPlayerRole;
    int row_ = 1;
    std::optional<int32_t> pieceId_;  // that the next listing selects
    Panel panel_ = Panel::PANEL_ENHANCE;
    RoleId shownRole_ = kSpareBagRole - 1;  // for which the panel was built
    int32_t shownPiece_ = 0;
    int shownRow_ = -1;
    bool firstRefresh_ = false;

    Handle<RoleTabs> roleTab_;
    Handle<QList> equipList_;
    std::vector<Row> rows_;
    Handle<QWidget> rightPanel_;
    Handle<QWidget> currPanel_;
    Handle<QButton> inlayButton_;
    Handle<QButton> compoundButton_;
    Handle<QButton> enhanceButton_;
    Handle<Node> redDot_;
};

}  // namespace velmoran
