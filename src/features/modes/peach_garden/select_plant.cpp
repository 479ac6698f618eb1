/*
 * Offers two trees for one empty field and starts the way that each leads down. The field and the
 * chosen kind are written to the shared peachGarden() state, where the seed dialog later reads
 * them. A peach tree goes on to the companion picker, while a money tree needs no companion and
 * asks the server for a seed at once; that answer opens the seed dialog.
 */
#include "features/modes/peach_garden/select_plant.h"

#include "features/modes/peach_garden/companion_picker.h"
#include "features/modes/peach_garden/farm_field.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "ui/gives_way.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kDialog{600, 400};
constexpr float kGap = 16;

}  // namespace

PanTaoSelectPlant::PanTaoSelectPlant(int8_t fieldId) : QDialog(strings::pantao_select, kDialog), fieldId_(fieldId) {
    publishAs(inst);
    // As tall as a window: the garden's title and way back give way to it.
    add<StandsOverScreen>();
    // The seed dialog is not given the field: its refresh and planting requests take it from here.
    peachGarden().fieldId = fieldId;
    // Both panels share the content less one gap: a content of 580 gives 282 each, with the second
    // starting 298 from the left. addChoice works out the same width itself, so the two sums must
    // stay alike.
    const float half = (contentWidth() - kGap) / 2;
    const float left = inner(ANCHOR_BOTTOMLEFT).x;

    QPanelT1& peach = addChoice(left, Resource::RES_PANTAO_SELECT_PLANT_PRE, "种植获得武将经验", "蟠桃树");
    auto& plantPeach = peach.add<QButtonGreen>("种一棵").at(peach.w() / 2, 40);
    plantPeach.onClicked = [this] { choosePeach(); };
    // The guide points at this button, through the anchor that waits for the dialog to reach its
    // full scale.
    expTree = plantPeach;

    QPanelT1& money =
        addChoice(left + half + kGap, Resource::RES_PANTAO_SELECT_PLANT_ZHAOCAI, "种植获得铜钱", "招财树");
    const VIPInfo counters = vipTables().countersOf(VIP_ID_FARM_PLANT_CION_TIME);
    auto& plantMoney = money.add<QButtonGreen>(counters.freeCount > 0 ? "种一棵" : "买一棵").at(money.w() / 2, 40);
    plantMoney.onClicked = [this] { chooseMoney(); };
    moneyTree = plantMoney;
    // Free plantings come first, then bought ones with their price. With freeCount 0 and payCount
    // 2 the button says buy and the label names payCost; with both at 0 the label says that none
    // are left.
    const std::string count = counters.freeCount > 0  ? strings::pantao_freePlant(counters.freeCount)
                              : counters.payCount > 0 ? format("购买花费%d天币", counters.payCost)
                                                      : std::string(strings::pantao_sparePlantOver);
    money.add<QLabel>(count, plain(18, COLOR_YELLOW).shadowed()).at(money.w() / 2, 82);
}

QPanelT1& PanTaoSelectPlant::addChoice(float left, std::string_view picture, std::string_view caption,
                                       std::string_view name) {
    const float width = (contentWidth() - kGap) / 2;
    auto& panel = add<QPanelT1>(width, contentHeight()).at(left, inner(ANCHOR_BOTTOMLEFT).y, ANCHOR_BOTTOMLEFT);
    panel.add<QImage>(picture).at(panel.w() / 2, panel.h() * 0.62f);
    panel.add<QLabel>(caption, plain(20).shadowed()).at(panel.w() / 2, panel.h() - 22);
    panel.add<QLabel>(name, heading(26, COLOR_GOLD).outlined()).at(panel.w() / 2, 108);
    return panel;
}

void PanTaoSelectPlant::choosePeach() {
    // The harvest of a peach tree goes to a companion, so without one the choice is refused and
    // this dialog stays open.
    if (player().getPetNum() == 0) return Dialog::openErrorMessage(strings::pantao_text2);
    peachGarden().type = PeachGardenState::PlantType::PeachTree;
    PanTaoExpTree::open(fieldId_);
    popClose();
}

void PanTaoSelectPlant::chooseMoney() {
    PeachGardenState& garden = peachGarden();
    garden.type = PeachGardenState::PlantType::MoneyTree;
    // The seed dialog sends playerId with each request, so a companion left from an earlier peach
    // tree must be cleared here.
    garden.playerId = kNoCompanion;
    popClose();
    sendAndWait(FINCA_GetSeedQualityRequest{.companionId = kNoCompanion, .fieldId = fieldId_});
}

void PanTaoSelectPlant::onEnter() {
    QDialog::onEnter();
    gc();
}

void PanTaoSelectPlant::onCleanup() {
    QDialog::onCleanup();
    gc();
}

}  // namespace velmoran
