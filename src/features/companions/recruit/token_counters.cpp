#include "features/companions/recruit/token_counters.h"

#include "content/amount.h"
#include "content/resource.h"
#include "model/player.h"

namespace velmoran {
namespace {

constexpr float kCounterPitch = 80;
constexpr Point kFirstCounter{36, 30};  // from the top left

}  // namespace

std::vector<Handle<QIconLabel>> addTokenCounters(Node& screen) {
    std::vector<Handle<QIconLabel>> counters;
    Point place{kFirstCounter.x, sh() - kFirstCounter.y};
    for (const auto& [color, count] : player().jadeBrand) {
        counters.emplace_back(screen
                                  .add<QIconLabel>(Resource::RES_JIANBAOGE_PAIZI(static_cast<int>(color)),
                                                   returnResNum(count), plain(20).outlined())
                                  .at(place, ANCHOR_LEFTCENTER));
        place.x += kCounterPitch;
    }
    return counters;
}

void showTokens(const std::vector<Handle<QIconLabel>>& counters) {
    size_t n = 0;
    for (const auto& [color, count] : player().jadeBrand) {
        if (n < counters.size()) showAmount(*counters[n++], returnResNum(count));
    }
}

void showAmount(QIconLabel& counter, const std::string& text) {
    if (counter.title->getString() != text) counter.setTitle(text, Glint::Up);
}

}  // namespace velmoran
