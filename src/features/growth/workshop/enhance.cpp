/*
 * Runs the workshop window: role tabs and a list of pieces choose what the right-hand panel works
 * on. A chosen role goes through loadEquip, which fills the list and settles the row, and a chosen
 * row goes through selectRow, which opens the kind of panel last shown. Enhancing, buying and
 * inlay panels are built at once, while compounding first asks the server and its panel is opened
 * by the reply. Rows count from 1, with 0 for none, and rows_ runs parallel to the list.
 */
#include "features/growth/workshop/enhance.h"

#include "content/strings.h"
#include "content/util.h"
#include "features/growth/workshop/compound_panel.h"
#include "features/growth/workshop/design_map_panel.h"
#include "features/growth/workshop/enhance_panel.h"
#include "features/growth/workshop/inlay_panel.h"
#include "features/growth/workshop/starter_gear_panel.h"
#include "features/growth/workshop/workshop_cells.h"
#include "model/game_function.h"
#include "protocol/compound.h"
#include "protocol/equipment.h"
#include "shell/hub_functions.h"
#include "shell/requests.h"
#include "ui/armature.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/list_item.h"

namespace velmoran {
namespace {

constexpr float kGap = 6;
constexpr Size kRowSize{220, 74};
constexpr float kButtonRow = 34;  // above the bottom of the content, to the buttons' middles
constexpr float kButtonStep = 150;
constexpr int kMarkZ = 10;
constexpr int8_t kFreeSlotQuality = 1;
constexpr auto kBuyFirst = "请先购买装备!";
constexpr auto kCannotCompound = "该装备已经无法再合成了。";
constexpr auto kCannotWear = "合成后的装备您将无法穿戴。";

std::string_view titleOf(workshop::Panel panel) {
    using enum workshop::Panel;
    switch (panel) {
        case PANEL_COMB:
        case FIND_COMB_MAP: return strings::enhance_equipCompound;
        case PANEL_ENBED: return strings::enhance_gemMountings;
        case PANEL_BUY: return strings::enhance_buyEquip;
        default: return strings::enhance_intensify;
    }
}

/// Whether a gem of the piece can be raised, by the socket states of its wearer. Pieces in the bag never can.
bool hasRaisableGem(const GameItem& piece, RoleId wearer) {
    // Both the wearer and the piece must match a socket state, and that state must allow a raise.
    if (wearer == kSpareBagRole) return false;
    return std::ranges::any_of(player().stonesync, [&](const StoneSync& states) {
        return states.id == wearer && states.equipId == piece.id && states.canUpdateFlag();
    });
}

/// What the panel shows while the bag holds no piece.
class EmptySparePanel : public QWidget {
public:
    EmptySparePanel() {
        setSize(Enhance::kPanelSize);
        add<QLabel>("背包里没有闲置的装备", plain(22, COLOR_YELLOWY)).centered();
    }
};

}  // namespace

Enhance::Enhance() : QWindow(strings::enhance_intensify) {
    setEnableTouch(true, true);
    roleTab_ = add<RoleTabs>(contentHeight(), RoleTabsOptions{.upgradeMarks = true,
                                                              .markPicture = &Resource::RES_LEVELUP_SIGN,
                                                              .spareTab = strings::enhance_notWear})
                   .at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    roleTab_->onRoleSelected = [this] {
        const RoleId chosen = roleTab_->roleId();
        // A repeated choice of the role already shown is skipped unless a refresh is due. A change
        // of role drops the hinted piece, as its id was meant for the former role; setFocus writes
        // role_ beforehand, so its own hint survives.
        if (chosen == role_ && shownRole_ == role_ && !firstRefresh_ && !needRefreshRight) return;
        if (chosen != role_) pieceId_.reset();
        role_ = chosen;
        loadEquip();
    };
    equipList_ = add<QList>(kRowSize.width, contentHeight())
                     .at(roleTab_->right() + kGap, inner(ANCHOR_TOPLEFT).y, ANCHOR_TOPLEFT);
    equipList_->setMargin(2);
    equipList_->onSelected = [this](int row) { selectRow(row); };
    rightPanel_ = add<QWidget>(kPanelSize).at(inner(ANCHOR_TOPRIGHT), ANCHOR_TOPRIGHT);
    rightPanel_->add<QImage>(Resource::RES_EQUIP_ENHANCE_BG).z(-1).centered();
    buildPanelButtons();
}

void Enhance::buildPanelButtons() {
    const float y = inner(ANCHOR_BOTTOMRIGHT).y + kButtonRow;
    const float x = inner(ANCHOR_BOTTOMRIGHT).x - kButtonStep / 2;
    inlayButton_ = add<QButton>(Resource::RES_EQUIP_ENBED_BTN, "宝石镶嵌").at(x, y);
    inlayButton_->onClicked = [this] { pressInlay(); };
    compoundButton_ = add<QButton>(Resource::RES_EQUIP_COMB_BTN, "装备合成").at(x - kButtonStep, y);
    compoundButton_->onClicked = [this] { pressCompound(); };
    // Shares its place with the compound button, 225 left of the content's right edge;
    // showPanelButtons shows one and hides the other.
    enhanceButton_ = add<QButton>(Resource::RES_EQUIP_ENHANCE_BTN, "装备强化").at(x - kButtonStep, y);
    enhanceButton_->onClicked = [this] {
        if (const ItemPtr piece = selectedPiece()) inEnhance(piece);
    };
}

void Enhance::onEnter() {
    QWindow::onEnter();
    inst = *this;
    hadOnEnter = true;
}

void Enhance::onExit() {
    QWindow::onExit();
    // Another window may have entered before this one leaves, so inst is cleared only while it
    // still points here.
    if (inst.get() == this) inst = {};
    // The result animations are read again at the next opening; what plays keeps its own.
    for (const TableText* file : {&Resource::RES_EQUIP_ENHANCE_SUCCEEDX3, &Resource::RES_EQUIP_ENHANCE_SUCCEEDX2,
                                  &Resource::RES_EQUIP_ENHANCE_FAILED, &Resource::RES_EQUIP_ENHANCE_SUCCEED,
                                  &Resource::RES_EQUIP_ENHANCE_ENHANCING, &Resource::RES_EQUIP_COMPOUND}) {
        QArmature::removeCache(*file);
    }
}

// Parts the route leaves out keep their last values, so the window reopens on the former role and
// panel. A route with nothing set still returns to row 1, and the hinted piece is replaced even
// when the route has none. firstRefresh_ makes selectRow build the panel although role and row may
// be unchanged.
void Enhance::setFocus(const route::Enhance& route) {
    onClosed = {};
    firstRefresh_ = true;
    if (route.panel) panel_ = static_cast<Panel>(*route.panel);
    if (route.role) role_ = *route.role;
    if (route.slot) row_ = *route.slot;
    pieceId_ = route.pieceId;
    if (!route.panel && !route.role && !route.slot && !route.pieceId) row_ = 1;
    refreshInlayButton();
    roleTab_->reload();
    // A companion who has left gives way to the player; the tab's handler lists the role.
    roleTab_->selectRole(role_);
}

// Decided at every opening, not once a run, so that gem inlay opened since the start is not left greyed until the next.
void Enhance::refreshInlayButton() {
    const bool open = isHomeFunctionOpened(FUNCTION_BAOSHIXIANGQIAN);
    inlayButton_->setEnabled(open);
    open ? inlayButton_->setImageButtonNormal() : inlayButton_->setImageButtonGray();
}

// The bag has no unit of its own, so the player stands in for it, as for a role that is not found.
// Level checks on spare pieces therefore use the player's level.
AbstractUnit& Enhance::selectedUnit() const {
    AbstractUnit* unit = isSpareBag() ? nullptr : player().findRole(role_);
    return unit ? *unit : player();
}

ItemPtr Enhance::selectedPiece() const {
    // A row_ of 0 wraps to a huge number here and gives null, like a row past the end.
    const auto row = static_cast<size_t>(row_ - 1);
    return row < rows_.size() ? rows_[row].piece : nullptr;
}

std::vector<ItemPtr> Enhance::equipmentOf(RoleId role) const {
    if (role == kSpareBagRole) return player().gameAnEquipBag();
    const AbstractUnit* unit = player().findRole(role);
    if (!unit) return {};
    std::vector<ItemPtr> slots;
    for (const ItemPtr& piece : unit->items) {
        if (piece) slots.push_back(piece);
    }
    return slots;
}

// Compares isHave as well as the id: it must be true in a unit's list and false in the bag.
// Returns 0 when nothing matches, which loadEquip takes as no hint.
int Enhance::rowOfPiece(int32_t pieceId) const {
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].piece->isHave == !isSpareBag() && rows_[row].piece->id == pieceId) return int(row) + 1;
    }
    return 0;
}

