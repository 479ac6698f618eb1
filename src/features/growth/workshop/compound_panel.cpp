/*
 * Draws one compound from the shared equipUpgradeData and carries it from the press to its
 * confirmation. That data has to be filled before a panel is made, since the constructor lays out
 * materials, result and button from it. A press leads through compound to an animation, and the
 * request is sent only when the animation reports something other than its start. The messages
 * that follow are counted in the window, and the last one needed hands over to compoundDone.
 */
#include "features/growth/workshop/compound_panel.h"

#include <fmt/format.h>

#include "content/strings.h"
#include "content/util.h"
#include "features/growth/workshop/enhance_panel.h"
#include "features/growth/workshop/material_search.h"
#include "features/growth/workshop/workshop_cells.h"
#include "model/attribute_names.h"
#include "model/equip_upgrade_data.h"
#include "model/vip_tables.h"
#include "protocol/compound.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kWidth = Enhance::kPanelSize.width;
constexpr Point kCentre{kWidth / 2, 210};
constexpr float kRadius = 150;
constexpr float kEdge = 14;  // between the panel's border and the labels under the button
constexpr float kAnimationSpeed = 0.7f;
constexpr int kWornConfirmations = 3;
constexpr int kSpareConfirmations = 2;

// True only when the player's current VIP row has a payCount of 2; without a row it is false. The
// button's text, the price line and the request's payFill all rest on this answer.
bool mayFill() {
    const VIPLevelInfo* fill = vipTables().getNowVipInfo(VIP_ID_MAKEITEM);
    return fill && fill->payCount == 2;
}

}  // namespace

CompoundPanel::CompoundPanel(Enhance& window) : window_(window) {
    setSize(Enhance::kPanelSize);
    add<QImage>(Resource::RES_EQUIP_COMB_BG).z(-1).at(kCentre.x, kCentre.y - 50, ANCHOR_BOTTOMCENTER);
    buildMaterials();
    buildResult();
    buildButton();
    // The animation doubles as the mark of a running compound, so a request left without an answer
    // has to remove it. Left in place, it would make compound ignore every later press.
    whenUnanswered<GAMEITEM_MakeRequest>(*this, [this] {
        if (comAnimation_) comAnimation_->removeFromParent();
    });
}

int32_t CompoundPanel::pieceId() const {
    const ItemPtr piece = equipUpgradeData().getItem(1);
    return piece ? piece->id : 0;
}

// Index 0 becomes a huge size_t after the subtraction and fails the same bound check as an index
// past the end, so both give null.
ItemCell* CompoundPanel::material(int index) const {
    const auto place = static_cast<size_t>(index - 1);
    return place < materials_.size() ? materials_[place].cell.get() : nullptr;
}

void CompoundPanel::buildResult() {
    const EquipUpgradeData& data = equipUpgradeData();
    add<QImage>(Resource::RES_EQUIP_COMB_BOX_MID).at(kCentre);
    if (!data.resultItem) return;
    const GameItem& result = *data.resultItem;
    resultIcon_ = add<ItemCell>(result).at(kCentre);
    resultIcon_->setEnableTouch(true);
    resultIcon_->onClicked = [this] {
        resultIcon_->sel->setVisible(true);
        equipUpgradeData().resultItem->isEnough = true;
        // The tip may still be up when the panel has gone, so its callback tests a handle of the
        // icon and does not go through this.
        ItemTips::showTips(equipUpgradeData().resultItem, window_, {NONE_SCENE}, [icon = resultIcon_](TipAction) {
            if (icon) icon->sel->setVisible(false);
        });
    };
    add<QLabel>(fmt::format("{}+{}", result.name, result.level),
                heading(22, Util::getQualityColor(result.quality)).outlined())
        .at(kCentre.x, kCentre.y - 66);

    const ItemPtr piece = data.getItem(1);
    // Two attributes at most, at heights 90 and 58. The value before comes from the piece in place
    // 1; a missing piece or a negative answer shows as 0.
    for (size_t index = 0; index < std::min<size_t>(2, result.attrAdd.size()); ++index) {
        const AttributeRow row = createAttribute(*this, 90 - 32 * static_cast<float>(index));
        row.name->setString(std::string(attrName(result.attrAdd[index].id)));
        row.beforeValue->setString(
            std::to_string(piece ? std::max(0, piece->getAttrAdd(result.attrAdd[index].id)) : 0));
        row.afterValue->setString(std::to_string(result.attrAdd[index].value));
    }
}

