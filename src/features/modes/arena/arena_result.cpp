#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"
#include "shell/fight_endings.h"
#include "ui/widgets.h"

// What a won challenge of the arena shows on its result: the player's record and the prize.
namespace velmoran {
namespace {

constexpr Color kGold{255, 225, 47};

void showRecord(const ResultPage& page) {
    const auto& stats = player();
    auto& inner = page.panel.add<QPanelText>(page.width, 250.0f).at(page.at + Point{0, 10}, ANCHOR_TOPLEFT);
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
    if (const auto& prize = page.prize) {
        inner.add<QLabel>(strings::battle_result_copper_amount(prize->prizeMoney), plain(22, kGold))
            .at(x + 50, y, ANCHOR_LEFTCENTER);
        credit = &inner
                      .add<QMoneyLabel>(Resource::RES_SHOP_SHENGWANG,
                                        strings::battle_result_credit_amount(prize->prizeCredit))
                      .at(x + 5, y - 38, ANCHOR_LEFTCENTER);
    }
    showEventMarks(copper, credit);
}

}  // namespace

void addArenaResult(FightEndings& endings) {
    endings.add(BattleResultType::Arena, {.wonPage = showRecord});
}

}  // namespace velmoran
