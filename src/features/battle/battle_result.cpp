#include "features/battle/battle_result.h"

#include "content/util.h"
#include "engine/actions.h"
#include "model/activity_marks.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "model/screen_flags.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "shell/widgets/item_grids.h"
#include "ui/activity_mark.h"
#include "ui/popups/fly_string.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

using State = GuideManager::State;
using R = BattleResultType;

constexpr Color kCover{0, 0, 0, 150};
constexpr Size kPanel{510, 390};
constexpr Color kGold{255, 225, 47};
constexpr Color kGain{0, 255, 0};
constexpr float kAmountSize = 35;
constexpr Seconds kBannerStep = 0.15;
constexpr float kDrop = 80;
constexpr Seconds kDropTime = 0.7;
/// Between the words and the panel's right rim.
constexpr float kRightMargin = 40;
// The rows of a stage's rewards, one under the other, and how far they keep from a gain that holds still on its way
// up: the middle of the lower row above the gain's reach, the top of the spoils' heading below it.
constexpr float kRowStep = 40;
constexpr float kAboveGains = 22;
constexpr float kBelowGains = 8;
constexpr float kUnderHeading = 13;
/// The robbery's words end this far above a resting gain's reach, and its copper stands this far below its strip.
constexpr float kOverGains = 6;
constexpr float kUnderStrip = 35;

/// The lose advice, by the player's level.
std::string_view adviceFor(int level) {
    if (level < 1) return {};
    if (level <= 15) return strings::battle_lose1;
    if (level <= 25) return strings::battle_lose2;
    if (level <= 40) return strings::battle_lose3;
    return strings::battle_lose4;
}

/// Shows the first marks of the running events on what they raise, and uses them up when two or more were shown.
void showMarks(QWidget& first, QWidget* second) {
    auto& marks = activityMark();
    if (!marks.empty() && !marks[0].icon.empty()) first.add<QActivityMark>(marks[0].icon).z(5).centered();
    if (marks.size() < 2) return;
    if (second && !marks[1].icon.empty()) second->add<QActivityMark>(marks[1].icon).z(5).centered();
    marks.clear();
}

}  // namespace

SceneId BattleResult::returnScene() {
    const std::optional<FunctionId> function = battleContext().returnFunctionId;
    switch (function.value_or(static_cast<FunctionId>(-1))) {
        case FUNCTION_SHILIAN: return SCENE_ID_STAGE_ELITE;
        case FUNCTION_XIAJIE: return SCENE_ID_STAGE;
        case FUNCTION_DOUSHENDIAN: return SCENE_ID_DOUSHEN;
        case FUNCTION_SKYXUNBAO: return SCENE_ID_SKY_XUNBAO;
        case FUNCTION_HAOYOU:
        case FUNCTION_CHAT:
        case FUNCTION_SEIZETREASURE: return SCENE_ID_HOME;
        default: return SCENE_ID_STAGE_ACTIVITY;
    }
}

