/*
 * Builds the closing screen of a fight, almost wholly in its constructor: it takes the finished
 * fight from the shell, fixes the scene to go back to, lays out the panel and lets the fight's
 * ending replace the win, the page or the winner's part of it. Entering the screen then starts the
 * music and, for a win that stays here, queues the gains that fly up. leaving_ ties the two
 * together: it is settled during construction and read on entering. The OK button chooses the next
 * scene and, after a win, tells the guide manager what to do there.
 */
#include "features/battle/battle_result.h"

#include "content/util.h"
#include "engine/actions.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "shell/widgets/item_grids.h"
#include "ui/popups/fly_string.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

using State = GuideManager::State;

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

/// The lose advice, by the player's level.
std::string_view adviceFor(int level) {
    // The empty view for a level below 1 makes buildAdvice add no text. The upper bounds are
    // inclusive: level 15 still gets the first advice, level 16 the second.
    if (level < 1) return {};
    if (level <= 15) return strings::battle_lose1;
    if (level <= 25) return strings::battle_lose2;
    if (level <= 40) return strings::battle_lose3;
    return strings::battle_lose4;
}

}  // namespace

SceneId BattleResult::returnScene(const BattleContext& fight) {
    const std::optional<FunctionId> function = fight.returnFunctionId;
    // A missing function is switched on as -1, so that one default covers both it and a function
    // without a case of its own.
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

// back_ is computed from fight_, so fight_ must stay declared before back_ in the class: members
// are initialised in the order of their declaration, not in the order of this list.
BattleResult::BattleResult(Kind kind, std::optional<BATTLE_SendPrizeResponse> prize)
    : QLayer(kCover),
      kind_(kind),
      prize_(std::move(prize)),
      fight_(shell().endings.take()),
      back_(returnScene(fight_.context)) {
    publishAs(inst);
    setEnableTouch(true, true);
    // An ending may replace a win outright. No panel is built then, and leaving_ is set before the
    // call so that it already holds while the ending runs.
    if (kind_ == TYPE_SUCCESS && fight_.ending.insteadOfWin) {
        leaving_ = true;
        fight_.ending.insteadOfWin();
        return;
    }
    auto& panel = add<QPanelDialog>(kPanel).get();
    panel_ = panel;
    // Loaded ahead of the panel because the figure's width decides where the panel stands and how
    // wide its content may be; the same picture is put on the panel further down.
    const QImage probe(kind_ == TYPE_SUCCESS ? Resource::RES_BATTLE_RESULT_WIN_PERSON
                                             : Resource::RES_BATTLE_RESULT_LOSE_PERSON);
    const float figureWidth = probe.w();
    // Right of the middle, so that the figure at its lower left corner stands clear of the screen's edge.
    panel.setPos(screenCenter() + Point{figureWidth / 4 + 10, 0});
    if (kind_ == TYPE_SUCCESS) {
        auto& banner = panel.add<QImage>(Resource::RES_BATTLE_RESULT_WIN_BG).z(80).at(0, panel.h(), ANCHOR_LEFTCENTER);
        // The size is read before the banner is cropped, as the later steps need the full width.
        // With its left end as the anchor, the banner grows to the right only.
        const Size whole = banner.size();
        banner.setPos((panel.w() - whole.width) / 2, panel.h());
        // It unrolls from its left end, a fifth at a time.
        auto unrolled = std::make_shared<int>(1);
        banner.setTextureRect({{0, 0}, {1 + whole.width / 5, whole.height}});
        // The four repeats raise the counter from 2 to 5: a banner 500 wide shows 101 at first,
        // then 201, 301, 401 and 500, where the minimum cuts off the extra 1. The counter is
        // shared because it has to outlive the constructor.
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
    // The figure is centred at x -20, so half its width less 20 covers the panel. With a figure
    // 300 wide and a panel 510 wide, 130 are covered and 325 remain for the content. buildContent
    // reads this value, so it must be set first.
    contentWidth_ = panel.w() - (figureWidth / 2 - 20) - 15 - kRightMargin;
    if (!buildContent()) return;
    auto& button = panel.add<QButtonGreen>(strings::battle_result_ok).z(100).get();
    button.setPos(panel.w() - button.w() / 2 - 10, -button.h() / 2 - 8);
    button.onClicked = [this] { ok(); };
}

bool BattleResult::buildContent() {
    // The content begins where the figure's cover and its gap of 15 end, at 145 for a figure 300
    // wide, and never nearer than 20 to the left rim, however narrow the figure is.
    const ResultPage page{.screen = *this,
                          .panel = *panel_,
                          .at = {std::max(panel_->w() - contentWidth_ - kRightMargin, 20.0f), panel_->h() - 70},
                          .width = contentWidth_,
                          .prize = prize_,
                          .fight = fight_.context};
    // Asked before the outcome is looked at, so this ending replaces the page of a loss as well as
    // that of a win.
    if (fight_.ending.insteadOfPage) {
        fight_.ending.insteadOfPage(page);
        // An ending that has gone on to another scene leaves its gains unsaid.
        leaving_ = !isUp<route::Battle>();
        return false;
    }
    // A loss shows the advice even if the ending has a wonPage; the stage rewards are for a win
    // whose ending brings no page.
    if (kind_ == TYPE_FAILURE) {
        buildAdvice(page);
    } else if (fight_.ending.wonPage) {
        fight_.ending.wonPage(page);
    } else {
        buildStage(page);
    }
    return true;
}

void BattleResult::buildAdvice(const ResultPage& page) {
    const std::string_view advice = adviceFor(player().level);
    if (advice.empty()) return;
    page.panel.add<QText>(advice, page.width, plain(30)).at(page.at, ANCHOR_TOPLEFT);
}

void BattleResult::buildStage(const ResultPage& page) {
    QWidget& panel = page.panel;
    const float left = page.at.x;
    const float width = page.width;
    const float resting = panel.toLocal(FlyString::restingPlace()).y;
    const float reach = FlyString::restingReach();
    // Heights grow upwards from the point where the gains rest. With a resting height of 200 and a
    // reach of 15, the experience row lies at 277, the copper row at 237 and the top of the
    // spoils' heading at 177.
    float y = resting + reach + kAboveGains + kRowStep;
    auto& exp = panel.add<QMoneyLabel>(Resource::RES_TASK_BONUS_NEWEXP, strings::battle_result_exp)
                    .at(left, y, ANCHOR_LEFTCENTER);
    // Without a prize the rows keep their names and lines, and just the amounts are left out.
    if (prize_) {
        panel.add<QLabel>(" +" + std::to_string(prize_->prizeExp), plain(kAmountSize, kGold))
            .at(left + 130, y, ANCHOR_LEFTCENTER);
    }
    panel.add<QLine>(width).at(left + width / 2, y - kRowStep / 2);
    y -= kRowStep;
    auto& copper = panel.add<QImage>(Resource::RES_TIP_TONGBI).scale(0.7f).at(left + 20, y);
    panel.add<QLabel>(strings::battle_result_copper).at(left + 40, y, ANCHOR_LEFTCENTER);
    if (prize_) {
        panel.add<QLabel>(" +" + std::to_string(prize_->prizeMoney), plain(kAmountSize, kGold))
            .at(left + 130, y, ANCHOR_LEFTCENTER);
    }
    panel.add<QLine>(width).at(left + width / 2, y - kRowStep / 2);
    showEventMarks(exp, &copper);
    y = resting - reach - kBelowGains;
    const float headingBottom =
        panel.add<QImage>(Resource::RES_BATTLE_RESULT_ZHANLIPIN).at(left, y, ANCHOR_TOPLEFT).bottom();
    // The heading is already up at this point, so a win without an item shows it with nothing
    // below.
    if (!prize_ || !prize_->prizeitems) return;
    const std::vector<Prize> spoils{Prize(*prize_->prizeitems)};
    auto& grid = panel.add<PrizeGrid>(spoils, static_cast<int>(spoils.size()))
                     .at(left, headingBottom - kUnderHeading, ANCHOR_TOPLEFT);
    grid.pagenum->setVisible(false);
    // The cells fall in from above the grid.
    grid.pageview->setClippingEnabled(false);
    // Each cell climbs by kDrop while hidden, appears up there and springs down by the same
    // distance, so it comes to rest where the grid laid it, 1.4 seconds after it started.
    for (const Handle<QBagCell>& cell : grid.cells()) {
        cell->setVisible(false);
        cell->runAction(act::sequence({act::moveBy(kDropTime, {0, kDrop}), act::show(),
                                       act::eased(ease::elasticOut, act::moveBy(kDropTime, {0, -kDrop}))}));
    }
}

void BattleResult::onEnter() {
    QLayer::onEnter();
    // A screen can be entered more than once; without this the music would start over and the same
    // gains would be queued again.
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
    // Amounts of zero or less are passed over. The order of these calls is the order in which the
    // gains are handed to the fly strings, the item last and in the colour of its quality.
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
    const SceneId back = back_;
    // A scene named by the ending outranks both the outcome and back_, and leaves the guide
    // manager's states alone, as does a loss.
    if (fight_.ending.leadsTo) return switchToSceneById(*fight_.ending.leadsTo);
    if (kind_ == TYPE_FAILURE) return switchToSceneById(back);
    GuideManager& guides = guideManager();
    guides.setState(State::STATE_CHANGE_SCENE);
    const bool guide = guides.hasGuide();
    const bool popups = notifyCenter().hasNotify();
    // Notifications come before a guide, and a guide before the automatic task. A guide with no
    // notification waiting starts from the home scene; if both wait, the player returns to back_
    // and the notification is next.
    guides.setNextState(popups  ? State::STATE_NOTIFICATION
                        : guide ? State::STATE_SHOW_GUIDE
                                : State::STATE_SHOW_AUTO_TASK);
    switchToSceneById(guide && !popups ? SCENE_ID_HOME : back);
}

}  // namespace velmoran
