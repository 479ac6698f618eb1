/*
 * Builds and redraws a window of role tabs, the chosen role's worn fates and the bag's grid of
 * cells. Taps become requests, and the model is not changed here: replies and pushes come back
 * through the refresh methods, which draw again from the player. Two variants carry state across
 * that gap: fateInBagItem holds the slot change that was asked for, and newFateItem what a coming
 * redraw has to animate. So refreshBagData has to run before refreshEquip for a put-on to play its
 * effect. Slots and cells count from 1, while the arrays and the bag's list count from 0.
 */
#include "features/companions/fates/bag/fate_bag.h"

#include <algorithm>

#include "content/strings.h"
#include "features/companions/fates/devour_all.h"
#include "features/companions/fates/shop/fate_shop_layer.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/currency_bar.h"
#include "shell/widgets/role_tabs.h"
#include "shell/widgets/shortage.h"
#include "ui/animation.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kLevelsASlot = 10;
constexpr float kTabsWidth = 130;
constexpr float kMiddleWidth = 330;
constexpr float kMiddleShift = 12;  // towards the tabs, to keep the slots clear of the bag
constexpr float kSlotSpread = 106;  // from the middle to a slot column
// The slots' rows keep the pitch of the bag's, beside its first four, with the alcove centred between them.
constexpr float kSlotPitch = QBagCell::STD_HEIGHT + QBagCell::STD_PADDING;
constexpr float kSlotsMiddle = 164;  // below the content's top
constexpr float kFigureFoot = 40;    // above the alcove's foot
constexpr int kLabelZ = 2;
constexpr int kEffectZ = 50;
constexpr int kShopZ = 9999;

std::string_view slotPicture(bool open) {
    return open ? Resource::RES_BAG_UNLOCK : Resource::RES_BAG_LOCK;
}

// A negative portraitId means that the role has no portrait of its own, so the figure follows from
// job and sex; 0 is a valid portrait.
Figure figureOf(const AbstractUnit& role) {
    return role.portraitId < 0 ? Figure(role.jobId, role.sex) : Figure(role.portraitId);
}

}  // namespace

// Integer division drops the levels short of the next slot: level 37 opens 3 slots, level 9 none.
// The clamp keeps a high level from counting slots that do not exist.
int FateBag::openSlots(int level) {
    return std::clamp(level / kLevelsASlot, 0, kFateSlots);
}

// The food gives its whole totalExp, and reaching the threshold exactly is enough: with exp 40 of
// 100, food worth 60 levels the fate up and food worth 59 does not.
bool FateBag::levelsUp(const Fate& fate, const Fate& food) {
    return food.totalExp >= fate.nextLevelExp - fate.exp;
}

FateBag::FateBag() : QWindow(strings::FateBag_title) {
    publishAs(inst);
    // The order is taken once, at the opening, and role() looks the chosen index up in it for as
    // long as the window lives.
    sortPets = player().getSortPets();
    roleTab = add<RoleTabs>(contentHeight() - 10).at(inner(ANCHOR_TOPLEFT) + Point{10, -5}, ANCHOR_TOPLEFT);
    roleTab->onRoleSelected = [this] { selectRole(); };
    buildMiddle();
    buildBagPanel();
    // Runs only after both builders, because it reads the tabs and writes to the slots, labels and
    // panel without checking that they exist.
    selectRole();
    refreshBag();
    // Every push of gains or of the bag redraws the cells, whoever sent it.
    listen(signals().gains, [this] { refreshBag(); });
    listen(signals().bag, [this] { refreshBag(); });
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    // A refused merge would leave the dragged fate's icon hidden.
    whenUnanswered<HUNTFATE_DevourOneRequest>(*this, [this] {
        // The cell marked when the merge was confirmed has to be forgotten before the redraw, or
        // refreshBag would play the merge effect for a merge that did not happen.
        newFateItem = {};
        refreshBag();
    });
}

// Looks the role up anew at each call, so callers see its present level and worn fates rather than
// a copy from when the tab was chosen.
AbstractUnit& FateBag::role() {
    return player().getSelectRole(selectRole_, sortPets);
}

