#include "features/story/stage_window/elite_ectype.h"

#include <fmt/format.h>

#include "features/story/chapter_map/stage_ui.h"
#include "features/story/stage_window/enemy_names.h"
#include "features/story/stage_window/stamina_cost.h"
#include "features/story/story_data.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "protocol/battle.h"
#include "shell/fights.h"
#include "shell/hub_functions.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/bag/bag_grid.h"
#include "ui/dialog.h"
#include "ui/line.h"
#include "ui/popups/confirm.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kStaminaPerFight = 5;
/// The analytics report numbers a reset by its price, one for every five premium.
constexpr int kResetPriceStep = 5;
constexpr size_t kDropsAcross = 7;
/// Fifteen pages of drops, as many as have their dots under the grid; the drops past them are not shown.
constexpr size_t kMostDrops = kDropsAcross * 15;
constexpr float kSeparatorGap = 25;
constexpr Seconds kResetPatience = 30;
constexpr auto kBagFull = "您的背包已满，继续讨伐将无法获得物品，是否继续？";

Size sizeOnScreen() {
    return {sw() * 0.65f, sh() * 0.8f};
}

}  // namespace

EliteEctype::EliteEctype(const StageItems& stage)
    : QDialog(strings::funben_elite_message, sizeOnScreen()), passed_(stage.isPass) {
    publishAs(inst);
    const BATTLE_OpenEliteInstUIResponse& data = stageReplies().elite;
    auto& button = add<QButtonGreen>(strings::fuben_elite_fight).at(inner(ANCHOR_BOTTOMCENTER), ANCHOR_BOTTOMCENTER);
    button.setOnTouchEffect(Resource::RES_SOUND_GOTO_BATTLE);
    button.onClicked = [this] { fight(); };
    fight_ = button;
    if (passed_) {
        auto& price = add<QLabel>(fmt::format("花费：{}", data.state), plain(18, COLOR_YELLOW))
                          .at(button.right() + 50, button.centerY(), ANCHOR_LEFTCENTER);
        add<QImage>(Resource::RES_TIANBI).at(price.left() - 4, price.centerY(), ANCHOR_RIGHTCENTER);
    }
    const float room = contentHeight() - button.h() - 8;
    auto& lower = add<QPanelT1>(contentWidth(), room / 2)
                      .at(inner(ANCHOR_BOTTOMLEFT) + Point{0, button.h() + 8}, ANCHOR_BOTTOMLEFT);
    auto& upper = add<QPanelT1>(contentWidth(), room / 2).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    buildDrops(lower);
    buildUpperPanel(upper, stage);
    whenUnanswered<BATTLE_ResetEliteStageRequest>(*this, [this] { unlock(); });
}

void EliteEctype::buildUpperPanel(QWidget& panel, const StageItems& stage) {
    const BATTLE_OpenEliteInstUIResponse& data = stageReplies().elite;
    const float line = panel.h() - 22;
    panel.add<QLabel>(stage.itemTitle, heading(24).shadowed()).at(15, line, ANCHOR_LEFTCENTER);
    panel.add<QLabel>(strings::fuben_elite_recommand + fmt::format("{}-{}", data.levelMin, data.levelMax), plain(22))
        .at(panel.w() / 2, line);
    addStaminaCost(panel, line);
    auto& tip = panel.add<QLabel>(data.tip, plain(22).wrapped(panel.w() - 120, Align::Center))
                    .at(panel.w() / 2, line - 22, ANCHOR_TOPCENTER);
    // Two lines, 25 and 50 under the description's top.
    const float firstLine = tip.top() - kSeparatorGap;
    const float secondLine = firstLine - kSeparatorGap;
    panel.add<QLine>(panel.contentWidth()).at(panel.w() / 2, firstLine);
    panel.add<QLine>(panel.contentWidth()).at(panel.w() / 2, secondLine);
    const float enemiesY = std::max(20.0f, secondLine / 2);
    auto& enemies =
        panel.add<QLabel>(strings::fuben_elite_enemy, heading(24).shadowed()).at(15, enemiesY, ANCHOR_LEFTCENTER);
    addEnemyNames(panel, data.enemys, enemies.right() + 20, enemiesY, plain(20));
}