// Falls back to 1 when a unit owns none of its listed pieces.
int Enhance::firstOwnedRow() const {
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].piece->isHave || isSpareBag()) return int(row) + 1;
    }
    return 1;
}

void Enhance::loadRole() {
    roleTab_->reload();
}

void Enhance::loadEquip() {
    role_ = roleTab_->roleId();
    // List and rows_ are emptied together, since a row number from the list is used as an index
    // into rows_.
    equipList_->clear();
    rows_.clear();
    const AbstractUnit& unit = selectedUnit();
    for (const ItemPtr& piece : equipmentOf(role_)) {
        auto& item = equipList_->add<QListItemYellow>(kRowSize.width, kRowSize.height);
        const bool owned = piece->isHave || isSpareBag();
        // A copy, so that the quality set for display does not reach the unit's own piece.
        GameItem shown = owned ? *piece : starterPiece(unit.jobId, piece->part + 1);
        // A free slot offers its starter piece in the plainest colour.
        if (!owned) shown.quality = kFreeSlotQuality;
        auto& cell = item.add<ItemCell>(shown).scale(0.85f).at(44, kRowSize.height / 2);
        cell.icon->setGrey(!owned);
        item.add<QLabel>(shown.name, plain(20, Util::getQualityColor(shown.quality)))
            .at(90, kRowSize.height / 2 + 14, ANCHOR_LEFTCENTER);
        const std::string second = owned ? strings::enhance_reinforce(piece->level) : strings::enhance_getClick;
        auto& level = item.add<QLabel>(second, plain(18, owned ? COLOR_GREEN : COLOR_YELLOW))
                          .at(90, kRowSize.height / 2 - 14, ANCHOR_LEFTCENTER);
        rows_.push_back({piece, item, cell.icon, level, {}});
    }
    refreshEquipListMenuPanel();

    // A piece named by the chapter map's hint is found by its id, also past the bag's sixth place, so that the compound
    // opens on that piece and not on the first of the bag.
    int row = pieceId_ ? rowOfPiece(*pieceId_) : 0;
    // The hint serves one load only; later loads go by row_.
    pieceId_.reset();
    if (row == 0) {
        // Without a hint the bag starts at its first row. In a unit's list row 1 means the first
        // owned piece: with slots 1 and 2 free and 3 owned, row 3 is taken, while row 4 in an
        // entered window stays 4.
        if (isSpareBag() || row_ > kEquipSlots) row_ = 1;
        row = !isSpareBag() && (row_ <= 1 || !inst) ? firstOwnedRow() : row_;
    }
    // An empty list has no row to select, so the panel is swapped here and the refresh flags are
    // cleared by hand, as selectRow would have done.
    if (rows_.empty()) {
        row_ = 0;
        shownRole_ = role_;
        shownRow_ = 0;
        firstRefresh_ = needRefreshRight = false;
        auto& empty = rightPanel_->add<EmptySparePanel>().at(0, 0, ANCHOR_BOTTOMLEFT);
        if (currPanel_) currPanel_->removeFromParent();
        currPanel_ = empty;
        return;
    }
    // A row past the end moves to the last one: 6 in a list of 4 becomes 4.
    row_ = std::clamp(row, 1, static_cast<int>(rows_.size()));
    equipList_->setFocusIndex(row_);
    equipList_->scrollTo(row_);
}