void FateBag::buildMiddle() {
    const Rect box = contentBox();
    const float middle = box.left() + kTabsWidth + kMiddleWidth / 2 - kMiddleShift;
    panelInfo = add<QImage>(Resource::RES_ROLE_BG).at(middle, box.top() - kSlotsMiddle);
    QWidget& panel = *panelInfo;
    // The figure stands on the alcove's clouds, below its name and level, which no tall headgear may cover.
    ctnPosition = {panel.w() / 2, kFigureFoot};
    name = panel.add<QLabel>("", heading(22).outlined()).z(kLabelZ).at(panel.w() / 2, panel.h() - 24);
    level = panel.add<QLabel>("", plain(18, COLOR_YELLOW).outlined()).z(kLabelZ).at(panel.w() / 2, panel.h() - 50);
    // The lower edge of the last row of slots: that row's middle lies one and a half pitches below
    // the panel's centre, and half a cell is added to it. The power and purse labels hang from
    // here.
    const float underSlots = panel.centerY() - 1.5f * kSlotPitch - QEquipCell::STD_HEIGHT / 2;
    fatePower = add<QLabel>("", plain(20, COLOR_ORANGE).shadowed()).at(middle, underSlots - 22);
    chip = add<PurseLabel>(Currency::Suipian, true).at(middle - 80, underSlots - 54);
    specialCentsCount = add<PurseLabel>(Currency::Jinghua, true).at(middle + 80, underSlots - 54);
    // As the window first writes them: the whole amounts after their names, until the next refresh shortens them.
    chip->setTitle(std::string(strings::FateBag_chip) + std::to_string(player().centsFragment), Glint::None);
    specialCentsCount->setTitle(std::string(strings::FateBag_essence) + std::to_string(player().specialCentsCount),
                                Glint::None);
    auto& shop = add<QButtonGreen>(strings::FateBag_fatecash).at(middle, box.bottom() + 32);
    shop.onClicked = [this] {
        sendRequest(HUNT_SHOP_List_Request{});
        Dialog::openWaiting(*this, strings::FateBag_fateshopping);
    };
    // The effect is a child of the panel and not of a slot, so one armature serves all the slots;
    // refreshEquip has to convert a slot's middle into the panel's coordinates before playing it.
    eff2 = panel.add<QArmature>(Resource::RES_FATEEFF_EQUIP).z(kEffectZ).hidden().at(panel.middle());
    for (int slot = 1; slot <= kFateSlots; ++slot) {
        // Odd slots go to the left column and even ones to the right, two to a row from the top.
        // Slot 5 is on the left in row 2, half a pitch below the centre (1.5 - 2 = -0.5).
        const float x = panel.w() / 2 + (slot % 2 == 1 ? -kSlotSpread : kSlotSpread);
        const int row = (slot - 1) / 2;
        const float y = panel.h() / 2 + (1.5f - float(row)) * kSlotPitch;
        // Each slot starts with the lock picture; selectRole swaps it as soon as the role's level
        // is known.
        auto& cell = panel.add<QEquipCell>(slotPicture(false)).at(x, y);
        // A closed slot shows its lock on an empty cell, as the bag's closed cells do.
        cell.add<QImage>(Resource::RES_BAG_UNLOCK).z(-1).at(cell.middle());
        cell.setEnableTouch(true);
        cell.onClicked = [this, slot] { tapSlot(slot); };
        equips[size_t(slot - 1)] = cell;
    }
}

