/*
 * Checks the index of the last critical hit in an attack film and how targets are looked up.
 * Targets are numbered from 1 in both, and -1 means that there was no critical hit.
 */
#include <gtest/gtest.h>

#include "features/battle/battle_film.h"

namespace velmoran {
namespace {

struct Hit {
    PositionId id;
    uint8_t hit;
    uint8_t crit;
};

BattleFilm filmOn(std::initializer_list<Hit> hits) {
    FilmRecord record;
    // Designated initializers must follow the order in which the record declares its fields, so
    // crit comes before hit here.
    for (const Hit& each : hits) record.targets.push_back({.id = each.id, .crit = each.crit, .hit = each.hit});
    return BattleFilm::attack(std::move(record));
}

TEST(BattleFilmTest, ItsLastCritIsTheLastTargetThatIsHitCritically) {
    const struct {
        std::initializer_list<Hit> hits;
        int lastCritIndex;
    } cases[] = {
        {{{130, 1, 1}, {131, 1, 0}}, 1},
        {{{130, 1, 1}, {131, 1, 1}}, 2},
        {{{130, 0, 1}, {131, 1, 0}}, -1},  // a miss is no crit, whatever its flag says
        {{{130, 2, 1}, {131, 1, 1}, {132, 1, 0}}, 2},
        {{}, -1},
    };
    for (const auto& film : cases) EXPECT_EQ(filmOn(film.hits).lastCritIndex, film.lastCritIndex);
}

TEST(BattleFilmTest, ATargetNamedTwiceTakesItsLaterRecordInBothPlaces) {
    FilmRecord record;
    // Places 1 and 3 name the same target, and both read its later record. That record is
    // critical, which makes 3 the last critical place.
    record.targets = {{.id = 130, .damage = -10}, {.id = 131, .damage = -20}, {.id = 130, .crit = 1, .damage = -30}};
    const BattleFilm film = BattleFilm::attack(std::move(record));
    EXPECT_EQ(film.targetData(1).damage, -30);
    EXPECT_EQ(film.targetData(2).damage, -20);
    EXPECT_EQ(film.targetData(3).damage, -30);
    EXPECT_EQ(film.lastCritIndex, 3) << "both places of the target are critical now";
}

}  // namespace
}  // namespace velmoran
