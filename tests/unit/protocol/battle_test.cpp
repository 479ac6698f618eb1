/*
 * Decodes hand-written battle messages and checks the resulting fields, including values derived
 * from them such as the parts of a skill text and the list of units. The film record is also
 * encoded again and has to give the same bytes.
 */
#include <gtest/gtest.h>

#include "protocol/battle.h"
#include "support/hex.h"

namespace velmoran {
namespace {

TEST(FilmRecord, ListsItsTargetsFieldByFieldAndAllBuffsBeforeAllDebuffs) {
    // Values are grouped by field, not by target: 0205 holds both ids, then come both crit flags,
    // and fffffed4 00000032 are the damages -300 and 50. At the end 0109 00 are the two targets'
    // buffs, and 00 020405 their debuffs.
    const Bytes bytes = hex("81 01 78 0008 'Cut|12|2' 02 0205 0100 0102 0001 fffffed4 00000032 9619 0200"
                            "03 0107 00 0109 00 00 020405");
    const FilmRecord film = decode<FilmRecord>(bytes, "film").value();

    EXPECT_EQ(film.source, 129);
    EXPECT_EQ(film.location, LOCATION_ORI);
    EXPECT_EQ(film.skill.skillName, "Cut");
    EXPECT_EQ(film.skill.skillId, 12);
    EXPECT_EQ(film.skill.skillBound, ATTACK_BOUND_ROW);
    EXPECT_EQ(film.huiHeShu, 3);
    EXPECT_EQ(film.atkProChangeAdd, Bytes{7});
    ASSERT_EQ(film.targets.size(), 2U);
    const TargetRecord& first = film.targets[0];
    const TargetRecord& second = film.targets[1];
    EXPECT_TRUE(first.id == 2 && first.isCrit() && first.isHit() && !first.isBlocked());
    EXPECT_TRUE(second.id == 5 && !second.isCrit() && !second.isHit() && second.isBlocked());
    EXPECT_EQ(std::tuple(first.damage, first.rage, first.state), std::tuple(-300, 150, STATUS_STUN));
    EXPECT_EQ(first.tarProChangeAdd, Bytes{9});
    EXPECT_EQ(second.tarProChangeDec, (Bytes{4, 5}));
    EXPECT_EQ(encode(film), bytes);

    EXPECT_FALSE(SkillText::parse("Cut|x|2").skillId);
    EXPECT_FALSE(SkillText::parse("Cut").skillBound);
}

TEST(FormationBlock, HasBothSidesFlagsFirstAndSkipsUnitsThatItsListsLack) {
    // The left side's nine flags begin 02 00 01 00 01, but its lists have one entry each. Slot 3
    // takes that entry, slot 5 finds none left and is skipped, and the 2 in slot 1 yields no unit.
    const Bytes bytes = hex("00000007 00000000 01 00000003 0000002c"
                            "00000009 020001000100000000 00000009 000000000000000000"
                            "0001 00000001 'A' 0001 00000064 0001 00000050 00000001 96 0001 ffffff83 0001 00000009"
                            "00000001 02 00000001 01"
                            "0000 0000 0000 00000000 0000 0000 00000000 00000000");
    const FormationBlock block = decode<FormationBlock>(bytes, "formation").value();

    EXPECT_EQ(block.battleResult, Verdict::AsBefore);
    EXPECT_EQ(block.battleMapId, 44);
    const auto units = block.left.units();
    ASSERT_EQ(units.size(), 1U);
    const FormationUnit& unit = units[0];
    EXPECT_EQ(std::tuple(unit.slot, unit.name, unit.hpMax, unit.hp, unit.rage), std::tuple(3, "A", 100, 80, 150));
    EXPECT_EQ(std::tuple(unit.icon, unit.level, unit.quality, unit.nameCol), std::tuple(playerIcon(1, 1), 9, 2, 1));
}

}  // namespace
}  // namespace velmoran
