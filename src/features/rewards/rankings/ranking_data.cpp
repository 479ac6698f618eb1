#include "features/rewards/rankings/ranking_data.h"

#include <algorithm>

namespace velmoran {
namespace {

std::vector<int> numbersOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

bool RankingData::take(RANKLIST_RanklistResponse reply) {
    TenPlayerData& header = tpd ? *tpd : tpd.emplace();
    header.type = reply.type;
    const bool named = !reply.ranknames.empty();
    if (named) {
        header.ranknames = std::move(reply.ranknames);
        header.rankids = std::move(reply.rankids);
        header.dranktitle = numbersOf(reply.dranktitle);
        header.cranktitle = numbersOf(reply.cranktitle);
    }
    header.contentnames = std::move(reply.contentnames);
    header.contentnorms = numbersOf(reply.contentnorms);
    // The rows that came take the first places; any further ones stay, since the window empties the rows before it
    // asks.
    if (mrd.size() < reply.rows.size()) mrd.resize(reply.rows.size());
    std::ranges::move(reply.rows, mrd.begin());
    return named;
}

}  // namespace velmoran