void EliteEctype::buildDrops(QWidget& lower) {
    auto& panel = lower.add<QPanelText>(lower.contentWidth(), lower.contentHeight()).centered();
    auto& band = panel.add<QPanel>(Resource::RES_GUILD_DONATE_TITLE_BG, panel.contentWidth(), 30)
                     .at(panel.inner(ANCHOR_TOPCENTER), ANCHOR_TOPCENTER);
    band.add<QLabel>(strings::fuben_elite_tip, heading(20, COLOR_YELLOW).outlined()).centered();
    const std::vector<ItemRecord>& told = stageReplies().elite.items;
    std::vector<ItemRecord> drops(told.begin(), told.begin() + std::ptrdiff_t(std::min(told.size(), kMostDrops)));
    // Without drops there is no grid: a grid of no columns has no page to lay out.
    if (drops.empty()) return;
    for (ItemRecord& drop : drops) drop.count = 0;  // a possible drop, of no set amount
    // One row; more drops than fit go on further pages of the grid.
    QBagGrid& grid = panel.add<QBagGrid>(int(std::min(kDropsAcross, drops.size())), 1, int(drops.size())).get();
    // The cells, not the page dots under them, stand in the middle of the room under the band.
    const float middle = (band.bottom() + panel.inner(ANCHOR_BOTTOMCENTER).y) / 2;
    Placing(grid).at(panel.w() / 2, middle + grid.pageview->h() / 2, ANCHOR_TOPCENTER);
    for (size_t index = 0; index < drops.size(); ++index) grid.getCell(int(index) + 1)->setIcon(drops[index].iconId);
    grid.onSelected = [this, drops = std::move(drops), chosen = Handle<QBagCell>()](QBagCell& cell, int index) mutable {
        if (chosen) chosen->sel->setVisible(false);
        chosen = cell;
        cell.sel->setVisible(true);
        ItemTips::showTips(drops[size_t(index) - 1], *this, {NONE_SCENE}, [](TipAction) {});
    };
}

void EliteEctype::fight() {
    if (resetting_) return;
    if (player().physicalPower < kStaminaPerFight) {
        popClose();
        return buyPowerRequest();
    }
    if (!player().isBagFull()) return proceed();
    Confirm& warning = Dialog::openConfirm(
        kBagFull, [this] { proceed(); }, [] { open(route::RoleInfo{}); });
    warning.ok_button->setTitle("继  续");
    warning.cancel_button->setTitle("整  理");
}

void EliteEctype::proceed() {
    const int32_t state = stageReplies().elite.state;
    if (!passed_ || state == 0) return startEliteFight();
    if (state == BATTLE_OpenEliteInstUIResponse::kNoFightLeft) {
        Dialog::openErrorMessage(strings::fuben_elite_reset_error);
        return popClose();
    }
    if (state < 0) return;  // a state below -1 names neither a price nor the end of the day's fights
    if (state > player().currency) {
        Dialog::openErrorMessage(strings::fuben_elite_reset_error2);
        return popClose();
    }
    // One reset at a time, so that a second tap pays no second price: the button waits for the answer, a refusal or
    // the end of patience.
    resetting_ = true;
    runCallFunc([this] { unlock(); }, kResetPatience);
    send(BATTLE_ResetEliteStageRequest{stageReplies().elite.globalStageId},
         {spent(state, currency::kTianbi, "重置精英副本", fmt::format("第{}次", state / kResetPriceStep))});
}

void EliteEctype::unlock() {
    resetting_ = false;
}

void EliteEctype::refresh(int32_t state) {
    stageReplies().elite.state = state;
    startEliteFight();
}

void EliteEctype::startEliteFight() {
    if (const StageUI* map = StageUI::inst.get()) stageMapMemory().shiliannowstageid = map->nowstageid();
    const PackedProgress fight = stageReplies().elite.globalStageId;
    startFight(BattleContext::forStage(StageType::TYPE_ELITE, fight, FUNCTION_SHILIAN), BATTLE_EliteRequest{{fight}});
    if (inst) inst->popClose();
}

}  // namespace velmoran