void FateBag::buildBagPanel() {
    const Rect box = contentBox();
    pageview = add<QBagGrid>(5, 5, kBagCells).at(box.right() - 10, box.top() - 10, ANCHOR_TOPRIGHT);
    pageview->pagenum->setVisible(false);
    pageview->onSelected = [this](QBagCell& /*cell*/, int index) { tapCell(index); };
    // Every cell takes part in dragging, not only those that held a fate at the opening, so that a fate bought or
    // sorted in while the window is open can be merged too.
    for (const Handle<QBagCell>& cell : pageview->cells()) {
        // The id counts from 1, as getCell expects, and is copied into the handlers so that each
        // reports its own cell.
        const int index = cell->id;
        cell->fateBegan = [this, index](const Touch& touch) { dragBegan(index, touch); };
        cell->fateMoved = [this, index](const Touch& touch) { dragMoved(index, touch); };
        cell->fateEnded = [this, index](const Touch& touch) { dragEnded(index, touch); };
    }
    // One merge effect is shared by the whole grid; refreshBag moves it over the merged cell.
    eff1 = pageview->add<QArmature>(Resource::RES_EQUIP_COMPOUND).z(kEffectZ).hidden().at(pageview->middle());
    const float under = pageview->bottom() - 34;
    auto& sort = add<QButtonGreen>(strings::FateBag_arrange).at(pageview->centerX() - 90, under);
    sort.onClicked = [this] {
        sendRequest(HUNTFATE_ZhengliRequest{});
        Dialog::openWaiting(*this, strings::roleinfo_arrange);
    };
    auto& devour = add<QButtonGreen>(strings::FateBag_arrrefine).at(pageview->centerX() + 90, under);
    devour.onClicked = [] {
        // A devour-all needs one fate to absorb and one to be absorbed, so a bag with fewer than
        // two is turned down without asking the server.
        if (player().fateInBag.size() < 2) return Dialog::openErrorMessage(strings::FateBag_DES10);
        askDevourAll();
    };
    refreshVIP();
}

void FateBag::selectRole() {
    // The index has to be stored first, since role() and the refreshes below all read it.
    selectRole_ = roleTab->roleIndex();
    AbstractUnit& unit = role();
    cellUnlock = openSlots(unit.level);
    for (int slot = 1; slot <= kFateSlots; ++slot) {
        equips[size_t(slot - 1)]->bgIcon->setPicture(slotPicture(slot <= cellUnlock));
    }
    refreshFatePower();
    name->setString(unit.name);
    level->setString(std::to_string(unit.level) + strings::fengshen_series);
    // The figure is built for one role's looks, so a change of role replaces it instead of
    // updating it.
    if (ctn) ctn->removeFromParent();
    ctn = panelInfo->add<QAnimation>(figureOf(unit), CtnAnimate::RIGHT_WAIT).at(ctnPosition);
    refreshEquip();
}

void FateBag::refreshFatePower() {
    int32_t power = 0;
    for (const auto& [slot, fate] : role().equipFates) {
        // Only the eight slots count, whatever else the table was sent.
        if (fate && slot >= 1 && slot <= kFateSlots) power += fate->totalExp;
    }
    fatePower->setString(std::string(strings::FateBag_power) + std::to_string(power));
}

// Redraws the slots from what the role wears. A slot missing from the table and a slot that holds
// a null fate both count as empty.
void FateBag::refreshEquip() {
    const AbstractUnit& unit = role();
    for (int slot = 1; slot <= kFateSlots; ++slot) {
        QEquipCell& cell = *equips[size_t(slot - 1)];
        Handle<QArmature>& armature = fateItemArm[size_t(slot - 1)];
        // The old quality glow goes before the slot is looked at, so an emptied slot or one with a
        // plainer fate does not keep it.
        if (armature) armature->removeFromParent();
        const auto worn = unit.equipFates.find(slot);
        const FatePtr fate = worn == unit.equipFates.end() ? nullptr : worn->second;
        cell.setIcon(fate ? fate->iconId : QEquipCell::kNoIcon);
        if (!fate) continue;
        // Compares pointers, so only the very fate that was put on lights its slot, not another of
        // the same kind. Clearing newFateItem afterwards makes the effect play once; fresh points
        // into that variant and must not be used after the reset.
        if (const FatePtr* fresh = std::get_if<FatePtr>(&newFateItem); fresh && *fresh == fate) {
            eff2->setPos(panelInfo->toLocal(cell.toWorld(cell.middle())));
            eff2->setVisible(true);
            eff2->play();
            newFateItem = {};
        }
        if (fate->quality >= 5) armature = cell.add<QArmature>(Resource::RES_ITEM_EFFECT_GOLD).at(cell.middle());
        if (fate->quality == 4) armature = cell.add<QArmature>(Resource::RES_ITEM_EFFECT_PURPLE).at(cell.middle());
        if (armature) armature->play();
    }
}