BattleResult::BattleResult(Kind kind, std::optional<BATTLE_SendPrizeResponse> prize)
    : QLayer(kCover), kind_(kind), prize_(std::move(prize)), back_(returnScene()) {
    publishAs(inst);
    setEnableTouch(true, true);
    BattleContext& context = battleContext();
    if (kind_ == TYPE_SUCCESS && context.battleResultType == R::SeizeTreasure) {
        context.battleResultType = R::Stage;
        screenFlags().seizeTreasure_battleResult = true;
        guideManager().setState(State::STATE_CHANGE_SCENE);
        guideManager().setNextState(State::STATE_SHOW_SEIZE);
        leaving_ = true;
        switchToSceneById(SCENE_ID_HOME);
        return;
    }
    auto& panel = add<QPanelDialog>(kPanel).get();
    panel_ = panel;
    const QImage probe(kind_ == TYPE_SUCCESS ? Resource::RES_BATTLE_RESULT_WIN_PERSON
                                             : Resource::RES_BATTLE_RESULT_LOSE_PERSON);
    const float figureWidth = probe.w();
    panel.setPos(screenCenter() + Point{figureWidth / 4 + 10, -20});
    if (kind_ == TYPE_SUCCESS) {
        auto& banner = panel.add<QImage>(Resource::RES_BATTLE_RESULT_WIN_BG).z(80).at(0, panel.h(), ANCHOR_LEFTCENTER);
        const Size whole = banner.size();
        banner.setPos((panel.w() - whole.width) / 2, panel.h());
        // It unrolls from its left end, a fifth at a time.
        auto unrolled = std::make_shared<int>(1);
        banner.setTextureRect({{0, 0}, {1 + whole.width / 5, whole.height}});
        banner.runAction(act::repeat(4, act::sequence({act::delay(kBannerStep), act::call([&banner, whole, unrolled] {
                                                           const float width = std::min(
                                                               whole.width,
                                                               1 + whole.width / 5 * static_cast<float>(++*unrolled));
                                                           banner.setTextureRect({{0, 0}, {width, whole.height}});
                                                       })})));
    }
    auto& title = panel
                      .add<QImage>(kind_ == TYPE_SUCCESS ? Resource::RES_BATTLE_RESULT_WIN_TITLE
                                                         : Resource::RES_BATTLE_RESULT_LOSE_TITLE)
                      .z(100)
                      .scale(5)
                      .at(panel.w() / 2, panel.h());
    title.runAction(act::eased(ease::elasticOut, act::scaleTo(0.7, 1)));
    panel.add<QImage>(probe.picture()).z(90).at(-20, -10, ANCHOR_BOTTOMCENTER);
    contentWidth_ = panel.w() - (figureWidth / 2 - 20) - 15 - kRightMargin;
    if (!buildContent()) return;
    auto& button = panel.add<QButtonGreen>(strings::battle_result_ok).z(100).get();
    button.setPos(panel.w() - button.w() / 2 - 10, -button.h() / 2 - 8);
    button.onClicked = [this] { ok(); };
}

bool BattleResult::buildContent() {
    BattleContext& context = battleContext();
    const float left = std::max(panel_->w() - contentWidth_ - kRightMargin, 20.0f);
    const float top = panel_->h() - 70;
    const BattleResultType type = context.battleResultType;
    if (type == R::GuildWarReplay) {
        context.battleResultType = R::Stage;
        panel_->setVisible(false);
        screenFlags().isComeFromBattle = true;
        screenFlags().isClickGuild = true;
        const Handle<BattleResult> self = *this;
        Dialog::openErrorMessage(strings::battle_result_lost_war(context.guildWarLoserName), {.onDone = [self] {
                                     if (self) self->askForGuild();
                                 }});
        return false;
    }
    if (type == R::ChatDuel) {
        context.battleResultType = R::Stage;
        leaving_ = true;
        switchToSceneById(SCENE_ID_HOME);
        return false;
    }
    if (kind_ == TYPE_FAILURE) {
        if (type != R::Adventure) context.battleResultType = R::Stage;
        buildAdvice(left, top);
        return true;
    }
    switch (type) {
        case R::Arena:
            context.battleResultType = R::Stage;
            buildArena(left, top);
            break;
        case R::Robbery:
            context.battleResultType = R::Stage;
            buildRobbery(left);
            break;
        case R::FriendDuel:
            context.battleResultType = R::Stage;
            buildFriendDuel(left, top);
            break;
        default: buildStage(left);
    }
    return true;
}

void BattleResult::askForGuild() {
    // Without a guild any more, the guild's reply would leave the player here; the hub is the way out.
    const auto goHome = [] {
        screenFlags().isComeFromBattle = false;
        screenFlags().isClickGuild = false;
        switchToSceneById(SCENE_ID_HOME);
    };
    if (player().guildId == 0 || !Routes::current().has<route::OwnGuild>()) return goHome();
    open(route::OwnGuild{});
    // In place of the guild's own wait, which would leave the player on an empty screen if no answer came.
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting, goHome);
}

void BattleResult::buildAdvice(float left, float top) {
    const std::string_view advice = adviceFor(player().level);
    if (advice.empty()) return;
    panel_->add<QText>(advice, contentWidth_, plain(30)).at(left, top, ANCHOR_TOPLEFT);
}