void Enhance::refreshEquipListMenuPanel() {
    bool dotted = false;
    for (Row& row : rows_) {
        if (!row.piece->isHave && !isSpareBag()) continue;
        markRow(row);
        // The dot stands for gems alone: a piece that canUpdate does not raise it even if one of
        // its gems can be raised, though markRow still marks its row.
        dotted = dotted || (!row.piece->canUpdate() && hasRaisableGem(*row.piece, role_));
    }
    if (dotted && !redDot_) {
        redDot_ = inlayButton_->add<QImage>(Resource::RES_TIP_NUM_BG)
                      .z(kMarkZ)
                      .at(inlayButton_->w() - 6, inlayButton_->h() - 6);
    }
    if (!dotted && redDot_) redDot_->removeFromParent();
}

void Enhance::markRow(Row& row) {
    // The old mark goes first, so that marking a row again neither stacks pictures nor keeps one
    // that no longer applies.
    if (row.mark) row.mark->removeFromParent();
    if (row.piece->canUpdate() || hasRaisableGem(*row.piece, role_)) {
        row.mark = row.icon->add<QImage>(Resource::RES_LEVELUP_SIGN).z(kMarkZ).at(0, row.icon->h(), ANCHOR_TOPLEFT);
    }
}

void Enhance::showRowLevel(const GameItem& piece) {
    for (const Row& row : rows_) {
        if (row.piece->id == piece.id) row.level->setString(strings::enhance_reinforce(piece.level));
    }
}

