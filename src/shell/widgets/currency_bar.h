#pragma once

#include <vector>

#include "ui/icon_label.h"

namespace velmoran {

enum class Currency {
    Tianbi,   // premium currency
    Tongbi,   // copper
    Suipian,  // fate fragments
    Jinghua,  // fate essence
    Shouhun,  // beast souls
};

/// What the player has of a currency. It follows every gain and cost, and flashes green or red.
class PurseLabel : public QMoneyLabel {
public:
    /// With `named`, the currency's name stands before the amount. A screen may show its own picture of the currency.
    explicit PurseLabel(Currency currency, bool named = false, std::string_view icon = {});

    /// For a reply that changes the amount without a gain push.
    void refreshResource();
    /// Flashes red at every change, a gain too.
    void flashRedAlways() { gainGlint_ = Glint::Down; }

private:
    Currency currency_;
    bool named_;
    int64_t amount_;
    Glint gainGlint_ = Glint::Up;
};

struct CurrencyBarOptions {
    std::vector<Currency> currencies{Currency::Tianbi, Currency::Tongbi};
    bool named = false;
    int columns = 2;
    /// The screen's own pictures of the currencies, in their order; an empty or missing one keeps the usual.
    std::vector<std::string_view> icons;
};

/// Purse labels in rows, each on a dark plate. It places itself at the screen's top left: `add<CurrencyBar>()`.
class CurrencyBar : public QWidget {
public:
    explicit CurrencyBar(const CurrencyBarOptions& options = {});

    void refreshResource();

private:
    std::vector<Handle<PurseLabel>> labels_;
};

}  // namespace velmoran
