/*
 * Shows the player's balances as labels that keep themselves up to date. purseOf turns a currency
 * into its icon, amount and text; PurseLabel compares each new amount with the last one to pick a
 * flash; CurrencyBar sets such labels out on plates and passes a refresh on to each.
 */
#include "shell/widgets/currency_bar.h"

#include "content/amount.h"
#include "content/strings.h"
#include "model/player.h"
#include "model/signals.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr Size kPlate{132, 42};
constexpr float kNameWidth = 60;
constexpr float kPadding = 8;
constexpr float kGap = 6;

struct Purse {
    std::string_view icon;
    int64_t amount;
    std::string named;
};

Purse purseOf(Currency currency) {
    const auto purse = [](std::string_view icon, int64_t amount, const auto& pattern) {
        return Purse{icon, amount, pattern(returnResNum(amount))};
    };
    const Player& own = player();
    switch (currency) {
        case Currency::Tianbi: return purse(Resource::RES_TIANBI, own.currency, strings::shop_tianBi);
        case Currency::Tongbi: return purse(Resource::RES_TONGBI, own.money, strings::shop_tongBi);
        case Currency::Suipian: return purse(Resource::RES_SEGMENT, own.centsFragment, strings::FateBag_centsFragment);
        case Currency::Jinghua:
            return purse(Resource::RES_ESSENCE, own.specialCentsCount, strings::FateBag_specialCentsCount);
        case Currency::Shouhun: break;
    }
    // Beast souls leave the switch by break and end here, which gives the function a return on
    // every path.
    return purse(Resource::RES_SHOUHUN, own.deityBeastResCount, strings::shop_shouHun);
}

std::string textOf(const Purse& purse, bool named) {
    return named ? purse.named : returnResNum(purse.amount);
}

}  // namespace

// amount_ starts at the present balance, so the first refresh compares against what the label
// already shows.
PurseLabel::PurseLabel(Currency currency, bool named, std::string_view icon)
    : QMoneyLabel(icon.empty() ? purseOf(currency).icon : icon, textOf(purseOf(currency), named)),
      currency_(currency),
      named_(named),
      amount_(purseOf(currency).amount) {
    listen(signals().gains, [this] { refreshResource(); });
    listen(signals().loggedIn, [this] { refreshResource(); });
}

void PurseLabel::refreshResource() {
    const Purse purse = purseOf(currency_);
    // exchange stores the new amount and hands back the old one: going from 100 to 150 picks
    // gainGlint_, going from 150 to 100 picks Down. Off stage the amount is still recorded but
    // nothing flashes, so an old change is not replayed later.
    const Glint glint = purse.amount > std::exchange(amount_, purse.amount) ? gainGlint_ : Glint::Down;
    setTitle(textOf(purse, named_), isOnStage() ? glint : Glint::None);
}

CurrencyBar::CurrencyBar(const CurrencyBarOptions& options) {
    const Size plate{kPlate.width + (options.named ? kNameWidth : 0), kPlate.height};
    const Size pitch{plate.width + kGap, plate.height + kGap};
    const int count = static_cast<int>(options.currencies.size());
    // Rounds up: 3 currencies in 2 columns give (3 + 2 - 1) / 2 = 2 rows. columns must be at least
    // 1, as it is a divisor.
    const int rows = (count + options.columns - 1) / options.columns;
    // Each pitch includes a gap, so the one after the last plate is taken off: two unnamed plates
    // are 2 * 138 - 6 = 270 wide. The size must be set before the loop, which reads h().
    setSize(Size{pitch.at({std::min(count, options.columns), rows}).x - kGap, pitch.at({0, rows}).y - kGap});
    Placing(*this).at(kPadding, sh() - kPadding, ANCHOR_TOPLEFT);

    for (int index = 0; index < count; ++index) {
        // Rows run downwards from the top edge: with 2 columns, index 2 lands in column 0, one row
        // down.
        const Point corner = Point{0, h()} + pitch.at({index % options.columns, -(index / options.columns)});
        QPanelText& back = add<QPanelText>(plate).at(corner, ANCHOR_TOPLEFT);
        const std::string_view icon = size_t(index) < options.icons.size() ? options.icons[size_t(index)] : "";
        labels_.emplace_back(back.add<PurseLabel>(options.currencies[index], options.named, icon)
                                 .at(kPadding, plate.height / 2, ANCHOR_LEFTCENTER));
    }
}

void CurrencyBar::refreshResource() {
    for (const Handle<PurseLabel>& label : labels_) label->refreshResource();
}

}  // namespace velmoran