void Enhance::selectRow(int row) {
    if (!inst || row < 1 || row > std::ssize(rows_)) return;
    const ItemPtr piece = rows_[static_cast<size_t>(row - 1)].piece;
    // The piece's id is compared too, because after a reload the same row can hold another piece.
    const bool same = role_ == shownRole_ && row == shownRow_ && piece->id == shownPiece_;
    if (same && !firstRefresh_ && !needRefreshRight) return;
    firstRefresh_ = needRefreshRight = false;
    shownRole_ = role_;
    shownRow_ = row_ = row;
    shownPiece_ = piece->id;
    if (!piece->isHave && !isSpareBag()) return inEnhance(piece);
    switch (panel_) {
        // Both compound panels start again from inComb, since which of them fits depends on
        // whether this piece has its map.
        case Panel::PANEL_COMB:
        case Panel::FIND_COMB_MAP: return inComb(piece);
        case Panel::PANEL_ENBED: return void(switchUI(Panel::PANEL_ENBED));
        default: return inEnhance(piece);
    }
}

// The new panel is added before the old one is removed, and panel_ remembers its kind for the next
// row chosen. Buttons are set first, even if no panel comes of it.
void Enhance::switchUI(Panel panel) {
    showPanelButtons(panel);
    Owned<QWidget> built = buildPanel(panel);
    if (!built) return;
    title->setString(titleOf(panel));
    QWidget& added = rightPanel_->add(std::move(built)).at(rightPanel_->w(), rightPanel_->h(), ANCHOR_TOPRIGHT);
    panel_ = panel;
    if (currPanel_) currPanel_->removeFromParent();
    currPanel_ = added;
}

Owned<QWidget> Enhance::buildPanel(Panel panel) {
    const ItemPtr piece = selectedPiece();
    if (!piece) return make<EmptySparePanel>();
    switch (panel) {
        case Panel::PANEL_COMB: return make<CompoundPanel>(*this);
        case Panel::FIND_COMB_MAP: return make<DesignMapPanel>(*this);
        case Panel::PANEL_ENBED: return make<InlayPanel>(*this, piece);
        case Panel::PANEL_BUY: return make<StarterGearPanel>(*this, piece->part + 1);
        default: return make<EnhancePanel>(*this, piece);
    }
}

void Enhance::showPanelButtons(Panel panel) {
    // Inlay leaves the enhance and compound buttons as the panel before it had them.
    if (panel == Panel::PANEL_ENBED) return;
    const bool enhancing = panel == Panel::PANEL_ENHANCE || panel == Panel::PANEL_BUY;
    enhanceButton_->setVisible(!enhancing);
    compoundButton_->setVisible(enhancing);
}

