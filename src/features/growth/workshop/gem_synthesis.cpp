/*
 * Lists the gems that can be made from gems one level lower, and makes them. The constructor asks
 * for the list; the answer comes through inst to gemItemRefresh, which fits the row widgets to the
 * data and picks the row to show. showRow draws that row on the right side and sets the count to
 * the most that its gems allow, which step then changes. A press checks the row's state, lets the
 * gems fly and sends the request once the animation is over. listIndex_ counts from 1, and row()
 * is null unless it names a row of data.
 */
#include "features/growth/workshop/gem_synthesis.h"

#include <fmt/format.h>

#include "content/amount.h"
#include "content/res_names.h"
#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/inlay_panel.h"
#include "features/growth/workshop/workshop_rules.h"
#include "model/attribute_names.h"
#include "model/growth_tables.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "ui/activity_cell.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr Size kRowSize{300, 74};
constexpr float kRadius = 150;
constexpr Seconds kFlight = 0.5;
constexpr float kAnimationSpeed = 0.7f;
constexpr int32_t kPlaceholderIcon = 250;
constexpr float kArrowScale = 0.4f;

// Two levels share a quality: 1 and 2 give 2, 3 and 4 give 3.
int qualityOf(int level) {
    return (level + 1) / 2 + 1;
}

std::string nameOf(GemKind kind, int level) {
    return strings::gemLvAndNameTitle(level, gemName(kind));
}

/// A material or result count that reads 0 as well: a slot without its gem says so.
void setShownCount(QActivityCell& cell, int count) {
    cell.setCount(count);
    cell.num->setVisible(true);
}

/// A row of the list: the gem that it makes, its name and what can be done.
class SynthesisRow : public QListItemYellow {
public:
    SynthesisRow() : QListItemYellow(kRowSize.width, kRowSize.height) {
        icon = add<QActivityCell>(getItemResName(kPlaceholderIcon), 0).scale(0.85f).at(44, kRowSize.height / 2);
        levelup = icon->add<QImage>(Resource::RES_LEVELUP_SIGN).hidden().z(5).at(0, icon->h(), ANCHOR_TOPLEFT);
        name = add<QLabel>("", plain(20)).at(90, kRowSize.height / 2 + 13, ANCHOR_LEFTCENTER);
        state = add<QLabel>("", plain(18, COLOR_YELLOW)).at(90, kRowSize.height / 2 - 14, ANCHOR_LEFTCENTER);
    }

    void show(const GemstoneSyntheticData& row) {
        icon->setIcon(getItemResName(row.gemNextIconId));
        name->setString(nameOf(row.gemKind, row.gemLevel));
        name->setTextColor(Util::getQualityColor(qualityOf(row.gemLevel)));
        const bool ready = row.gemState == SynthesisState::Ready;
        state->setString(ready ? "可合成" : (row.gemState == SynthesisState::PageLocked ? "需解锁" : ""));
        levelup->setVisible(ready);
    }

    Handle<QActivityCell> icon;
    Handle<Node> levelup;
    Handle<QLabel> name;
    Handle<QLabel> state;
};

}  // namespace

QMVGemSynthesize::QMVGemSynthesize(std::optional<GemKind> kind, std::optional<int> level)
    : QWindow(strings::enhance_gemSynthesize) {
    setEnableTouch(true, true);
    // A kind without a level, or a level without a kind, counts as no wish. The level is that of
    // the gem at hand, not of the one to make; gemItemRefresh looks one higher.
    if (kind && level) focusIndex_ = std::pair{*kind, *level};
    // Syntheses made here may have changed the gems that the inlay panel lists, so its bag is
    // drawn anew. popClose comes last, as the steps before it still use the window.
    backButton->onClicked = [this] {
        if (Enhance::inst) {
            if (InlayPanel* panel = Enhance::inst->panelOf<InlayPanel>()) panel->updateGemGag();
        }
        if (onClosed) onClosed();
        popClose();
    };
    gemList = add<QList>(kRowSize.width, contentHeight()).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    gemList->setMargin(2);
    gemList->onSelected = [this](int index) {
        listIndex_ = index;
        gemComposeRefresh(index);
    };
    gemItems();
    buildRight();
    send(GEM_OpenSyntheticGemstonesRequest{});
}

void QMVGemSynthesize::onEnter() {
    QWindow::onEnter();
    inst = *this;
}

void QMVGemSynthesize::onExit() {
    QWindow::onExit();
    // Another window of this kind may have entered before this one leaves, and its handle must
    // stay.
    if (inst.get() == this) inst = {};
}

