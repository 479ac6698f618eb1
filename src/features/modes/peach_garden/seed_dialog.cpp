/*
 * Shows a seed's grade among five cards and lets the player redraw it, raise it straight to the
 * best, or plant it. The constructor builds the cards, then the lower panel, then the hint,
 * because each step uses handles that the earlier ones fill. Both refreshes check the planting
 * limit and the player's currency, send a request and wait; the answer comes back through
 * applyRefresh, which lights the new grade and sets the texts again. The field and companion named
 * in each request come from the shared peachGarden() state, not from the dialog.
 */
#include "features/modes/peach_garden/seed_dialog.h"

#include <algorithm>

#include "content/amount.h"
#include "features/modes/peach_garden/pantao.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/gives_way.h"
#include "ui/hand_tip.h"
#include "ui/layer.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kDialog{730, 460};
constexpr Size kCard{130, 256};
constexpr float kCardGap = 8;
constexpr float kLowerHeight = 124;
constexpr Color kVeil{0, 0, 0, 120};
/// The least gap between the close button and the way back to the hub.
constexpr float kClearance = 16;

/// A grade's picture, name and colour for each kind of tree.
struct Grade {
    // The pictures are references, so the Resource entries must live as long as the static table
    // that holds this row.
    const TableText& peachPicture;
    std::string_view peachName;
    const TableText& moneyPicture;
    std::string_view moneyName;
    Color color;
};

// The table is built on the first call and then shared by every dialog. Its row order is the grade
// order, lowest first.
const std::array<Grade, kSeedGrades>& grades() {
    static const std::array<Grade, kSeedGrades> table{{
        {Resource::RES_PANTAO_PLANT_CANPIN,
         strings::pantao_taoshu,
         Resource::RES_PANTAO_PLANT_CANPIN2,
         strings::pantao_tongshu,
         {241, 240, 240}},
        {Resource::RES_PANTAO_PLANT_FANPIN,
         strings::pantao_pantao,
         Resource::RES_PANTAO_PLANT_FANPIN2,
         strings::pantao_yinshu,
         {103, 230, 83}},
        {Resource::RES_PANTAO_PLANT_LIANGPIN,
         strings::pantao_shoutao,
         Resource::RES_PANTAO_PLANT_LIANGPIN2,
         strings::pantao_jinshu,
         {88, 157, 227}},
        {Resource::RES_PANTAO_PLANT_ZHENPIN,
         strings::pantao_xiantao,
         Resource::RES_PANTAO_PLANT_ZHENPIN2,
         strings::pantao_jinshu2,
         {180, 38, 255}},
        {Resource::RES_PANTAO_PLANT_JIPIN,
         strings::pantao_taowang,
         Resource::RES_PANTAO_PLANT_JIPIN2,
         strings::pantao_tianshu,
         {252, 151, 11}},
    }};
    return table;
}

// Grades count from 1 and rows from 0: grade 3 reads row 2, while grade 7 is held to 5 and reads
// row 4.
const Grade& gradeOf(int grade) {
    // A grade beyond the five that a peer might send reads as the nearest one.
    return grades()[size_t(std::clamp(grade, 1, kSeedGrades) - 1)];
}

}  // namespace

PanTaoPlant::PanTaoPlant(PlantType type, int grade, std::vector<int32_t> yields)
    : QDialog(type == PlantType::PeachTree ? strings::pantao_zhongPan : strings::pantao_zhongZhao, kDialog),
      type_(type),
      // A grade or a list of yields out of their range is read as the nearest grade, and a missing yield as 0.
      qualitySeed_(std::clamp(grade, 1, kSeedGrades)),
      values_(std::move(yields)) {
    // The handler of a refresh's answer and the guide's anchor find the open dialog through this
    // handle.
    publishAs(inst);
    // As tall as a window: the garden's title and way back give way to it.
    add<StandsOverScreen>();
    // This must come before buildCards, which indexes the list for every grade. A list of three
    // gets two zeros, and one of seven loses its last two.
    values_.resize(kSeedGrades);
    buildCards();
    buildLowerPanel();
    addBestHint();
    // Until this call no card is framed and the two texts of the lower panel are empty.
    light(qualitySeed_);
    refurbishCost();
}