void Enhance::inEnhance(const ItemPtr& piece) {
    const bool compoundOpen = player().level >= workshop::kCompoundLevel;
    compoundButton_->setEnabled(compoundOpen);
    compoundOpen ? compoundButton_->setImageButtonNormal() : compoundButton_->setImageButtonGray();
    // A piece not owned leads to the starter gear and sends no request, as there is nothing yet to
    // upgrade. For an owned one the panel is built before its upgrade data is asked for.
    if (!piece->isHave && !isSpareBag()) return switchUI(Panel::PANEL_BUY);
    switchUI(Panel::PANEL_ENHANCE);
    send(EQUIPMENT_UpgradeInfoRequest{.itemId = piece->id});
    Dialog::close();
}

void Enhance::compoundDone(bool canCompoundAgain) {
    // Set before loadEquip, so that selectRow rebuilds the panel even when role, row and id are
    // the same as before. If the new piece cannot be compounded further, the next panel is the
    // enhancing one.
    needRefreshRight = true;
    if (!canCompoundAgain) panel_ = Panel::PANEL_ENHANCE;
    loadEquip();
}

void Enhance::updateGemGag() {
    if (InlayPanel* panel = panelOf<InlayPanel>()) panel->updateGemGag();
}

// Sorts out the refusals first, then asks one of two questions. Without a map it asks about the
// design by itemId, and takeDesign opens the map panel; with a map it asks about the compound by
// the ids of map and piece, and takeCompoundInfo opens the compound panel.
void Enhance::inComb(const ItemPtr& piece) {
    if (player().level < workshop::kCompoundLevel) return Dialog::openErrorMessage(workshop::kCompoundClosed);
    const AbstractUnit& unit = selectedUnit();
    // A refusal also goes back to enhancing, so that the right side shows the chosen piece and not
    // the one before it.
    const auto refuse = [&](std::string_view why) {
        Dialog::openErrorMessage(why);
        inEnhance(piece);
    };
    // A piece of level 40 on a wearer of level 35 is refused here, before the upper limit is
    // looked at.
    if (piece->originLevel > unit.level) return refuse(kCannotWear);
    if (piece->originLevel >= MAX_ITEM_USE_LEVEL) return refuse(kCannotCompound);
    const ItemPtr map = piece->getMap();
    if (!map) {
        sendAndWait(EQUIPMENT_DesignInfoRequest{.itemId = piece->itemId});
        return Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
    }
    // The map is held, but the piece it makes would be above its wearer's level.
    if (!piece->canUpdate()) return refuse(kCannotWear);
    sendAndWait(GAMEITEM_MakeInfoRequest{.mapId = map->id, .pieceId = piece->id});
    Dialog::close();
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
}

void Enhance::pressCompound() {
    const ItemPtr piece = selectedPiece();
    if (!piece) return;
    // These checks only show a message and leave the current panel alone, whereas a refusal in
    // inComb rebuilds it. Spare pieces skip the isHave check, as that is false for them; their
    // level is compared in inComb.
    if (isSpareBag()) {
        if (piece->originLevel >= MAX_ITEM_USE_LEVEL) return Dialog::openErrorMessage(kCannotCompound);
    } else {
        if (piece->originLevel > selectedUnit().level) return Dialog::openErrorMessage(kCannotWear);
        if (piece->originLevel >= MAX_ITEM_USE_LEVEL) return Dialog::openErrorMessage(kCannotCompound);
        if (!piece->isHave) return Dialog::openErrorMessage(kBuyFirst);
    }
    inComb(piece);
}

void Enhance::pressInlay() {
    const ItemPtr piece = selectedPiece();
    if (!piece || !piece->isHave) return Dialog::openErrorMessage(kBuyFirst);
    // Asked again at the press, since the button's own state dates from the last setFocus.
    if (!isHomeFunctionOpened(FUNCTION_BAOSHIXIANGQIAN)) {
        return Dialog::openErrorMessage(gameFunction().getOpenConditionString(FUNCTION_BAOSHIXIANGQIAN));
    }
    switchUI(Panel::PANEL_ENBED);
}

}  // namespace velmoran