void FateBag::refreshBag() {
    const FateList& bag = player().fateInBag;
    for (int cell = 1; cell <= kBagCells; ++cell) {
        // A fate's icon shows again after a drag hid it; a cell past the bag's end hides the one that left.
        pageview->getCell(cell)->setIcon(size_t(cell) <= bag.size() ? bag[size_t(cell - 1)]->iconId
                                                                    : QBagCell::kNoIcon);
    }
    // Only a cell number is handled and cleared here. A fate waiting in newFateItem belongs to
    // refreshEquip and survives any bag redraw that comes first.
    if (const int* merged = std::get_if<int>(&newFateItem)) {
        if (QBagCell* cell = pageview->getCell(*merged)) {
            eff1->setPos(pageview->toLocal(cell->toWorld(cell->middle())));
            eff1->setVisible(true);
            eff1->play();
            // The first event after the start ends the effect and hides it. The handler holds its
            // own handle and tests it, as the armature may have gone by then.
            eff1->onMovementEvent = [effect = eff1](MovementEvent event) {
                if (event == MovementEvent::Start || !effect) return;
                effect->stop();
                effect->setVisible(false);
            };
        }
        newFateItem = {};
    }
}

// Closed cells are the ones past openFateSize: with 10 open, cells 11 to 25 show as closed. The
// bag is redrawn afterwards so that the icons match.
void FateBag::refreshVIP() {
    for (int cell = 1; cell <= kBagCells; ++cell) pageview->getCell(cell)->setOpened(cell <= player().openFateSize);
    refreshBag();
}

void FateBag::refreshResource() {
    chip->refreshResource();
    specialCentsCount->refreshResource();
}

// Hides before it shows, so that marking the same image again leaves it visible. An empty next
// just removes the mark.
void FateBag::mark(Handle<QImage>& shown, Handle<QImage> next) {
    if (shown) shown->setVisible(false);
    shown = std::move(next);
    if (shown) shown->setVisible(true);
}

void FateBag::tapSlot(int slot) {
    const AbstractUnit& unit = role();
    const auto worn = unit.equipFates.find(slot);
    const FatePtr fate = worn == unit.equipFates.end() ? nullptr : worn->second;
    QEquipCell& cell = *equips[size_t(slot - 1)];
    // An open but empty slot gets no mark, because nothing would follow to take it away again.
    if (fate || slot > cellUnlock) mark(sel, cell.sel);
    if (slot > cellUnlock) {
        // Names the level at which the next slot opens, whichever closed slot was tapped: with 3
        // slots open it says 40. The tens restate kLevelsASlot and have to change with it.
        return Dialog::openErrorMessage(std::string(strings::FateBag_DES1) + std::to_string(cellUnlock * 10 + 10) +
                                        std::string(strings::FateBag_DES2));
    }
    if (!fate) return;
    ItemTips::showTips(fate, *this, {FATE_ON_ROLE_SCENE}, [this, slot, fate](TipAction action) {
        if (action == TipAction::TakeOff) takeOff(slot, fate);
        // The mark goes with whatever action the tips report, not only with a take-off.
        mark(sel, {});
    });
}

void FateBag::takeOff(int slot, const FatePtr& fate) {
    refreshFatePower();
    send(HUNTFATE_HungDownRequest{role().roleId(), int8_t(slot), fate->id}, {});
    Dialog::openWaiting(*this, strings::FateBag_fatedischarging);
    // A slot number instead of a fate tells refreshBagData that there is nothing to light up.
    fateInBagItem = slot;
}

