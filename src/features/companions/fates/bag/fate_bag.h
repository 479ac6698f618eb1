#pragma once

#include <array>
#include <optional>
#include <variant>

#include "model/player.h"
#include "ui/bag/bag_grid.h"
#include "ui/bag/equip_cell.h"
#include "ui/window.h"

namespace velmoran {

class PurseLabel;
class QArmature;
class QAnimation;
class RoleTabs;

/// The fate bag: the player's 25 bag cells, a tab for each of the team, the chosen role's eight fate slots that open
/// with its level, its fate power, and the way to the fate shop. Fates are put on and taken off through their tips,
/// merged by dragging one onto another, and closed cells are opened for premium currency.
class FateBag : public QWindow {
public:
    static inline Handle<FateBag> inst;
    static constexpr int kBagCells = 25;

    FateBag();

    void refreshBag();
    /// After a put-on (1) or a take-off (0) that the reply has given the role: marks the fate that was put on.
    void refreshBagData(int flag);
    void refreshEquip();
    void refreshFatePower();
    void refreshVIP();
    void refreshResource();
    void addShop();

    /// The slots that a role of this level has open.
    static int openSlots(int level);
    /// Whether absorbing `food` levels `fate` up.
    static bool levelsUp(const Fate& fate, const Fate& food);

    /// A fate just put on, whose slot plays the equip effect, or the bag cell of a merged fate.
    std::variant<std::monostate, FatePtr, int> newFateItem;
    bool isUpLevel = false;
    Handle<QBagGrid> pageview;
    std::array<Handle<QEquipCell>, kFateSlots> equips;

private:
    void buildMiddle();
    void buildBagPanel();
    void selectRole();
    void tapSlot(int slot);
    void tapCell(int cell);
    void putOn(const FatePtr& fate);
    void takeOff(int slot, const FatePtr& fate);
    void openCells(int cell);
    AbstractUnit& role();
    /// Moves a selection mark: the slots and the bag cells have one each.
    static void mark(Handle<QImage>& shown, Handle<QImage> next);

    // Dragging one fate onto another.
    void dragBegan(int cell, const Touch& touch);
    void dragMoved(int cell, const Touch& touch);
    void dragEnded(int cell, const Touch& touch);
    void dropOn(int from, int onto);
    /// The open cell that holds a fate under the point, if any.
    int cellAt(Point world) const;
    void clearDrag();

    RoleOrder sortPets;
    int selectRole_ = 0;
    int cellUnlock = 0;
    Handle<RoleTabs> roleTab;
    Handle<QWidget> panelInfo;
    Handle<QAnimation> ctn;
    Point ctnPosition;
    Handle<QLabel> name;
    Handle<QLabel> level;
    Handle<QLabel> fatePower;
    Handle<PurseLabel> chip;
    Handle<PurseLabel> specialCentsCount;
    std::array<Handle<QArmature>, kFateSlots> fateItemArm;
    Handle<QArmature> eff1;
    Handle<QArmature> eff2;
    Handle<QImage> bagGrid;  // the bag cell's mark that is shown
    Handle<QImage> sel;      // the slot's
    /// The pending slot change: the fate being put on, or the slot being emptied.
    std::variant<std::monostate, FatePtr, int> fateInBagItem;

    bool isMove = false;
    bool enable = true;
    int slot = 0;
    int isRep = 0;
    Handle<QImage> image;
    Handle<QImage> imageAni;
    bool isOnSelected = false;
};

}  // namespace velmoran
