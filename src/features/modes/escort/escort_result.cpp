#include "content/resource.h"
#include "content/strings.h"
#include "shell/fight_endings.h"
#include "ui/popups/fly_string.h"
#include "ui/widgets.h"

// What a won robbery shows on its result: whose cargo it was and what it brought.
namespace velmoran {
namespace {

constexpr Color kGold{255, 225, 47};
/// The words end this far above a resting gain's reach, so that the loot that rises stands on none of them, and the
/// strip begins this far below it; the heading stands this far over the words, the copper this far below the strip.
constexpr float kOverGains = 6;
constexpr float kBelowGains = 8;
constexpr float kUnderHeading = 13;
constexpr float kUnderStrip = 35;

void showLoot(const ResultPage& page) {
    const std::optional<RobberyPrize>& loot = page.fight.robbery;
    QWidget& panel = page.panel;
    const float left = page.at.x;
    const float resting = panel.toLocal(FlyString::restingPlace()).y;
    const float reach = FlyString::restingReach();
    const std::string line = loot && !loot->lootmsg.empty() ? loot->lootmsg : " ";
    auto& said =
        panel.add<QText>(line, page.width, plain(22)).at(left, resting + reach + kOverGains, ANCHOR_BOTTOMLEFT);
    panel.add<QLabel>(strings::battle_result_robbed, plain(26, COLOR_YELLOW))
        .at(left, said.top() + kUnderHeading, ANCHOR_BOTTOMLEFT);
    auto& strip = panel.add<QImage>(Resource::RES_GUILD_DONATE_TITLE_BG)
                      .at(left + page.width / 2, resting - reach - kBelowGains, ANCHOR_TOPCENTER);
    strip.add<QLabel>(strings::battle_result_robbery_gain, plain(22, COLOR_YELLOW)).centered();
    const float y = strip.y() - strip.h() / 2 - kUnderStrip;
    panel.add<QImage>(Resource::RES_TIP_TONGBI).scale(0.7f).at(left + 20, y);
    if (loot) {
        panel.add<QLabel>(strings::battle_result_copper_amount(loot->prizeMoney), plain(24, kGold))
            .at(left + 40, y, ANCHOR_LEFTCENTER);
    }
}

}  // namespace

void addEscortResult(FightEndings& endings) {
    endings.add(BattleResultType::Robbery, {.wonPage = showLoot});
}

}  // namespace velmoran