void QMVGemSynthesize::gemItems() {
    gemList->clear();
    for (int row = 0; row < kRows; ++row) gemList->add<SynthesisRow>();
}

void QMVGemSynthesize::buildRight() {
    const float width = contentWidth() - kRowSize.width - 10;
    right_ = add<QWidget>(Size{width, contentHeight()}).at(inner(ANCHOR_TOPRIGHT), ANCHOR_TOPRIGHT);
    right_->add<QPanel>(Resource::RES_EQUIP_ENHANCE_BG, width, contentHeight()).z(-2).centered();
    const Point centre{width / 2, contentHeight() - 230};
    for (int slot = 1; slot <= kMaterials; ++slot) {
        // From the left end over the top to the right end.
        const Point place = centre + workshop::materialPlace(kMaterials + 1 - slot, kMaterials, kRadius);
        // The light sits halfway to the centre and is turned along that line. For a slot straight
        // above, towards is (0, -150), atan2 gives -90 degrees, and the changed sign makes the
        // rotation 90.
        const Point towards = centre - place;
        auto& light = right_->add<QImage>(Resource::RES_EQUIP_LIGHT).z(-1).at(place + towards * 0.5f);
        light.setRotation(-std::atan2(towards.y, towards.x) * 180 / 3.14159265f);
        right_->add<QImage>(Resource::RES_EQUIP_COMB_BOX).at(place);
        auto& cell = right_->add<QActivityCell>(getItemResName(kPlaceholderIcon), 0).at(place);
        cell.setEnableTouch(true);
        cell.onClicked = [this, slot] {
            clickMark(slot);
            // The row is looked up at the click, so the tips follow the list. The materials are
            // one level below the gem that the row makes.
            if (const GemstoneSyntheticData* shown = row())
                showGem(shown->gemKind, shown->gemLevel - 1, shown->gemIconId);
        };
        materials_[static_cast<size_t>(slot - 1)] = {cell, light};
    }
    right_->add<QImage>(Resource::RES_EQUIP_COMB_BOX_MID).at(centre);
    resultIcon_ = right_->add<QActivityCell>(getItemResName(kPlaceholderIcon), 0).at(centre);
    resultIcon_->setEnableTouch(true);
    resultIcon_->onClicked = [this] {
        clickMark(-1);
        if (const GemstoneSyntheticData* shown = row()) showGem(shown->gemKind, shown->gemLevel, shown->gemNextIconId);
    };

    const float costRow = 120;
    auto& prefix =
        right_->add<QLabel>("合成花费:", plain(20, COLOR_YELLOW)).at(width / 2 - 90, costRow, ANCHOR_LEFTCENTER);
    tongbi_ = right_->add<QTongbiLabel>(strings::shop_tongBi(returnResNum(200000)))
                  .at(prefix.right() + 10, costRow, ANCHOR_LEFTCENTER);
    buildChooser(costRow - 44);
    gemComposeBtn = right_->add<QButtonGreen>("合成按钮").at(width / 2 - 90, 30);
    gemComposeBtn->onClicked = [this] { press(); };
    gemComposeBtnAll = right_->add<QButtonGreen>("一键合成").at(width / 2 + 90, 30);
    gemComposeBtnAll->onClicked = [] { sendAndWait(GEM_TotalSyntheticGemstonesRequest{}); };
}

void QMVGemSynthesize::buildChooser(float y) {
    const float middle = right_->w() / 2;
    subBtn = right_->add<QButton>(Resource::RES_LOGIN_REGIST_ARROW).scale(kArrowScale).at(middle - 90, y);
    subBtn->pushup->setFlippedX(true);
    subBtn->onClicked = [this] { step(-1); };
    rockTime_ = right_->add<QLabel>("0/0", plain(22)).at(middle, y);
    addBtn = right_->add<QButton>(Resource::RES_LOGIN_REGIST_ARROW).scale(kArrowScale).at(middle + 90, y);
    addBtn->onClicked = [this] { step(1); };
}

const GemstoneSyntheticData* QMVGemSynthesize::row() const {
    // With listIndex_ at 0 the subtraction gives -1, which becomes the largest size_t and fails
    // the bound test, so one comparison covers both ends.
    const auto index = static_cast<size_t>(listIndex_ - 1);
    return index < gemItemData_.size() ? &gemItemData_[index] : nullptr;
}

int QMVGemSynthesize::most() const {
    const GemstoneSyntheticData* shown = row();
    // Whole syntheses only: gems left over from the division do not count, and without a row the
    // answer is 0.
    return shown ? shown->gemCount / workshop::kGemsPerSynthesis : 0;
}

