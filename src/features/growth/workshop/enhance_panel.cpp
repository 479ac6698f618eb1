/*
 * Shows the next enhancement step of one piece and carries it out. The constructor lays everything
 * out with the figures hidden, and refreshEnhanceInfo fills them in once equipUpgradeData() is
 * about this piece. A press passes canEnhance and the cool-down, with a confirmation when that
 * costs something, and reaches sendEnhancement, which checks the money, starts the animation and
 * sends the request. enhanceReturn stops the animation and plays the result. The lock and the
 * cool-down still due are kept in the window's settings, so they outlast this panel.
 */
#include "features/growth/workshop/enhance_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "content/amount.h"
#include "content/strings.h"
#include "engine/actions.h"
#include "engine/ease.h"
#include "features/growth/workshop/workshop_cells.h"
#include "model/activity_marks.h"
#include "model/attribute_names.h"
#include "model/equip_upgrade_data.h"
#include "model/vip_tables.h"
#include "protocol/equipment.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/shortage.h"
#include "ui/activity_mark.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/hour_glass.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"

namespace velmoran {
namespace {

constexpr float kWidth = Enhance::kPanelSize.width;
constexpr float kTop = Enhance::kPanelSize.height;
constexpr Point kPiece{kWidth / 2, kTop - 72};
constexpr float kFirstAttribute = kTop - 150;
constexpr float kAttributeStep = 33;
constexpr float kLockRow = 150;
constexpr float kCoolDownRow = 112;
constexpr float kCostRow = 76;
constexpr int32_t kLockPrice = 2;
constexpr float kGrowTo = 1.7f;
constexpr Seconds kGrowTime = 2;
constexpr int kEffectZ = 1000;

std::string_view resultFile(workshop::EnhanceResult result) {
    using enum workshop::EnhanceResult;
    switch (result) {
        case SuccessX3: return Resource::RES_EQUIP_ENHANCE_SUCCEEDX3;
        case SuccessX2: return Resource::RES_EQUIP_ENHANCE_SUCCEEDX2;
        case Success: return Resource::RES_EQUIP_ENHANCE_SUCCEED;
        case Failure: return Resource::RES_EQUIP_ENHANCE_FAILED;
        default: return {};
    }
}

int32_t ownerLevel(const Enhance& window) {
    return window.selectedUnit().level;
}

}  // namespace

void AttributeRow::setVisible(bool visible) const {
    for (Node* part : {static_cast<Node*>(name.get()), static_cast<Node*>(beforeValue.get()), sign.get(),
                       static_cast<Node*>(afterValue.get()), line.get()}) {
        part->setVisible(visible);
    }
}

AttributeRow createAttribute(QWidget& panel, float y) {
    const float width = panel.w();
    AttributeRow row;
    row.name = panel.add<QLabel>("强化等级", plain(20, COLOR_YELLOWY)).at(width * 0.12f, y, ANCHOR_LEFTCENTER);
    row.beforeValue = panel.add<QLabel>("", plain(20)).at(width * 0.5f, y, ANCHOR_RIGHTCENTER);
    row.sign = panel.add<QImage>(Resource::RES_EQUIP_SIGN).at(width * 0.6f, y);
    row.afterValue = panel.add<QLabel>("", heading(24, COLOR_YELLOW).outlined()).at(width * 0.7f, y, ANCHOR_LEFTCENTER);
    row.line = panel.add<QLine>(width * 0.8f).at(width / 2, y - kAttributeStep / 2);
    return row;
}

// The cool-down counts only while getNextVipInfo still finds an entry for VIP_CLEAN_ENHANCE_CD.
// Both flags are const, so a VIP level gained while the panel is open shows only in the next panel
// built.
EnhancePanel::EnhancePanel(Enhance& window, ItemPtr piece)
    : window_(window),
      piece_(std::move(piece)),
      coolDownApplies_(vipTables().getNextVipInfo(VIP_CLEAN_ENHANCE_CD) != nullptr),
      lockApplies_([] {
          const VIPLevelInfo* rate = vipTables().getNowVipInfo(VIP_ID_EQUIP_UPGRADE_RATE);
          return rate && rate->payCount == -1;
      }()) {
    // createAttribute places its parts by the panel's width, so the size has to be set before
    // build runs.
    setSize(Enhance::kPanelSize);
    build();
    // An enhancement that gets no answer does not reach enhanceReturn, so the animation is stopped
    // here instead.
    whenUnanswered<EQUIPMENT_UpgradeRequest>(*this, [this] { stopAnimation(); });
}

void EnhancePanel::build() {
    add<QImage>(Resource::RES_EQUIP_BACKLIGHT).at(kPiece);
    enhanceIcon_ = add<ItemCell>(*piece_).hidden().at(kPiece);
    enhanceIcon_->setEnableTouch(true);
    enhanceIcon_->onClicked = [this] {
        enhanceIcon_->sel->setVisible(true);
        // The tips may close after the panel has gone, so the callback takes a handle to the cell
        // and tests it instead of reaching through this.
        ItemTips::showTips(*piece_, window_, {NONE_SCENE}, [icon = enhanceIcon_](TipAction) {
            if (icon) icon->sel->setVisible(false);
        });
    };
    for (int row = 0; row < 3; ++row) {
        attributeRows_[static_cast<size_t>(row)] = createAttribute(*this, kFirstAttribute - kAttributeStep * row);
        attributeRows_[static_cast<size_t>(row)].setVisible(false);
    }

    coolDownTitle_ =
        add<QLabel>(strings::enhance_coolDown, plain(20, COLOR_YELLOWY)).at(30, kCoolDownRow, ANCHOR_LEFTCENTER);
    hourGlass_ = add<QHourGlass>(0, HourGlassOptions{.fontSize = 20, .color = COLOR_YELLOW})
                     .at(coolDownTitle_->right() + 8, kCoolDownRow, ANCHOR_LEFTCENTER);
    actMarkCD_ = add<QActivityMark>().at(hourGlass_->right() + 70, kCoolDownRow);
    costText_ = add<QLabel>("强化花费", plain(20, COLOR_YELLOWY)).at(30, kCostRow, ANCHOR_LEFTCENTER);
    cost_ = add<QTongbiLabel>("").at(costText_->right() + 10, kCostRow, ANCHOR_LEFTCENTER);
    actMarkTQ_ = add<QActivityMark>().at(cost_->right() + 90, kCostRow);
    // The widgets are hidden rather than left out, because setEnhanceInfo sets actMarkCD_ whether
    // or not the cool-down applies.
    if (!coolDownApplies_) {
        coolDownTitle_->setVisible(false);
        hourGlass_->setVisible(false);
        actMarkCD_->setVisible(false);
    }

    enhanceBtn = add<QButton>(Resource::RES_EQUIP_ENHANCE_BTN_BIG, "装备强化").at(kWidth - 95, kCostRow + 18);
    enhanceBtn->onClicked = [this] { press(); };
    window_.enhanceBtn = enhanceBtn;
    // Without the lock, lock_ and success_ stay empty, which sendEnhancement and showRate test
    // for.
    if (lockApplies_) buildLock(kLockRow);
    buildVipHint();
}

void EnhancePanel::buildLock(float y) {
    lock_ = add<QCheckBox>(window_.settings.isLock).at(kWidth - 210, y);
    auto& locked = add<QLabel>(strings::enhance_tip3, plain(18)).at(lock_->right() + 6, y, ANCHOR_LEFTCENTER);
    success_ = add<QLabel>("100%", plain(18, COLOR_GREEN)).at(locked.right() + 6, y, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::enhance_tip2, plain(18)).at(locked.right() + 62, y, ANCHOR_LEFTCENTER);
    lock_->onStateChanged = [this](bool on) {
        window_.settings.isLock = on;
        if (on) Dialog::openMessage(strings::enhance_lockSuccessTip);
        showRate();
    };
}

void EnhancePanel::buildVipHint() {
    std::string hint;
    if (const VIPLevelInfo* rate = vipTables().getNextVipInfo(VIP_ID_EQUIP_UPGRADE_RATE)) {
        hint = strings::enhance_vip1Tip(rate->vipLevel) + "100%";
    } else if (const VIPLevelInfo* clean = vipTables().getNextVipInfo(VIP_CLEAN_ENHANCE_CD)) {
        hint = strings::enhance_vip5Tip(clean->vipLevel);
    }
    if (!hint.empty()) add<QLabel>(hint, plain(18, COLOR_ORANGE)).at(kWidth / 2, 22);
}

void EnhancePanel::showRate() {
    if (!success_) return;
    success_->setString(window_.settings.isLock ? "100%" : fmt::format("{}%", equipUpgradeData().prob));
}

void EnhancePanel::refreshEnhanceInfo() {
    const EquipUpgradeData& info = equipUpgradeData();
    // The information is shared, and may be about a piece chosen earlier; its cost and figures
    // must not land on this one.
    if (info.equipId != piece_->id) return;
    setEnhanceInfo();
    showRate();
}

void EnhancePanel::setEnhanceInfo() {
    const EquipUpgradeData& info = equipUpgradeData();
    const std::vector<OperateActivityData>& marks = activityMark();
    if (!marks.empty()) actMarkCD_->setMark(marks[0].icon);
    if (marks.size() >= 2) {
        actMarkTQ_->setMark(marks[1].icon);
        useUpActivityMarks();
    }

    enhanceIcon_->setVisible(true);
    enhanceIcon_->sel->setVisible(false);
    cost_->setTitle(fmt::format("{}: {}", strings::enhance_coins, returnResNum(info.cost)), Glint::None);
    const AttributeRow& levels = attributeRows_[0];
    levels.setVisible(true);
    levels.name->setString(strings::enhance_enchantlvl);
    levels.beforeValue->setString(std::to_string(piece_->level));
    levels.afterValue->setString(std::to_string(piece_->level + 1));
    // The information says how many figures change; the piece has the names and the figures now.
    const size_t shown = std::min<size_t>(info.attrAdd.size() > 1 ? 2 : 1, piece_->attrAdd.size());
    // With three figures in the information and one on the piece, shown is min(2, 1) = 1 and the
    // second attribute row is hidden. With none in the information shown can still be 1: the row
    // then has the present figure and an empty one after it.
    for (size_t index = 0; index < 2; ++index) {
        const AttributeRow& row = attributeRows_[index + 1];
        row.setVisible(index < shown);
        if (index >= shown) continue;
        const AttrValue& now = piece_->attrAdd[index];
        row.name->setString(attrName(now.id));
        row.beforeValue->setString(std::to_string(now.value));
        row.afterValue->setString(index < info.attrAdd.size() ? std::to_string(info.attrAdd[index].value) : "");
    }
    if (coolDownApplies_) showCoolDown(info.cd);

    // Has to come after the rows are filled, since setVisible(true) brings the arrow and the after
    // value back. At the last level there is no next step to show or to price.
    if (workshop::isAtLastLevel(*piece_)) {
        enhanceBtn->setEnabled(false);
        enhanceBtn->setImageButtonGray();
        for (const AttributeRow& row : attributeRows_) {
            row.sign->setVisible(false);
            row.afterValue->setVisible(false);
        }
        cost_->setVisible(false);
        actMarkTQ_->setVisible(false);
        costText_->setVisible(false);
    }
    window_.showRowLevel(*piece_);
}

void EnhancePanel::showCoolDown(int32_t coolDown) {
    // The sign is dropped and the clock gets at least one second: -30 is shown as 30, and 0 as 1.
    hourGlass_->setRestTime(std::max<Seconds>(std::abs(coolDown), 1));
    bool& mustPay = window_.settings.needToClearCD;
    // The rule takes the earlier answer as well as the new time, and the outcome is kept in the
    // window, where press reads it.
    mustPay = workshop::mustPayOff(coolDown, mustPay);
    hourGlass_->time->setTextColor(mustPay ? COLOR_RED : COLOR_YELLOW);
}

bool EnhancePanel::canEnhance() const {
    if (!piece_->canEnhance()) {
        Dialog::openErrorMessage(piece_->quality == 3 ? strings::enhance_cannotEnhanceTip1
                                                      : strings::enhance_cannotEnhanceTip2);
        return false;
    }
    // The piece may reach its owner's level but not pass it: an owner of level 30 may raise a
    // piece from 29 to 30, and at 30 is refused.
    if (ownerLevel(window_) <= piece_->level) {
        Dialog::openErrorMessage("装备强化等级不能超过角色等级。");
        return false;
    }
    return true;
}

void EnhancePanel::press() {
    if (!enhanceBtn->enabled() || !canEnhance()) return;
    if (!coolDownApplies_ || !window_.settings.needToClearCD) return void(sendEnhancement(false, {}));

    const auto rest = static_cast<int64_t>(hourGlass_->restTime());
    const VIPInfo* pay = vipTables().findVipInfoById(VIP_ID_EQUIP_UPGRADE_CD);
    // The time left is read once, at the press, so the price asked, the price charged and the
    // seconds noted with it agree even if the clock runs on behind the dialog. A missing VIP entry
    // counts as a cost of 0.
    const int64_t price = workshop::payOffPrice(rest, pay ? pay->payCost : 0);
    // Run only after sendEnhancement has returned true: with too little copper nothing is sent,
    // and the cool-down stays due.
    const auto cleared = [this] {
        window_.settings.needToClearCD = false;
        hourGlass_->setRestTime(0);
    };
    if (price == 0) {
        if (sendEnhancement(false, {})) cleared();
        return;
    }
    Dialog::openConfirm(strings::enhance_clearCDTip(price), [this, rest, price, cleared, panel = Handle(*this)] {
        // The answer may come after the panel has been replaced, and both cleared and
        // sendEnhancement need it. The balance is tested here because it may have changed since
        // the press.
        if (!panel) return;
        if (player().currency < price) return Dialog::showTianbi();
        const CurrencyUse use = spent(price, currency::kTianbi, "强化装备消除CD", fmt::format("{}秒", rest));
        if (sendEnhancement(true, {use})) cleared();
    });
}

bool EnhancePanel::sendEnhancement(bool payOff, CurrencyUses uses) {
    EnhanceSettings& settings = window_.settings;
    // The lock gives way rather than stopping the enhancement: with a balance of 1 against a price
    // of 2 it is unticked and the request goes on without it. The request reads settings.isLock
    // only afterwards, and so agrees with the uses listed.
    if (settings.isLock) {
        if (player().currency < kLockPrice) {
            settings.isLock = false;
            if (lock_) lock_->setState(false);
        } else {
            uses.push_back(spent(kLockPrice, currency::kTianbi, "强化成功率100%", "固定价格"));
        }
    }
    const int32_t cost = equipUpgradeData().cost;
    if (cost > player().money) {
        Dialog::showTongbi();
        return false;
    }
    if (!animation_) animation_ = add<QArmature>(Resource::RES_EQUIP_ENHANCE_ENHANCING).z(5).at(kPiece);
    animation_->play();
    AudioManager::playEffect(Resource::RES_SOUND_ENHANCEING);
    uses.push_back(spent(cost, currency::kTongqian, "强化装备", "实际价格"));
    sendAndWait(
        EQUIPMENT_UpgradeRequest{.itemId = piece_->id, .payOffCoolDown = payOff, .lockSuccess = settings.isLock},
        std::move(uses));
    Dialog::openWaiting(window_, strings::sys_pleaseWaiting);
    return true;
}

void EnhancePanel::stopAnimation() {
    if (animation_) animation_->removeFromParent();
}

void EnhancePanel::enhanceReturn(int gain) {
    stopAnimation();
    playEnhanceResult(gain);
}

void EnhancePanel::playEnhanceResult(int gain) {
    window_.settings.showEnding = true;
    const workshop::EnhanceResult result = workshop::resultOf(gain);
    const std::string_view file = resultFile(result);
    if (file.empty()) return;
    AudioManager::playEffect(result == workshop::EnhanceResult::Failure ? Resource::RES_SOUND_FAIL
                                                                        : Resource::RES_SOUND_ENHANCE3);
    // Added to the window and not to this panel, so a panel rebuilt in the meantime does not cut
    // the effect short.
    auto& effect = window_.add<QArmature>(file).z(kEffectZ).at(window_.w() / 2, window_.h() / 2);
    if (result != workshop::EnhanceResult::Success) {
        effect.runAction(act::sequence({act::eased(ease::sineOut, act::scaleTo(kGrowTime, kGrowTo)), act::hide()}));
    }
    // Takes the window's settings and not this, since the panel may be gone by then. The exchange
    // clears the flag, so of two effects that overlap only the first to end closes a dialog.
    effect.playAndRemove([settings = &window_.settings] {
        if (std::exchange(settings->showEnding, false)) Dialog::close();
    });
}

}  // namespace velmoran