std::string_view PanTaoPlant::unit() const {
    return type_ == PlantType::PeachTree ? strings::getitem_exp : strings::enhance_coins;
}

void PanTaoPlant::buildCards() {
    const std::string_view unit = this->unit();
    const Point corner = inner(ANCHOR_TOPLEFT);
    // The row is centred: five cards of 130 and four gaps of 8 take 682, so a content 700 wide
    // would leave 9 on each side.
    const float left = corner.x + (contentWidth() - kSeedGrades * kCard.width - (kSeedGrades - 1) * kCardGap) / 2;
    for (int grade = 1; grade <= kSeedGrades; ++grade) {
        const Grade& row = gradeOf(grade);
        auto& card =
            add<QWidget>(kCard).at(left + float(grade - 1) * (kCard.width + kCardGap), corner.y, ANCHOR_TOPLEFT);
        card.add<QImage>(Resource::RES_PANTAO_PLANT_ZHONGDITU(grade)).centered();
        const bool peach = type_ == PlantType::PeachTree;
        card.add<QImage>(peach ? row.peachPicture : row.moneyPicture).at(card.w() / 2, card.h() * 0.64f);
        card.add<QLabel>(peach ? row.peachName : row.moneyName, heading(24, row.color).outlined())
            .at(card.w() / 2, card.h() * 0.3f);
        card.add<QLabel>(format("获得%s%s", returnResNum(values_[size_t(grade - 1)]), unit), plain(16, row.color))
            .at(card.w() / 2, card.h() * 0.18f);
        Card& shown = cards_[size_t(grade - 1)];
        // The veil lies at z 5 over the picture and texts of the card, and the frame at z 6 over
        // the veil, so a frame is never dimmed.
        shown.veil = card.add<QLayer>(kVeil, card.size()).z(5).at({}, ANCHOR_BOTTOMLEFT);
        auto& frame =
            card.add<QPanel>(Resource::RES_PANTAO_PLANT_ZHONGDITUSMALL, kCard.width, kCard.height).z(6).centered();
        frame.setVisible(false);
        shown.frame = frame;
        // The last card is the best grade, and addBestHint lays its glowing hand over it.
        if (grade == kSeedGrades) guideNode_ = card;
    }
}

void PanTaoPlant::buildLowerPanel() {
    const Point corner = inner(ANCHOR_BOTTOMLEFT);
    auto& panel = add<QPanelText>(Size{contentWidth(), kLowerHeight}).at(corner, ANCHOR_BOTTOMLEFT);
    // This label and the next start empty; wordColors gives them text and colour for the lit
    // grade.
    typeTree_ = panel.add<QLabel>("", heading(26).outlined()).at(panel.w() / 2, panel.h() - 22);
    huode_ = panel.add<QLabel>("", plain(20).shadowed()).at(panel.w() / 2, panel.h() - 50);
    panel.add<QImage>(Resource::RES_PANTAO_PLANT_XIAN).at(panel.w() / 2, panel.h() - 66);

    auto& plant = panel.add<QButtonGreen>(strings::pantao_plant).at(panel.w() * 0.22f, 38);
    plant.onClicked = [this] { plantTree(); };
    plantBtn = plant;
    // The button sits 6 higher than the planting one, which leaves room for the price under it.
    auto& refreshButton = panel.add<QButtonGreen>(strings::pantao_shuXin).at(panel.w() * 0.78f, 44);
    refreshButton.onClicked = [this] { refresh(); };
    shuXinBtn = refreshButton;
    shuXinCost_ = panel.add<QLabel>("", plain(16, COLOR_YELLOW).shadowed()).at(panel.w() * 0.78f, 13);
}