void BattleResult::buildArena(float left, float top) {
    const auto& stats = player();
    auto& inner = panel_->add<QPanelText>(contentWidth_, 250.0f).at(left, top + 10, ANCHOR_TOPLEFT);
    const float x = 15;
    float y = inner.h() - 25;
    const auto row = [&](std::string_view label, const std::string& value, float at) {
        inner.add<QLabel>(label, plain(22, COLOR_YELLOW)).at(at, y, ANCHOR_LEFTCENTER);
        inner.add<QLabel>(value, plain(22)).at(at + 70, y, ANCHOR_LEFTCENTER);
    };
    row(strings::battle_result_fights, strings::battle_result_count(stats.arenaWin + stats.arenaLose), x);
    inner.add<QLine>(inner.w() - 20).at(inner.w() / 2, y - 17);
    y -= 34;
    row(strings::battle_result_wins, strings::battle_result_count(stats.arenaWin), x);
    row(strings::battle_result_losses, strings::battle_result_count(stats.arenaLose), inner.w() / 2);
    inner.add<QLine>(inner.w() - 20).at(inner.w() / 2, y - 17);
    y -= 34;
    row(strings::battle_result_rate, std::to_string(stats.arenaWinRate) + "%", x);
    y -= 36;
    inner.add<QLineTitle>(strings::battle_result_prizes, inner.w() - 20).at(inner.w() / 2, y);
    y -= 40;
    auto& copper = inner.add<QImage>(Resource::RES_MONEYTREE_TONG_MONEY).scale(0.5f).at(x + 20, y);
    QWidget* credit = nullptr;
    if (prize_) {
        inner.add<QLabel>(strings::battle_result_copper_amount(prize_->prizeMoney), plain(22, kGold))
            .at(x + 50, y, ANCHOR_LEFTCENTER);
        credit = &inner
                      .add<QMoneyLabel>(Resource::RES_SHOP_SHENGWANG,
                                        strings::battle_result_credit_amount(prize_->prizeCredit))
                      .at(x + 5, y - 38, ANCHOR_LEFTCENTER);
    }
    showMarks(copper, credit);
}

void BattleResult::buildRobbery(float left) {
    const std::optional<RobberyPrize>& loot = battleContext().robbery;
    const float resting = panel_->toLocal(FlyString::restingPlace()).y;
    const float reach = FlyString::restingReach();
    const std::string line = loot && !loot->lootmsg.empty() ? loot->lootmsg : " ";
    auto& said =
        panel_->add<QText>(line, contentWidth_, plain(22)).at(left, resting + reach + kOverGains, ANCHOR_BOTTOMLEFT);
    panel_->add<QLabel>(strings::battle_result_robbed, plain(26, COLOR_YELLOW))
        .at(left, said.top() + kUnderHeading, ANCHOR_BOTTOMLEFT);
    auto& strip = panel_->add<QImage>(Resource::RES_GUILD_DONATE_TITLE_BG)
                      .at(left + contentWidth_ / 2, resting - reach - kBelowGains, ANCHOR_TOPCENTER);
    strip.add<QLabel>(strings::battle_result_robbery_gain, plain(22, COLOR_YELLOW)).centered();
    const float y = strip.y() - strip.h() / 2 - kUnderStrip;
    panel_->add<QImage>(Resource::RES_TIP_TONGBI).scale(0.7f).at(left + 20, y);
    if (loot) {
        panel_->add<QLabel>(strings::battle_result_copper_amount(loot->prizeMoney), plain(24, kGold))
            .at(left + 40, y, ANCHOR_LEFTCENTER);
    }
}

void BattleResult::buildFriendDuel(float left, float top) {
    panel_
        ->add<QLabel>(strings::battle_result_beaten(battleContext().friendPKEnemyName),
                      plain(30).aligned(Align::Center))
        .at(left + contentWidth_ / 2, top - 80);
}

