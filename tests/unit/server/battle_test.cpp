#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/battle.h"
#include "protocol/companion.h"
#include "protocol/quest.h"
#include "server/battle/battle.h"
#include "server/battle/stage_fight.h"
#include "server/role/roster.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

constexpr int kTries = 40;
/// The main line's first quest; each stage brings the next.
constexpr int32_t kFirstMainQuest = 1000;

int winsOf(const Team& left, const Team& right) {
    Random random(7);
    int wins = 0;
    for (int fight = 0; fight < kTries; ++fight) wins += simulate(left, right, random).won ? 1 : 0;
    return wins;
}

/// A role of each job that the guides have led to that level wins every fight of the stage at least every other time.
void expectGuidedRolesWin(StageType type, const ChapterRow& chapter, const StageRow& stage, int32_t level) {
    for (const int job : {1, 2, 3}) {
        const Team hero = teamOf(guidedRole(job, level).build());
        for (int fight = 1; fight <= kFightsPerStage; ++fight) {
            const Team enemies = stageEnemies(type, packProgress(chapter.id, stage.id, fight));
            EXPECT_GE(winsOf(hero, enemies), kTries / 2)
                << "job " << job << " at level " << level << ", " << stage.name << " fight " << fight;
        }
    }
}

TEST(FightSimulator, ANewRoleOfAnyJobWinsItsFirstStagesInAFewRounds) {
    Random random(1);
    for (const int job : {1, 2, 3}) {
        for (const int stage : {1, 2, 3}) {
            const Team hero = teamOf(newRole().withJob(job).withLevel(stage).build());
            const Team enemies = stageEnemies(StageType::TYPE_COMMON, packProgress(1, stage, 3));
            EXPECT_EQ(winsOf(hero, enemies), kTries) << "job " << job << ", stage " << stage;
            const int rounds = simulate(hero, enemies, random).films.back().huiHeShu;
            EXPECT_TRUE(rounds >= 2 && rounds <= 6) << rounds;
        }
    }
}

TEST(FightSimulator, TheStrongerSideUsuallyWinsWhereverItStands) {
    for (size_t rank = 0; rank + 8 < bots().size(); rank += 4) {
        const Team stronger = teamOf(bots()[rank]);
        const Team weaker = teamOf(bots()[rank + 8]);
        EXPECT_GT(winsOf(stronger, weaker), kTries * 3 / 4) << rank;
        EXPECT_LT(winsOf(weaker, stronger), kTries / 4) << rank;
    }
}

/// The companions whom the hall gives for nothing along the way, and starter gear enhanced to half the level.
void recruitTheFreeOnesAndEnhance(Peer& peer, Role& role) {
    for (auto& piece : role.findUnit(kPlayerRole)->equipment) piece->level = int16_t(role.level / 2);
    const auto hall = peer.send(USER_CompanionListRequest{}).received<USER_CompanionListResponse>();
    ASSERT_TRUE(hall);
    for (const RecruitableCompanion& offered : hall->companions) {
        if (offered.resCount == 0 && offered.companionLevel <= role.level && !role.findUnit(offered.id)) {
            EXPECT_FALSE(peer.send(USER_CompanionRecuritRequest{.companionId = offered.id}).refusal());
        }
    }
}

/// The story alone must not run dry: the free recruits and starter gear see each fight of the first chapters through
/// a few levels past the stage's own, and those of the next two in a few tries.
TEST(FightSimulator, TheFreeRecruitsAndStarterGearCarryTheStoryThroughItsFirstChapters) {
    constexpr int kLead = 4;
    constexpr int kChapters = 5;
    constexpr int kEasyChapters = 3;
    TestServer server;
    Peer& peer = server.addPeer();
    for (const int job : {1, 2, 3}) {
        Role& role = logIn(server, peer.connection(), newRole().withJob(job).withGear(10));
        for (const ChapterRow& chapter : gameData().chapters(StageType::TYPE_COMMON)) {
            if (chapter.id > kChapters) break;
            for (const StageRow& stage : chapter.stages) {
                role.level = stage.level + kLead;
                recruitTheFreeOnesAndEnhance(peer, role);
                // The last fight of a stage, where its leader waits, is its hardest.
                const PackedProgress last = packProgress(chapter.id, stage.id, kFightsPerStage);
                EXPECT_GE(winsOf(teamOf(role), stageEnemies(StageType::TYPE_COMMON, last)),
                          chapter.id <= kEasyChapters ? kTries / 2 : kTries / 4)
                    << "job " << job << " at level " << role.level << ", " << chapter.name << " " << stage.name
                    << ", with " << role.team.size() << " in the team";
            }
        }
    }
}