void PanTaoPlant::addBestHint() {
    // A seed drawn at the best grade has nothing to gain, so the refresh is greyed and no hint is
    // made, which leaves guideArrow empty.
    if (qualitySeed_ == kSeedGrades) {
        shuXinBtn->setEnabled(false);
    } else {
        auto& hint = HandTip::over(*guideNode_, HandTip::Look::Glow);
        hint.onClicked = [this] { refreshToBest(); };
        guideArrow = hint;
    }
    // The offer stays only for a player whom no higher VIP level would give it.
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_FARM_SEED_REFRESH_DIRECTLY);
    // A player at level 3 whose next level with more of this privilege is 5 loses the hint, as 3 <
    // 5. With no such level the comparison is against 0, and the hint stays.
    if (player().getAttribute(ATTR_VIPLEVEL) < (next ? next->vipLevel : 0) && guideArrow) {
        guideArrow->removeFromParent();
    }
}

// Exactly one card ends up framed and unveiled as long as the grade is 1 to 5; any other number
// would veil them all.
void PanTaoPlant::light(int grade) {
    for (int card = 1; card <= kSeedGrades; ++card) {
        cards_[size_t(card - 1)].frame->setVisible(card == grade);
        cards_[size_t(card - 1)].veil->setVisible(card != grade);
    }
    wordColors(grade);
}

// gradeOf would bear a grade out of range, but the index into values_ would not. Callers pass
// qualitySeed_, which is clamped wherever it is set.
void PanTaoPlant::wordColors(int grade) {
    const Grade& row = gradeOf(grade);
    typeTree_->setString(type_ == PlantType::PeachTree ? row.peachName : row.moneyName);
    typeTree_->setTextColor(row.color);
    huode_->setString(strings::pantao_huoDe(std::to_string(values_[size_t(grade - 1)]), unit()));
    huode_->setTextColor(row.color);
}

// The price label and the check before sending both ask here, so they follow the same rule.
int32_t PanTaoPlant::refreshPrice() const {
    // Of the refresh's counters a peach tree reads the pay count and a money tree the free count, as its price.
    const VIPInfo counters = vipTables().countersOf(VIP_ID_FARM_SEED_REFRESH);
    return type_ == PlantType::PeachTree ? counters.payCount : counters.freeCount;
}

void PanTaoPlant::refurbishCost() {
    shuXinCost_->setString(format("花费：%d天币", refreshPrice()));
}

// True means that the player has already been told, so callers just return. A missing garden, a
// canGrowMoneyTree() other than 1, or a leftnum above 0 each let the action go on.
bool PanTaoPlant::plantsUsedUp() const {
    const Pantao* farm = Pantao::inst.get();
    if (!farm || farm->canGrowMoneyTree() != 1 || peachGarden().leftnum > 0) return false;
    Dialog::openErrorMessage("今日种植次数已经用完啦！");
    return true;
}

void PanTaoPlant::refresh() {
    // A greyed button at the best grade answers with advice to plant. Greyed below the best, it
    // falls to the next check and stays silent.
    if (!shuXinBtn->enabled() && qualitySeed_ == kSeedGrades) {
        return Dialog::openErrorMessage("品质已经最高，快种树吧!");
    }
    // A refresh to the best greys the button for good, even where the server answered it with less.
    if (!shuXinBtn->enabled() || plantsUsedUp()) return;
    // Holding exactly the price is enough: with a price of 20, a player with 20 passes and one
    // with 19 gets the shortage dialog.
    const int32_t price = refreshPrice();
    if (player().currency < price) return Dialog::showTianbi();
    const PeachGardenState& garden = peachGarden();
    // The spending travels with the request and is reported by takeRefresh when the answer
    // arrives; the player's currency is not lowered here.
    sendAndWait(FINCA_RefreshQualityRequest{.companionId = garden.playerId, .toBest = false, .fieldId = garden.fieldId},
                {spent(price, currency::kTianbi, "蟠桃园刷新")});
}

void PanTaoPlant::refreshToBest() {
    if (plantsUsedUp()) return;
    const int32_t price = vipTables().countersOf(VIP_ID_FARM_SEED_REFRESH_DIRECTLY).payCost;
    if (player().currency < price) return Dialog::showTianbi();
    // The callback uses this dialog long after the click, hence whileAlive around it. The price is
    // captured, so the sum confirmed and the sum reported are the same.
    Dialog::openConfirm(
        format("确定花费%d天币刷满品质吗？？", price), whileAlive([this, price] {
            if (guideArrow) guideArrow->removeFromParent();
            // Set before the request goes, because applyRefresh picks its branch by it. Nothing
            // sets it back, so every later answer greys the refresh button.
            isRefreshFull_ = true;
            const PeachGardenState& garden = peachGarden();
            sendAndWait(
                FINCA_RefreshQualityRequest{.companionId = garden.playerId, .toBest = true, .fieldId = garden.fieldId},
                {spent(price, currency::kTianbi, "蟠桃园刷满", "固定价格")});
            AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
        }));
}

