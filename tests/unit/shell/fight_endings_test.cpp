#include "shell/fight_endings.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

class FightEndingsTest : public ModelTest {
protected:
    FightEndingsTest() {
        endings.add(BattleResultType::Arena, {.leadsTo = SCENE_ID_ARENA});
        endings.add(BattleResultType::Adventure, {.leadsTo = SCENE_ID_HOME, .atHub = [this] { ++reopened; }});
    }

    static void played(BattleResultType kind) { battleContext() = {.battleResultType = kind}; }

    FightEndings endings;
    int reopened = 0;
};

TEST_F(FightEndingsTest, AKindEndsByItsOwnEndingAndAKindWithoutOneAsAStageFight) {
    battleContext() = {.battleResultType = BattleResultType::Arena, .friendPKEnemyName = "青云"};
    const TakenFight taken = endings.take();
    EXPECT_EQ(taken.ending.leadsTo, SCENE_ID_ARENA);
    // The context goes with the fight, and nothing after it takes the kind for one still under way.
    EXPECT_EQ(taken.context.battleResultType, BattleResultType::Arena);
    EXPECT_EQ(taken.context.friendPKEnemyName, "青云");
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    EXPECT_EQ(battleContext().friendPKEnemyName, "");

    played(BattleResultType::FriendDuel);
    const FightEnding unregistered = endings.take().ending;
    EXPECT_FALSE(unregistered.leadsTo);
    EXPECT_FALSE(unregistered.wonPage || unregistered.insteadOfPage || unregistered.insteadOfWin);

    // The hub goes on with nothing after endings that leave nothing for it.
    endings.backAtHub();
    EXPECT_EQ(reopened, 0);
}

TEST_F(FightEndingsTest, AnEndingThatGoesOnAtTheHubDoesSoOnceForItsOwnRole) {
    played(BattleResultType::Adventure);
    EXPECT_EQ(endings.take().ending.leadsTo, SCENE_ID_HOME);
    played(BattleResultType::Arena);
    EXPECT_EQ(reopened, 0) << "not before the hub is up";
    endings.backAtHub();
    EXPECT_EQ(reopened, 1);
    endings.backAtHub();
    EXPECT_EQ(reopened, 1) << "the hub entered again goes on with it no more";

    // A fight that was never played may leave its ending for the hub too; another role's hub knows nothing of it.
    endings.goOnAtHub(BattleResultType::Adventure);
    model.forgetRole();
    endings.backAtHub();
    EXPECT_EQ(reopened, 1);
    endings.goOnAtHub(BattleResultType::Adventure);
    endings.backAtHub();
    EXPECT_EQ(reopened, 2);
}

}  // namespace
}  // namespace velmoran