/// A player who hands in each quest as its stage falls runs some levels ahead of the story, and then wins every fight
/// of the fourth and fifth chapters at least every other time, and those of the last at least every fourth time.
TEST(FightSimulator, APlayerWhoFollowsTheQuestsGetsThroughTheLaterChaptersInAFewTries) {
    constexpr int kFirstHardChapter = 4;
    constexpr int kLastChapter = 6;
    constexpr int kMostTries = 10;
    TestServer server;
    Peer& peer = server.addPeer();
    for (const int job : {1, 2, 3}) {
        Role& role = logIn(server, peer.connection(), newRole().withJob(job).withGear(10));
        int32_t quest = kFirstMainQuest;
        for (const ChapterRow& chapter : gameData().chapters(StageType::TYPE_COMMON)) {
            if (chapter.id > kLastChapter) break;
            const int least = chapter.id == kLastChapter ? kTries / 4 : kTries / 2;
            for (const StageRow& stage : chapter.stages) {
                recruitTheFreeOnesAndEnhance(peer, role);
                for (int fight = 1; fight <= kFightsPerStage; ++fight) {
                    const PackedProgress id = packProgress(chapter.id, stage.id, fight);
                    const std::string where =
                        fmt::format("job {} at level {}, {} {} fight {}, with {} in the team", job, role.level,
                                    chapter.name, stage.name, fight, teamOf(role).size());
                    if (chapter.id >= kFirstHardChapter) {
                        EXPECT_GE(winsOf(teamOf(role), stageEnemies(StageType::TYPE_COMMON, id)), least) << where;
                    }
                    for (int tries = 1;; ++tries) {
                        ASSERT_LE(tries, kMostTries) << where;
                        role.stamina = kStaminaPerFight;
                        const auto battle = peer.send(BATTLE_Request{id}).received<BATTLE_Init>();
                        ASSERT_TRUE(battle) << where;
                        if (battle->formation.battleResult == Verdict::Won) break;
                    }
                }
                EXPECT_TRUE(peer.send(TASK_FinishRequest{quest++}).received<TASK_FinishResponse>());
            }
        }
    }
}

/// Up to the trials, which open at level 15, a role that the guides have led to a story stage at the stage's own level
/// wins each of its fights at least every other time, whatever its job; a player who hands in the quests comes a few
/// levels later.
TEST(FightSimulator, AGuidedRoleWinsTheStoryUpToTheTrialsAtEachStagesOwnLevel) {
    const auto trials = std::ranges::find(gameData().functions, FUNCTION_SHILIAN, &FunctionRow::id);
    ASSERT_NE(trials, gameData().functions.end());
    for (const ChapterRow& chapter : gameData().chapters(StageType::TYPE_COMMON)) {
        for (const StageRow& stage : chapter.stages) {
            if (stage.level <= trials->level) expectGuidedRolesWin(StageType::TYPE_COMMON, chapter, stage, stage.level);
        }
    }
}

/// A player who hands in each quest as its stage falls comes to the later stages of the first chapters some levels
/// above their own, and there what the guides gave wins every fight at least every other time, 董卓's at the end of the
/// second chapter too.
TEST(FightSimulator, AGuidedRoleThatHandsInTheQuestsWinsTheFirstChaptersAtTheLevelItReaches) {
    constexpr int kChapters = 3;
    TestServer server;
    Peer& peer = server.addPeer();
    // It wins every fight at once, and so gains what each stage and quest pays and no more.
    Role& pacer = logIn(server, peer.connection(), newRole().withGear(40, 40));
    int32_t quest = kFirstMainQuest;
    for (const ChapterRow& chapter : gameData().chapters(StageType::TYPE_COMMON)) {
        if (chapter.id > kChapters) break;
        for (const StageRow& stage : chapter.stages) {
            expectGuidedRolesWin(StageType::TYPE_COMMON, chapter, stage, pacer.level);
            for (int fight = 1; fight <= kFightsPerStage; ++fight) {
                pacer.stamina = kStaminaPerFight;
                const auto battle =
                    peer.send(BATTLE_Request{packProgress(chapter.id, stage.id, fight)}).received<BATTLE_Init>();
                ASSERT_EQ(battle.value().formation.battleResult, Verdict::Won) << stage.name;
            }
            ASSERT_TRUE(peer.send(TASK_FinishRequest{quest++}).received<TASK_FinishResponse>()) << stage.name;
        }
    }
    EXPECT_GT(pacer.level, gameData().chapters(StageType::TYPE_COMMON).at(kChapters - 1).stages.back().level);
}