void PanTaoPlant::applyRefresh(const FINCA_RefreshQualityResponse& reply) {
    // The server counts grades from 0: its 2 is grade 3 here, and its 4 is the best, 5. Anything
    // beyond is held to the range.
    qualitySeed_ = std::clamp(reply.grade + 1, 1, kSeedGrades);
    // Only the yield of the new grade is replaced, and it must be in place before light(), which
    // prints it.
    values_[size_t(qualitySeed_ - 1)] = reply.yield;
    light(qualitySeed_);
    // A refresh to the best shows no message here; its sound was played when the request went out.
    if (isRefreshFull_) {
        shuXinBtn->setEnabled(false);
    } else if (reply.rose == 1) {
        Dialog::showFlyString("刷新成功！品质提升一级！", COLOR_GREEN);
        // One step up has reached the top, so neither the paid redraw nor the offer of the best
        // grade has anything left to give.
        if (qualitySeed_ == kSeedGrades) {
            shuXinBtn->setEnabled(false);
            if (guideArrow) guideArrow->removeFromParent();
        }
        AudioManager::playEffect(Resource::RES_SOUND_REFRESH);
    } else {
        // Any value of rose other than 1 is told as a drop of one grade.
        Dialog::showFlyString("刷新失败！品质降低一级！", Color{255, 0, 0});
        AudioManager::playEffect(Resource::RES_SOUND_BEAUTY_COLLECT);
    }
    refurbishCost();
}

void PanTaoPlant::plantTree() {
    if (plantsUsedUp()) return;
    const PeachGardenState& garden = peachGarden();
    // The dialog closes without waiting for the answer. takePlanting needs nothing from it: it
    // either asks for the garden again or reports the failure.
    sendAndWait(FINCA_PlantRequest{.fieldId = garden.fieldId, .companionId = garden.playerId});
    popClose();
}

void PanTaoPlant::onEnter() {
    QDialog::onEnter();
    // The bounds are measured on entering, not in the constructor, since they are world positions
    // of the dialog's own button and of the garden's.
    keepClearOfTheWayBack();
    gc();
}

void PanTaoPlant::keepClearOfTheWayBack() {
    const Pantao* garden = Pantao::inst.get();
    if (!garden || !garden->backToSky || !backButton) return;
    // The seed dialog is the garden's widest: on a narrow screen its close button would touch the way back, caption
    // and all, so the dialog steps left until a gap parts them.
    const QButton& way = *garden->backToSky;
    Rect reach = way.worldBounds();
    if (way.title) {
        const Rect caption = way.title->worldBounds();
        // The button and its caption are joined into the smallest rectangle that holds both, so
        // the dialog clears whichever reaches further left.
        reach = Rect::between({std::min(reach.left(), caption.left()), std::min(reach.bottom(), caption.bottom())},
                              {std::max(reach.right(), caption.right()), std::max(reach.top(), caption.top())});
    }
    const Rect close = backButton->worldBounds();
    // With the close button ending at 700 and the way back starting at 705, the overlap is 700 +
    // 16 - 705 = 11, and the dialog moves left by 11. From 716 on it stays.
    const float overlap = close.right() + kClearance - reach.left();
    // The height is tested too: a close button whose top is more than the clearance below the way
    // back cannot touch it, so the dialog keeps its place.
    if (overlap > 0 && close.top() >= reach.bottom() - kClearance) setPos(pos() - Point{overlap, 0});
}

void PanTaoPlant::onExit() {
    QDialog::onExit();
    // The hint may already have gone, by the VIP check or by a refresh, so the handle is tested
    // first.
    if (guideArrow) guideArrow->removeFromParent();
}

void PanTaoPlant::onCleanup() {
    QDialog::onCleanup();
    gc();
}

}  // namespace velmoran