void QMVGemSynthesize::gemItemRefresh(const std::vector<GemstoneSyntheticData>& rows) {
    // A list longer than every gem at every level is no sound server's, and would be a row widget an entry.
    gemItemData_.assign(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(std::ssize(rows), kMostRows));
    const int count = static_cast<int>(gemItemData_.size());
    while (gemList->count() < count) gemList->add<SynthesisRow>();
    // Rows past the last would leave the list a blank stretch to scroll through.
    while (gemList->count() > count) gemList->remove(gemList->count());
    std::optional<int> focus;
    for (int index = 1; index <= gemList->count(); ++index) {
        auto* widget = gemList->get<SynthesisRow>(index);
        const GemstoneSyntheticData& data = gemItemData_[static_cast<size_t>(index - 1)];
        widget->show(data);
        // For an asked gem of level 3 this finds the row that makes level 4; the first match wins.
        if (!focus && focusIndex_ && data.gemKind == focusIndex_->first && data.gemLevel == focusIndex_->second + 1) {
            focus = index;
        }
    }
    // Once the asked gem has been found, a later list without it does not jump to row 1: the row
    // shown stays and is only drawn anew. Until then, or when none was asked for, a list that is
    // not empty goes to row 1.
    if (focus) {
        focusFound_ = true;
    } else if (count > 0 && !focusFound_) {
        focus = 1;
    }
    if (focus) {
        gemList->setFocusIndex(*focus);
        gemList->scrollTo(*focus);
    } else if (row()) {
        // The row shown takes the new list's figures, so that a synthesis never asks for more than the list holds.
        showRow(listIndex_);
    }
}

// Asking the price belongs to choosing a row, not to drawing it: when gemItemRefresh redraws the
// row shown, it calls showRow directly and does not ask again. The answer opens a confirmation
// that calls GemComposeRequest3 with Unlock.
void QMVGemSynthesize::gemComposeRefresh(int index) {
    showRow(index);
    const GemstoneSyntheticData* shown = row();
    if (shown && shown->gemState == SynthesisState::PageLocked) GemComposeRequest3(GEM_UnlockNewRequest::AskPrice);
}

void QMVGemSynthesize::showRow(int index) {
    listIndex_ = index;
    const GemstoneSyntheticData* shown = row();
    if (!shown) return;
    resultIcon_->setIcon(getItemResName(shown->gemNextIconId));
    for (int slot = 1; slot <= kMaterials; ++slot) {
        QActivityCell& cell = *materials_[static_cast<size_t>(slot - 1)].cell;
        cell.setIcon(getItemResName(shown->gemIconId));
        // With 2 gems, slots 1 and 2 keep their colour and any after them are grey.
        cell.icon->setGrey(slot > shown->gemCount);
    }
    const bool ready = shown->gemState == SynthesisState::Ready;
    ready ? gemComposeBtn->setImageButtonNormal() : gemComposeBtn->setImageButtonGray();
    // front() needs a list that is not empty, which the test of shown has settled. The first row
    // alone decides how the button for all looks.
    const bool firstReady = gemItemData_.front().gemState == SynthesisState::Ready;
    firstReady ? gemComposeBtnAll->setImageButtonNormal() : gemComposeBtnAll->setImageButtonGray();
    // Drawing a row starts again from the largest count. showCount and showArrows both read it, so
    // it is set before them.
    gemComposeCount_ = most();
    showCount();
    showArrows();
}

void QMVGemSynthesize::showCount() {
    const GemstoneSyntheticData* shown = row();
    if (!shown) return;
    const int rest = most() - gemComposeCount_;
    for (int slot = 1; slot <= kMaterials; ++slot) {
        setShownCount(*materials_[static_cast<size_t>(slot - 1)].cell,
                      workshop::slotCount(slot, shown->gemCount, rest));
    }
    setShownCount(*resultIcon_, gemComposeCount_);
    resultIcon_->icon->setGrey(gemComposeCount_ < 1);
    rockTime_->setString(fmt::format("{}/{}", gemComposeCount_, most()));
    // Beyond the price list, the server's own figure.
    const int64_t cost =
        workshop::synthesisCost(shown->gemLevel, gemComposeCount_).value_or(int64_t{shown->gemCost} * gemComposeCount_);
    // The fallback multiplies in 64 bits: 2,000,000 for each of 2,000 syntheses is 4,000,000,000,
    // more than an int32_t holds.
    tongbi_->setTitle(strings::shop_tongBi(returnResNum(cost)), Glint::None);
}

