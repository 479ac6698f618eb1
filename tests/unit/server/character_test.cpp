/*
 * Sends the character window's requests through one Peer to a TestServer and checks what they do
 * to equipment, bag, name, team and formation. A test logs in a built role, sends a request, and
 * reads the refusal or the reply, often looking at the server's Role as well. Where a test logs in
 * a second role on the same connection, the requests after that act for the new one.
 */
#include <gmock/gmock.h>

#include "protocol/bag.h"
#include "protocol/companion.h"
#include "protocol/equipment.h"
#include "protocol/role_sync.h"
#include "protocol/team.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

constexpr int32_t kSword = 47;  // for job 2 only
constexpr int32_t kOre = 301;

/// The rules of the character window's requests, asked by a bare client.
class CharacterRules : public testing::Test {
protected:
    // The reference shows what later requests change: a role built with 89 cells reads 90 after
    // the expansion.
    Role& enter(const RoleBuilder& builder) { return logIn(server, peer.connection(), builder); }

    /// The refusal that the request got, or empty.
    template <WireMessage M>
    std::string refusalOf(const M& request) {
        return peer.send(request).refusal().value_or("");
    }

    // Members are built in this order and destroyed in reverse, so the LogWatch outlives the
    // server, and peer binds to a server that already exists.
    LogWatch log;
    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(CharacterRules, APieceGoesOnlyOnARoleOfItsJobAndOffOnlyIntoRoom) {
    Role& role = enter(veteran().withJob(1).withGear(0).withEmptyBags().withItem(kSword).withBagSize(1));
    const int32_t sword = role.bag.front().id;
    EXPECT_EQ(refusalOf(EQUIPMENT_EquipRequest{.itemId = sword, .part = 1}), "职业不符，无法装备");
    // The job is still wrong here, yet the answer is about the place, so the part is judged before
    // the job.
    EXPECT_EQ(refusalOf(EQUIPMENT_EquipRequest{.itemId = sword, .part = 2}), "这件物品不能装备在这里");
    EXPECT_EQ(refusalOf(EQUIPMENT_EquipRequest{.itemId = 999, .part = 1}), "没有这件装备");

    // The ore fills the only cell, which leaves no room for a piece taken off.
    Role& warrior = enter(veteran().withJob(2).withEmptyBags().withItem(kOre).withBagSize(1));
    EXPECT_EQ(refusalOf(EQUIPMENT_UnloadRequest{.part = 1}), "背包已满，请先整理背包");
    // A refused unload must leave the piece on the unit, not lose it.
    EXPECT_TRUE(warrior.findUnit(kPlayerRole)->equipment.at(1));
    EXPECT_EQ(refusalOf(EQUIPMENT_UnloadRequest{.role = 12345, .part = 1}), "没有这件装备");
}

TEST_F(CharacterRules, TidyingFillsStacksAndTheBagOpensNoFurtherThanItsLastCell) {
    // The ores of 3 and 4 become one stack of 7, so three entries shrink to two, with the sword
    // ahead of the ore.
    Role& role = enter(veteran().withEmptyBags().withItem(kOre, 3).withItem(kSword).withItem(kOre, 4).withBagSize(89));
    const auto sorted = peer.send(USER_SortBagRequest{}).received<USER_SortBagResponse>().value();
    ASSERT_EQ(sorted.bag.size(), 2U);
    EXPECT_EQ(sorted.bag[0].itemId, kSword);
    EXPECT_EQ(sorted.bag[1].count, 7);

    // 89 + 2 would pass the limit of 90, and the request is refused whole instead of being cut
    // down to the one cell that still fits.
    EXPECT_EQ(refusalOf(USER_ExpandGoodsBagRequest{.cells = 2}), "背包已经不能再扩充了");
    EXPECT_EQ(peer.send(USER_ExpandGoodsBagRequest{.cells = 1}).received<USER_ExpandGoodsBagResponse>()->bagSize, 90);
    EXPECT_EQ(role.bagSize, 90);
}

TEST_F(CharacterRules, ANameThatIsTakenOrTooLongIsRefusedAndALeaveFreesTheFormationSlot) {
    Role& role = enter(veteran().withCompanions({63, 14}));
    EXPECT_EQ(refusalOf(USER_ChangePlayerNameRequest{.name = "剑指苍穹"}), "这个名字已经有人用了");
    // Length counts characters, not bytes: this name has six and is refused, while 太乙, six bytes
    // in UTF-8, is not.
    EXPECT_EQ(refusalOf(USER_ChangePlayerNameRequest{.name = "一二三四五六"}), "名字需为2到5个字");
    // What a new role may not be called, a rename may not bring in.
    EXPECT_EQ(refusalOf(USER_ChangePlayerNameRequest{.name = "太 乙"}), "角色名不能含有空格或特殊符号");
    EXPECT_EQ(refusalOf(USER_ChangePlayerNameRequest{.name = "太|乙"}), "角色名不能含有空格或特殊符号");
    EXPECT_EQ(
        peer.send(USER_ChangePlayerNameRequest{.name = "太乙"}).received<USER_ChangePlayerNameResponse>()->accepted,
        USER_ChangePlayerNameResponse::kPriced);

    peer.send(USER_CompanionLeaveRequest{.petId = 63});
    // One leave brings two messages, this answer and then the formation without the companion.
    EXPECT_EQ(peer.received<USER_CompanionLeaveResponse>()->petId, 63);
    EXPECT_FALSE(role.findUnit(63));
    const auto formation = peer.received<USER_FormationPutResponse>();
    ASSERT_TRUE(formation);
    EXPECT_EQ(std::ranges::count(formation->slots, 63), 0);
    // The player's own unit cannot leave, and the reply says so with petId -1, not with a refusal.
    EXPECT_EQ(
        peer.send(USER_CompanionLeaveRequest{.petId = kPlayerRole}).received<USER_CompanionLeaveResponse>()->petId, -1);
    EXPECT_EQ(refusalOf(USER_LookPlayerInfoRequest{.playerId = 424242}), "找不到这位玩家");
}

TEST_F(CharacterRules, ARecruitTakesTheFirstFreeSlotOfTheFormationUntilItHoldsFive) {
    constexpr int32_t kDiaochan = 169;  // free from level 4
    Role& role = enter(newRole().withLevel(10));
    peer.send(USER_CompanionRecuritRequest{.companionId = kDiaochan});
    ASSERT_TRUE(peer.received<USER_CompanionRecuritResponse>());
    const auto formation = peer.received<USER_FormationPutResponse>();
    ASSERT_TRUE(formation);
    // Slot 1 opens at level 10, before the player's own slot 2.
    EXPECT_EQ(formation->slots.at(0), kDiaochan);
    // Index 0 is slot 1; the stored formation must agree with the one sent.
    EXPECT_EQ(role.formation.at(0), kDiaochan);

    // Four companions and the player fill the board: the newcomer waits on the bench.
    Role& full = enter(veteran().withCompanions({63, 14, 311, 308}));
    peer.send(USER_CompanionRecuritRequest{.companionId = kDiaochan});
    ASSERT_TRUE(peer.received<USER_CompanionRecuritResponse>());
    // With no slot given, no formation message is sent, though the companion still joins the team.
    EXPECT_FALSE(peer.received<USER_FormationPutResponse>());
    EXPECT_TRUE(full.findUnit(kDiaochan));
    EXPECT_FALSE(positionOf(full.formation, kDiaochan));
}

}  // namespace
}  // namespace velmoran::server