void CompoundPanel::buildMaterials() {
    const EquipUpgradeData& data = equipUpgradeData();
    const int count = data.getMeterialSize();
    for (int index = 1; index <= count; ++index) {
        const Point place = kCentre + workshop::materialPlace(index, count, kRadius);
        const Point towards = kCentre - place;
        // The ray sits halfway between cell and middle and turns with the line joining them:
        // towards (150, 0) gives an angle of 0, towards (0, 150) gives -90.
        auto& ray = add<QImage>(Resource::RES_EQUIP_LIGHT).z(-1).at(place + towards * 0.5f);
        ray.setRotation(-std::atan2(towards.y, towards.x) * 180 / 3.14159265f);
        add<QImage>(Resource::RES_EQUIP_COMB_BOX).at(place);
        const ItemPtr item = data.getItem(index);
        auto& cell = add<ItemCell>(*item).scale(0.9f).at(place);
        // Holding 2 of 3 gives a grey icon and a red 2/3; holding 3 of 3 leaves the icon as it is,
        // with a green 3/3.
        const bool enough = data.getCurrCount(index) >= data.getNeedCount(index);
        cell.icon->setGrey(!enough);
        auto& label = add<QLabel>(fmt::format("{}/{}", data.getCurrCount(index), data.getNeedCount(index)),
                                  plain(18, enough ? COLOR_GREEN : COLOR_RED).outlined())
                          .at(place.x + 30, place.y - 30, ANCHOR_BOTTOMRIGHT);
        cell.setEnableTouch(true);
        cell.onClicked = [this, index] { tapMaterial(index); };
        // Entries go in by index, so compound item 1 is at place 0; material and tapMaterial count
        // on that.
        materials_.push_back({cell, label});
    }
}

void CompoundPanel::buildButton() {
    const bool fill = mayFill();
    comBtn = add<QButtonGreen>(fill ? strings::enhance_moneyCompound : strings::enhance_compound).at(kWidth - 80, 44);
    comBtn->onClicked = [this] { press(); };
    if (equipUpgradeData().makeFlag == GAMEITEM_MakeInfoResponse::kCannotMake) comBtn->setEnabled(false);
    if (fill) {
        add<QLabel>(strings::enhance_fillingMaterial, plain(16, COLOR_YELLOWY))
            .at(kWidth - 120, 12, ANCHOR_RIGHTCENTER);
        add<QTianbiLabel>(fmt::format("{}", equipUpgradeData().makeFlag)).at(kWidth - 110, 12, ANCHOR_LEFTCENTER);
    }
    if (const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_MAKEITEM)) {
        add<QLabel>(strings::enhance_VIP5Compound(next->vipLevel), plain(16, COLOR_ORANGE))
            .at(kWidth - kEdge, 12, ANCHOR_RIGHTCENTER);
    }
}

void CompoundPanel::tapMaterial(int index) {
    const EquipUpgradeData& data = equipUpgradeData();
    for (size_t other = 0; other < materials_.size(); ++other) {
        materials_[other].cell->sel->setVisible(static_cast<int>(other) + 1 == index);
    }
    const ItemPtr item = data.getItem(index);
    item->isEnough = data.getCurrCount(index) >= data.getNeedCount(index);
    // A gain push may build the panel anew while the tip is up.
    ItemTips::showTips(item, window_, {ENHANCE_LEVELUP_SCENE},
                       [index, cell = materials_[static_cast<size_t>(index - 1)].cell](TipAction action) {
                           if (cell) cell->sel->setVisible(false);
                           if (action == TipAction::Find) findCompoundMaterial(index);
                       });
}

// makeFlag carries three cases: kCannotMake refuses, 0 compounds at no cost, and another value is
// the price to confirm. The dialog keeps the price it showed, so the amount reported as spent is
// the one agreed to even if the shared data changes meanwhile.
void CompoundPanel::press() {
    const int32_t flag = equipUpgradeData().makeFlag;
    if (flag == GAMEITEM_MakeInfoResponse::kCannotMake) return Dialog::openErrorMessage(strings::enhance_cantCom);
    if (flag == 0) return compound({});
    Dialog::openConfirm(strings::enhance_moneyCompoundTip(flag), [this, flag, panel = Handle(*this)] {
        if (panel) compound({spent(flag, currency::kTianbi, "装备合成元宝补齐材料", "固定价格")});
    });
}

void CompoundPanel::compound(CurrencyUses uses) {
    if (comAnimation_) return;
    comAnimation_ = add<QArmature>(Resource::RES_EQUIP_COMPOUND).z(10).at(kCentre);
    comAnimation_->setSpeedScale(kAnimationSpeed);
    // The animation is hidden here but not removed, which keeps a second press out until the
    // confirmations are in. The count returns to 0 before the request is sent, so nothing counted
    // earlier goes towards this compound.
    comAnimation_->onMovementEvent = [this, uses = std::move(uses)](MovementEvent event) {
        if (event == MovementEvent::Start) return;
        comAnimation_->stop();
        comAnimation_->setVisible(false);
        const EquipUpgradeData& data = equipUpgradeData();
        window_.combSuccessedCount = 0;
        sendAndWait(GAMEITEM_MakeRequest{.mapItemId = data.mapItemId, .pieceId = pieceId(), .payFill = mayFill()},
                    uses);
        Dialog::openWaiting(window_, "正在合成... ...");
    };
    comAnimation_->play();
}

// The count is kept in the window, so it survives a rebuild of the panel between two messages. For
// a worn piece calls 1 and 2 return early and call 3 finishes; for a spare one call 2 finishes.
void CompoundPanel::combSuccessed() {
    const int needed = window_.isSpareBag() ? kSpareConfirmations : kWornConfirmations;
    if (++window_.combSuccessedCount < needed) return;
    if (comAnimation_) comAnimation_->removeFromParent();
    const ItemPtr result = equipUpgradeData().resultItem;
    AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
    // Comes last because the reload it starts can replace this very panel.
    window_.compoundDone(result && result->canUpdate());
}

}  // namespace velmoran
