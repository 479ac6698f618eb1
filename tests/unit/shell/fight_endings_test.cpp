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

TEST_F(FightEndingsTest, AnEndingSpendsItsKindAndAKindWithoutOneEndsAsAStageFight) {
    played(BattleResultType::Arena);
    EXPECT_EQ(endings.take().leadsTo, SCENE_ID_ARENA);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);

    played(BattleResultType::FriendDuel);
    const FightEnding unregistered = endings.take();
    EXPECT_FALSE(unregistered.leadsTo);
    EXPECT_FALSE(unregistered.wonPage || unregistered.insteadOfPage || unregistered.insteadOfWin);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);

    // The hub goes on with nothing after a spent kind.
    endings.backAtHub();
    EXPECT_EQ(reopened, 0);
}

TEST_F(FightEndingsTest, AnEndingThatGoesOnAtTheHubKeepsItsKindUntilTheHubHasGoneOnOnce) {
    played(BattleResultType::Adventure);
    EXPECT_EQ(endings.take().leadsTo, SCENE_ID_HOME);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Adventure);
    endings.backAtHub();
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    endings.backAtHub();
    EXPECT_EQ(reopened, 1) << "the hub entered again goes on with it no more";
}

}  // namespace
}  // namespace velmoran