void BattleResult::buildStage(float left) {
    const float resting = panel_->toLocal(FlyString::restingPlace()).y;
    const float reach = FlyString::restingReach();
    float y = resting + reach + kAboveGains + kRowStep;
    auto& exp = panel_->add<QMoneyLabel>(Resource::RES_TASK_BONUS_NEWEXP, strings::battle_result_exp)
                    .at(left, y, ANCHOR_LEFTCENTER);
    if (prize_) {
        panel_->add<QLabel>(" +" + std::to_string(prize_->prizeExp), plain(kAmountSize, kGold))
            .at(left + 130, y, ANCHOR_LEFTCENTER);
    }
    panel_->add<QLine>(contentWidth_).at(left + contentWidth_ / 2, y - kRowStep / 2);
    y -= kRowStep;
    auto& copper = panel_->add<QImage>(Resource::RES_TIP_TONGBI).scale(0.7f).at(left + 20, y);
    panel_->add<QLabel>(strings::battle_result_copper).at(left + 40, y, ANCHOR_LEFTCENTER);
    if (prize_) {
        panel_->add<QLabel>(" +" + std::to_string(prize_->prizeMoney), plain(kAmountSize, kGold))
            .at(left + 130, y, ANCHOR_LEFTCENTER);
    }
    panel_->add<QLine>(contentWidth_).at(left + contentWidth_ / 2, y - kRowStep / 2);
    showMarks(exp, &copper);
    y = resting - reach - kBelowGains;
    const float headingBottom =
        panel_->add<QImage>(Resource::RES_BATTLE_RESULT_ZHANLIPIN).at(left, y, ANCHOR_TOPLEFT).bottom();
    if (!prize_ || !prize_->prizeitems) return;
    const std::vector<Prize> spoils{Prize(*prize_->prizeitems)};
    auto& grid = panel_->add<PrizeGrid>(spoils, static_cast<int>(spoils.size()))
                     .at(left, headingBottom - kUnderHeading, ANCHOR_TOPLEFT);
    grid.pagenum->setVisible(false);
    // The cells fall in from above the grid.
    grid.pageview->setClippingEnabled(false);
    for (const Handle<QBagCell>& cell : grid.cells()) {
        cell->setVisible(false);
        cell->runAction(act::sequence({act::moveBy(kDropTime, {0, kDrop}), act::show(),
                                       act::eased(ease::elasticOut, act::moveBy(kDropTime, {0, -kDrop}))}));
    }
}

void BattleResult::onEnter() {
    QLayer::onEnter();
    if (std::exchange(entered_, true)) return;
    const bool won = kind_ == TYPE_SUCCESS;
    AudioManager::playBgMusic(won ? Resource::RES_MUSIC_BG_WIN : Resource::RES_MUSIC_BG_LOSE, false);
    // A result that goes straight home leaves its gains unsaid.
    if (won && !leaving_) queueRewards();
    gc();
}

void BattleResult::onCleanup() {
    gc();
}

void BattleResult::queueRewards() {
    if (!prize_) return;
    using namespace Resource;
    const auto fly = [](std::string message, std::string icon) {
        Dialog::showFlyString({.message = std::move(message), .color = kGain, .icon = std::move(icon)});
    };
    if (prize_->prizeExp > 0) fly(strings::battle_result_get_exp(prize_->prizeExp), RES_TIP_JINGYAN);
    if (prize_->prizeMoney > 0) fly(strings::battle_result_get_money(prize_->prizeMoney), RES_TIP_TONGBI);
    if (prize_->prizeSee > 0) fly(strings::battle_result_get_see(prize_->prizeSee), "");
    if (prize_->prizeCredit > 0) fly(strings::battle_result_get_credit(prize_->prizeCredit), RES_TIP_TIANBI);
    if (const auto& item = prize_->prizeitems) {
        Dialog::showFlyString({.message = strings::battle_result_item(item->name),
                               .color = Util::getQualityColor(item->quality),
                               .icon = getItemResName(item->iconId),
                               .count = item->count,
                               .quality = item->quality,
                               .fast = true});
    }
}

void BattleResult::ok() {
    // Nothing more can be pressed while the scene changes.
    auto& cover = pushUI(make<QLayer>(Color{0, 0, 0, 0}));
    cover.setEnableTouch(true, true);
    BattleContext& context = battleContext();
    const SceneId back = back_;
    if (context.battleResultType == R::Adventure) return switchToSceneById(SCENE_ID_HOME);
    if (kind_ == TYPE_FAILURE) return switchToSceneById(back);
    GuideManager& guides = guideManager();
    guides.setState(State::STATE_CHANGE_SCENE);
    const bool guide = guides.hasGuide();
    const bool popups = notifyCenter().hasNotify();
    guides.setNextState(popups  ? State::STATE_NOTIFICATION
                        : guide ? State::STATE_SHOW_GUIDE
                                : State::STATE_SHOW_AUTO_TASK);
    switchToSceneById(guide && !popups ? SCENE_ID_HOME : back);
}

}  // namespace velmoran