void QMVGemSynthesize::showArrows() {
    const int top = most();
    // With a most of 5, a count of 1 greys the left arrow, 5 the right and 3 neither. With a most
    // of 0 or 1 there is nothing to choose, and both are grey.
    const bool bothGrey = (gemComposeCount_ == 0 && top == 0) || (gemComposeCount_ == 1 && top == 1);
    const bool leftGrey = bothGrey || gemComposeCount_ == 1;
    const bool rightGrey = bothGrey || (gemComposeCount_ != 1 && gemComposeCount_ == top);
    subBtn->pushup->setGrey(leftGrey);
    addBtn->pushup->setGrey(rightGrey);
}

void QMVGemSynthesize::step(int by) {
    const int top = most();
    if (gemComposeCount_ == 0 && top == 0) return;
    // From 5 of 5 a step up stays at 5, and from 1 a step down stays at 1. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    gemComposeCount_ = std::clamp(gemComposeCount_ + by, 1, std::max(top, 1));
    showArrows();
    showCount();
}

// At most one cell is marked; -1 matches no slot and stands for the result.
void QMVGemSynthesize::clickMark(int slot) {
    for (int other = 1; other <= kMaterials; ++other) {
        materials_[static_cast<size_t>(other - 1)].cell->sel->setVisible(other == slot);
    }
    resultIcon_->sel->setVisible(slot == -1);
}

void QMVGemSynthesize::showGem(GemKind kind, int level, int32_t iconId) {
    const GemstoneDataItem* gem = growthTables().gemstoneData.getGemItemByGemKindLv(kind, level);
    if (!gem) {
        // A gem that the table lacks is named, without a bonus.
        const ItemRecord stone{.name = nameOf(kind, level),
                               .type = ITEM_TYPE_STONE,
                               .quality = static_cast<int8_t>(qualityOf(level)),
                               .iconId = iconId};
        return ItemTips::showTips(stone, *this, {NONE_SCENE});
    }
    ItemTips::showTips(GemCard{kind, level, gem->gemAttr, qualityOf(level), iconId}, *this, {NONE_SCENE});
}

void QMVGemSynthesize::press() {
    const GemstoneSyntheticData* shown = row();
    // gemComposeAni reads *row() without a test of its own and relies on this one.
    if (!shown) return;
    if (shown->gemState == SynthesisState::PageLocked) return Dialog::openErrorMessage("需要先解锁该宝石页");
    if (shown->gemState == SynthesisState::TooFewGems) return Dialog::openErrorMessage("宝石数量不足");
    if (shown->gemState == SynthesisState::Ready) gemComposeAni();
}

void QMVGemSynthesize::gemComposeAni() {
    // The shield lasts as long as the animation, so a second press meanwhile sends no second
    // request.
    if (shield_) return;
    // The row and count pressed are made, though the list stays open to taps while the gems fly: another row chosen
    // meanwhile would have its gems spent, locked or too few, without a press of its own.
    const GemstoneSyntheticData chosen = *row();
    const GEM_SyntheticGemstonesRequest request{
        .count = gemComposeCount_, .gemId = chosen.gemId, .gemNextId = chosen.gemNextId};
    auto& shield = right_->add<QWidget>(right_->size()).z(50).at(0, 0, ANCHOR_BOTTOMLEFT);
    // Takes the touches of the right side, so the count cannot be changed under the flying gems.
    shield.setEnableTouch(true, true);
    shield_ = shield;
    for (const Slot& slot : materials_) {
        // They stay on the result until the armature ends, and go with the shield.
        shield.add<QImage>(getItemResName(chosen.gemIconId))
            .at(slot.cell->pos())
            .runAction(act::moveTo(kFlight, resultIcon_->pos()));
    }
    AudioManager::playEffect(Resource::RES_SOUND_FATE_LIANHUA);
    auto& arm = shield.add<QArmature>(Resource::RES_EQUIP_COMPOUND).z(5).at(resultIcon_->pos());
    arm.setSpeedScale(kAnimationSpeed);
    arm.onMovementEvent = [this, request](MovementEvent event) {
        // An event other than the start ends the flight: the shield goes, which lets the button
        // work again, and the request leaves as it was fixed at the press.
        if (event == MovementEvent::Start) return;
        if (shield_) shield_->removeFromParent();
        sendAndWait(request);
    };
    arm.play();
}

void QMVGemSynthesize::GemComposeRequest3(GEM_UnlockNewRequest::Step step) {
    // Both the question of the price and the unlocking go by the row selected at the call; without
    // one nothing is sent.
    const GemstoneSyntheticData* shown = row();
    if (!shown) return;
    sendAndWait(GEM_UnlockNewRequest{.step = step, .gemKind = shown->gemKind, .gemLevel = shown->gemLevel});
}

}  // namespace velmoran
