#include "features/companions/recruit/token_counters.h"

#include "content/amount.h"
#include "content/resource.h"
#include "model/player.h"

namespace velmoran {
namespace {

constexpr float kCounterPitch = 80;
constexpr Point kFirstCounter{36, 30};  // from the top left

}  // namespace

TokenCounters addTokenCounters(Node& screen) {
    TokenCounters counters;
    Point place{kFirstCounter.x, sh() - kFirstCounter.y};
    for (const auto& [color, count] : player().jadeBrand) {
        counters.emplace(color, screen
                                    .add<QIconLabel>(Resource::RES_JIANBAOGE_PAIZI(static_cast<int>(color)),
                                                     returnResNum(count), plain(20).outlined())
                                    .at(place, ANCHOR_LEFTCENTER));
        place.x += kCounterPitch;
    }
    return counters;
}

void showTokens(const TokenCounters& counters) {
    // Each counter follows its own colour, so that one which comes later is not shown under another's picture; it
    // has no counter until the screen is opened again.
    for (const auto& [color, counter] : counters) showAmount(*counter, returnResNum(player().jadeCount(color)));
}

void showAmount(QIconLabel& counter, const std::string& text) {
    if (counter.title->getString() != text) counter.setTitle(text);
}

void showAmount(QLabel& counter, const std::string& text) {
    if (counter.getString() != text) counter.setGlintString(text);
}

}  // namespace velmoran
