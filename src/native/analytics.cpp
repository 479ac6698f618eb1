/*
 * Passes the account and currency reports to the handset's analytics and logs the outcome; on
 * Windows it does nothing.
 */
#include "native/analytics.h"

#include "core/log.h"
#include "core/runtime.h"
#include "native/handset.h"

namespace velmoran::TALKING_GAME {

void setAccount(const std::string& account) {
    if (runtime().platform == Platform::Windows) return;
    log::info("analytics: account set: {}", handset().setAnalyticsAccount(account));
}

void onUse(const CurrencyUse& use) {
    if (runtime().platform == Platform::Windows) return;
    // The text stands in for the number in the report line only; the handset still gets
    // `use.amount` beside it.
    const std::string amount = use.amountText.empty() ? std::to_string(use.amount) : use.amountText;
    const std::string text =
        fmt::format("{} - {} - {} - {} -  {}", use.currency, use.place, use.detail, use.direction, amount);
    log::info("analytics: {}: {}", text, handset().reportUse(text, use.amount));
}

}  // namespace velmoran::TALKING_GAME