void FateBag::tapCell(int cell) {
    // The flag is set while a fate is dragged, so a tap that arrives with it belongs to the drag:
    // it only brings the icon back and opens no tips. The exchange clears the flag, and the next
    // tap works as usual.
    if (std::exchange(isOnSelected, false)) {
        if (QBagCell* shown = pageview->getCell(cell)) shown->setIconVisible(true);
        return;
    }
    const FateList& bag = player().fateInBag;
    const bool closed = cell > player().openFateSize;
    // A closed cell never yields a fate, even if the bag's list reaches that far; the tap then
    // leads to opening cells.
    const FatePtr fate = size_t(cell) <= bag.size() && !closed ? bag[size_t(cell - 1)] : nullptr;
    if (fate || closed) mark(bagGrid, pageview->getCell(cell)->sel);
    if (closed) return openCells(cell);
    if (!fate) return;
    ItemTips::showTips(fate, *this, {XIANQI_BAG_SCENE}, [this, fate](TipAction action) {
        if (action == TipAction::PutOn) putOn(fate);
        mark(bagGrid, {});
    });
}

void FateBag::putOn(const FatePtr& fate) {
    AbstractUnit& unit = role();
    int free = 0;
    // Counts down so that the last hit is the lowest empty slot: with 2 and 5 empty, free ends as
    // 2. It stays 0 when every slot is taken.
    for (int slot = kFateSlots; slot >= 1; --slot) {
        if (!unit.equipFates.contains(slot) || !unit.equipFates.at(slot)) free = slot;
    }
    if (free == 0) return Dialog::openErrorMessage(strings::FateBag_reachequip);
    // If the lowest empty slot is still closed, so are all the empty ones above it. A role of
    // level 25 with slots 1 and 2 filled gets free = 3 against 2 open slots and is turned down.
    if (free > unit.level / kLevelsASlot) return Dialog::openErrorMessage(strings::FateBag_reachequip1);
    send(HUNTFATE_HungUpRequest{unit.roleId(), int8_t(free), fate->id}, {});
    fateInBagItem = fate;
    Dialog::openWaiting(*this, strings::FateBag_fateequipping);
}

void FateBag::refreshBagData(int flag) {
    // The reply has changed the role already; the bag marks the fate that it put on, while the role wears it.
    if (const FatePtr* fate = std::get_if<FatePtr>(&fateInBagItem); fate && flag == 1) {
        const auto& worn = role().equipFates;
        if (std::ranges::any_of(worn, [&](const auto& slot) { return slot.second == *fate; })) newFateItem = *fate;
    }
    // Dropped for either flag, so that a later reply cannot light up a fate from an earlier
    // request.
    fateInBagItem = {};
}

void FateBag::openCells(int cell) {
    const VIPLevelInfo* allowed = vipTables().getNowVipInfo(VIP_ID_FATEBAG_SIZE);
    const int open = player().openFateSize;
    if (allowed && cell <= allowed->payCount) {
        int64_t cost = 0;
        // Cells open in order, so tapping one buys all the closed cells up to it: with 10 open,
        // tapping cell 12 adds the prices of 11 and 12 and asks for 2 cells.
        for (int k = open + 1; k <= cell; ++k) cost += vipTables().getVipCost(VIP_ID_FATEBAG_SIZE, k);
        const int cells = cell - open;
        Dialog::openConfirm(
            strings::roleinfo_openBagTianbi(int(cost), cells),
            [this, cost, cells, cell] {
                // Checked on the confirm and not before the dialog, as the balance may change
                // while the dialog is open.
                if (player().currency < cost) return Dialog::showTianbi();
                send(HUNTFATE_UnfoldBagRequest{int8_t(cells)},
                     {spent(cost, currency::kTianbi, "仙器背包", "第" + std::to_string(cell) + "格")});
                Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
            },
            {}, *this);
        return;
    }
    // The cell is beyond what the present level may buy, so the message names the next level.
    // Without a next level the tap does nothing.
    if (const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_FATEBAG_SIZE)) {
        Dialog::openErrorMessage("充值VIP" + std::to_string(next->vipLevel) + "级可开启");
    }
}

void FateBag::addShop() {
    // A list that comes again replaces the shop, so that shops do not pile up over the bag.
    if (FateShopLayer::inst) FateShopLayer::inst->removeFromParent();
    add<FateShopLayer>().z(kShopZ).at(middle(), ANCHOR_CENTER);
}

}  // namespace velmoran