/// The guide sends the player to the trials as they open; a role that followed the guides wins every fight of the
/// first tower at each stage's own level at least every other time.
TEST(FightSimulator, AGuidedRoleWinsTheFirstEliteStagesAtTheLevelTheyAskFor) {
    const ChapterRow& tower = gameData().chapters(StageType::TYPE_ELITE).front();
    for (const StageRow& stage : tower.stages) expectGuidedRolesWin(StageType::TYPE_ELITE, tower, stage, stage.level);
}

TEST(FightSimulator, EveryFighterHasItsSkill) {
    for (const auto* table : {&gameData().companions, &gameData().monsters}) {
        for (const FighterRow& row : *table) EXPECT_NO_THROW(enemyTeam(std::array{row.id}, 1)) << row.name;
    }
}

TEST(StageFight, AWinIsChargedPaidAndCountedOnce) {
    TestServer server;
    Peer& peer = server.addPeer();
    const Role& role = logIn(server, peer.connection(), newRole().withStamina(12).withCopper(0));
    std::vector<bool> firstWins;
    server->hooks.on<StageFought>([&](Call&, StageFought& fought) { firstWins.push_back(fought.firstWin); });
    const BATTLE_Request first{packProgress(1, 1, 1)};

    EXPECT_EQ(peer.send(BATTLE_Request{packProgress(1, 1, 2)}).refusal(), "该关卡尚未开启");
    EXPECT_EQ(peer.send(BATTLE_Request{packProgress(99, 1, 1)}).refusal(), "该关卡尚未开启");

    EXPECT_EQ(peer.send(first).received<BATTLE_Init>().value().formation.battleResult, Verdict::Won);
    EXPECT_TRUE(peer.received<BATTLE_SendBattleTalkResponse>());
    EXPECT_EQ(peer.received<BATTLE_SendPrizeResponse>().value().prizeMoney, role.copper);
    EXPECT_EQ(role.stamina, 7);

    EXPECT_FALSE(peer.send(first).received<BATTLE_SendBattleTalkResponse>());
    EXPECT_EQ(firstWins, (std::vector{true, false}));
    EXPECT_EQ(role.fightsWon[0], 1);

    logIn(server, peer.connection(), newRole().named("倦客").withStamina(4));
    EXPECT_EQ(peer.send(first).refusal(), "体力不足");
}

TEST(StageFight, TheTalkAfterAWinShowsOnlyThoseStillStanding) {
    const Team party = teamOf(newRole().withLevel(8).withCompanions({169, 324}).build());
    const Team boss = stageEnemies(StageType::TYPE_COMMON, packProgress(1, 8, 3));
    const Staging staging{.type = BattleType::TYPE_MONSTER, .closing = {{.content = "妖气未散。"}}};
    const auto names = [](const FormationSide& side) {
        std::vector<std::string> found;
        for (const FormationUnit& unit : side.units()) found.push_back(unit.name);
        return found;
    };
    Random random(5);
    int wins = 0;
    int winsWithAFallenFriend = 0;
    for (int fight = 0; fight < kTries; ++fight) {
        const Outcome outcome = simulate(party, boss, random);
        if (!outcome.won) continue;
        ++wins;
        const BATTLE_SendBattleTalkResponse talk = closingTalk(outcome, staging);
        EXPECT_EQ(talk.step, BATTLE_SendBattleTalkResponse::STEP_END);
        EXPECT_EQ(talk.formation.battleResult, Verdict::AsBefore);
        EXPECT_EQ(talk.lines.size(), 1);
        // Every enemy fell, while the fight began with them all.
        EXPECT_FALSE(startMessage(outcome, staging).formation.right.units().empty());
        EXPECT_TRUE(talk.formation.right.units().empty());
        std::vector<std::string> standing;
        for (const FormationUnit& unit : outcome.after[SIDE_LEFT]) {
            if (unit.hp > 0) standing.push_back(unit.name);
        }
        EXPECT_EQ(names(talk.formation.left), standing);
        if (standing.size() < outcome.before[SIDE_LEFT].size()) ++winsWithAFallenFriend;
        for (const FormationUnit& unit : talk.formation.left.units()) EXPECT_GT(unit.hp, 0) << unit.name;
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(winsWithAFallenFriend, 0);
}

}  // namespace
}  // namespace velmoran::server
