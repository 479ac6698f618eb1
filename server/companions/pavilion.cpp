#include <numeric>

#include "protocol/companion.h"
#include "protocol/credit.h"
#include "server/role/gains.h"

// The treasure pavilion: prestige and copper buy a turn at four face-down plates of jade tokens, one tier a colour.
namespace velmoran::server {
namespace {

struct TierRow {
    int8_t tier = 0;  // the `JadeColor` that it pays out
    int32_t prestige = 0;
    int32_t copper = 0;
    /// What a plate may hold, and how often.
    std::vector<int32_t> counts;
    std::vector<int32_t> weights;

    SAVED_FIELDS(tier, prestige, copper, counts, weights)
};

struct PavilionFile {
    std::vector<TierRow> tiers;

    SAVED_FIELDS(tiers)
};

const std::vector<TierRow>& tiers() {
    static const PavilionFile file = [] {
        PavilionFile read = loadData<PavilionFile>("pavilion");
        for (const TierRow& row : read.tiers) {
            if (row.counts.empty() || row.counts.size() != row.weights.size()) {
                throw ArchiveError("pavilion.json: a tier needs as many weights as counts");
            }
        }
        return read;
    }();
    return file.tiers;
}

const TierRow* findTier(int8_t tier) {
    return findBy(tiers(), tier, &TierRow::tier);
}

int32_t plateCount(Random& random, const TierRow& tier) {
    int roll = random.between(1, std::accumulate(tier.weights.begin(), tier.weights.end(), 0));
    for (size_t n = 0; n < tier.counts.size(); ++n) {
        roll -= tier.weights[n];
        if (roll <= 0) return tier.counts[n];
    }
    return tier.counts.back();
}

void open(Call& call, const CREDIT_openPanelRequest& /*request*/) {
    CREDIT_openPanelReponse reply;
    for (const TierRow& row : tiers()) {
        reply.tiers.push_back(
            {.tier = row.tier, .rank = int16_t(row.tier + 1), .prestige = row.prestige, .copper = row.copper});
    }
    call.reply(reply);
}

void exchange(Call& call, const CREDIT_exchangeCardRequest& request) {
    const TierRow* tier = findTier(request.tier);
    const bool ten = request.plate == kTenTurns;
    if (!tier || (!ten && (request.plate < 1 || request.plate > kPavilionPlates))) return call.refuse("没有这块玉牌");
    const int turns = ten ? kTurnsOfTen : 1;
    Random& random = call.server.random;

    // Each turn deals four plates and pays the picked one; ten turns pay the sum behind a plate of the server's.
    CREDIT_exchangeCardResponse reply{.plateIndex = ten ? int8_t(random.between(1, kPavilionPlates)) : request.plate};
    int32_t won = 0;
    std::array<int32_t, kPavilionPlates> plates{};
    for (int turn = 0; turn < turns; ++turn) {
        for (int32_t& plate : plates) plate = plateCount(random, *tier);
        won += plates.at(size_t(reply.plateIndex - 1));
    }
    plates.at(size_t(reply.plateIndex - 1)) = won;
    for (int8_t plate = 1; plate <= kPavilionPlates; ++plate)
        reply.plates.push_back({plate, plates.at(size_t(plate - 1))});

    const Cost price{.copper = int64_t{tier->copper} * turns, .prestige = int64_t{tier->prestige} * turns};
    if (!payOrRefuse(call, price, {.jade = jadeTokens(JadeColor{tier->tier}, won)})) return;
    call.reply(reply);
}

}  // namespace

void addPavilion(Server& server) {
    tiers();  // so that damaged data stops the server at its start
    server.on<CREDIT_openPanelRequest>(open);
    server.on<CREDIT_exchangeCardRequest>(exchange);
}

}  // namespace velmoran::server
