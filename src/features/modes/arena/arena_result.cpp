#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"
#include "shell/fight_endings.h"
#include "ui/popups/fly_string.h"
#include "ui/widgets.h"

// What a won challenge of the arena shows on its result: the player's record and the prize.
namespace velmoran {
namespace {

constexpr Color kGold{255, 225, 47};
/// From the middle of one row of the record to the next, and from the top of its panel to the first.
constexpr float kRowStep = 34;
constexpr float kFirstRow = 25;
/// The rows from the rate on begin this far below the reach of a gain that holds still on its way up, so that the
/// copper and reputation that rise stand on none of them; half a row's height, and the steps between the last rows.
constexpr float kBelowGains = 8;
constexpr float kHalfRow = 15;
constexpr float kToPrizes = 36;
constexpr float kToCopper = 40;
constexpr float kToCredit = 38;
constexpr float kBottomMargin = 20;

void showRecord(const ResultPage& page) {
    const auto& stats = player();
    const Point topLeft = page.at + Point{0, 10};
    // The fights and the wins stand above the place where the gains hold still, the rate and the prizes below it.
    const float rate =
        page.panel.toLocal(FlyString::restingPlace()).y - FlyString::restingReach() - kBelowGains - kHalfRow;
    const float bottom = rate - kToPrizes - kToCopper - kToCredit - kBottomMargin;
    auto& inner = page.panel.add<QPanelText>(page.width, topLeft.y - bottom).at(topLeft, ANCHOR_TOPLEFT);
    const float x = 15;
    float y = inner.h() - kFirstRow;
    const auto row = [&](std::string_view label, const std::string& value, float at) {
        inner.add<QLabel>(label, plain(22, COLOR_YELLOW)).at(at, y, ANCHOR_LEFTCENTER);
        inner.add<QLabel>(value, plain(22)).at(at + 70, y, ANCHOR_LEFTCENTER);
    };
    row(strings::battle_result_fights, strings::battle_result_count(stats.arenaWin + stats.arenaLose), x);
    inner.add<QLine>(inner.w() - 20).at(inner.w() / 2, y - kRowStep / 2);
    y -= kRowStep;
    row(strings::battle_result_wins, strings::battle_result_count(stats.arenaWin), x);
    row(strings::battle_result_losses, strings::battle_result_count(stats.arenaLose), inner.w() / 2);
    inner.add<QLine>(inner.w() - 20).at(inner.w() / 2, y - kRowStep / 2);
    y = rate - bottom;
    row(strings::battle_result_rate, std::to_string(stats.arenaWinRate) + "%", x);
    y -= kToPrizes;
    inner.add<QLineTitle>(strings::battle_result_prizes, inner.w() - 20).at(inner.w() / 2, y);
    y -= kToCopper;
    auto& copper = inner.add<QImage>(Resource::RES_MONEYTREE_TONG_MONEY).scale(0.5f).at(x + 20, y);
    QWidget* credit = nullptr;
    if (const auto& prize = page.prize) {
        inner.add<QLabel>(strings::battle_result_copper_amount(prize->prizeMoney), plain(22, kGold))
            .at(x + 50, y, ANCHOR_LEFTCENTER);
        credit = &inner
                      .add<QMoneyLabel>(Resource::RES_SHOP_SHENGWANG,
                                        strings::battle_result_credit_amount(prize->prizeCredit))
                      .at(x + 5, y - kToCredit, ANCHOR_LEFTCENTER);
    }
    showEventMarks(copper, credit);
}

}  // namespace

void addArenaResult(FightEndings& endings) {
    endings.add(BattleResultType::Arena, {.wonPage = showRecord});
}

}  // namespace velmoran
