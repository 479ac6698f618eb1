#include "features/rewards/rankings/ranking_data.h"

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
    // The rows that came are the whole board: rows kept beyond them would be another board's, and the tab list's answer
    // comes with nothing emptied before it.
    mrd = std::move(reply.rows);
    return named;
}

}  // namespace velmoran
