#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/companion.h"
#include "protocol/gain.h"
#include "protocol/vip.h"
#include "server/archive.h"

namespace velmoran::server {

/// So many of an item template, gems included.
struct ItemCount {
    int32_t id = 0;
    int32_t count = 1;

    SAVED_FIELDS(id, count)
};

/// Jade tokens, by `JadeColor`.
using Jade = std::array<int64_t, 4>;

constexpr Jade jadeTokens(JadeColor color, int64_t count) {
    Jade jade{};
    jade.at(static_cast<size_t>(color)) = count;
    return jade;
}

/// What something takes: `{.copper = 300, .items = {{kChisel, 2}}}`.
struct Cost {
    int64_t copper = 0;
    int64_t premium = 0;
    int64_t stamina = 0;
    int64_t prestige = 0;
    int64_t fragments = 0;
    int64_t essence = 0;
    int64_t beastSouls = 0;
    int64_t contribution = 0;
    Jade jade{};
    std::vector<ItemCount> items;
    /// One of today's uses of a privilege: a free one while there are any, else a paid one at its premium price.
    std::optional<VipId> use;

    SAVED_FIELDS(copper, premium, stamina, prestige, fragments, essence, beastSouls, contribution, jade, items, use)
};

/// What something gives.
struct Prize {
    int64_t copper = 0;
    int64_t premium = 0;
    int64_t stamina = 0;
    int64_t prestige = 0;
    int64_t fragments = 0;
    int64_t essence = 0;
    int64_t beastSouls = 0;
    int64_t contribution = 0;
    Jade jade{};
    int64_t exp = 0;
    int64_t charge = 0;  // counts towards the VIP level
    std::vector<ItemCount> items;
    std::vector<int32_t> fates;
    std::vector<int32_t> companions;

    SAVED_FIELDS(copper, premium, stamina, prestige, fragments, essence, beastSouls, contribution, jade, exp, charge,
                 items, fates, companions)
};

struct Currency {
    PropertyId property;
    /// The resource item that stands for it in a list of prizes, and gives it its name.
    int32_t itemId;
};

constexpr std::array<Currency, 12> kCurrencies{{
    {PRO_PLAYER_MONEY, 501},
    {PRO_PLAYER_CURRENCY, 502},
    {PRO_PLAYER_PHYSICALPOWER, 504},
    {PRO_PLAYER_CREDIT, 505},
    {PRO_PLAYER_HUNT_DEBRIS, 507},
    {PRO_PLAYER_SPECIALCENTS, 506},
    {PRO_PLAYER_NUMENSOUL, 508},
    {PRO_PLAYER_GUILDDONATE, 509},
    {PRO_PLAYER_CARD_TYPE_1, 510},
    {PRO_PLAYER_CARD_TYPE_2, 511},
    {PRO_PLAYER_CARD_TYPE_3, 512},
    {PRO_PLAYER_CARD_TYPE_4, 513},
}};
constexpr int32_t kExperienceItem = 503;

/// How much of a currency a cost, a prize or a role holds.
auto& amountOf(auto& holder, const Currency& currency) {
    switch (currency.property) {
        case PRO_PLAYER_MONEY: return holder.copper;
        case PRO_PLAYER_CURRENCY: return holder.premium;
        case PRO_PLAYER_PHYSICALPOWER: return holder.stamina;
        case PRO_PLAYER_CREDIT: return holder.prestige;
        case PRO_PLAYER_HUNT_DEBRIS: return holder.fragments;
        case PRO_PLAYER_SPECIALCENTS: return holder.essence;
        case PRO_PLAYER_NUMENSOUL: return holder.beastSouls;
        case PRO_PLAYER_GUILDDONATE: return holder.contribution;
        default: return holder.jade.at(currency.property - PRO_PLAYER_CARD_TYPE_1);
    }
}

}  // namespace velmoran::server
