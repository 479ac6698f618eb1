#include "features/hub/home_layer.h"
#include "model/badges.h"
#include "model/signals.h"
#include "support/journey.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

class HubJourney : public Journey {
protected:
    HubJourney() : Journey("hub") {}

    HomeLayer& hub() { return *HomeLayer::inst; }
};

TEST_F(HubJourney, AVeteranSeesEveryBuildingAndTheIconsOfTheLevelsReached) {
    enterHub(veteran());
    robot.wait(1).screenshot("veteran");
    for (const TableText* building : {&Resource::RES_HOME_FENGSHEN_PALACE, &Resource::RES_HOME_SELECT_ELITE_PALACE,
                                      &Resource::RES_HOME_DOUSHEN_PALACE}) {
        EXPECT_TRUE(robot.sees(*building)) << *building;
    }
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_TIANBANG));
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_SHILIAN));
    EXPECT_TRUE(robot.sees(Target::containing(" 60级")));
}

TEST_F(HubJourney, ANewcomerSeesOnlyTheIconsOfTheFirstLevel) {
    enterHub(newRole());
    robot.wait(1).screenshot("newcomer");
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_RENWU));
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_TIANBANG));
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_SHILIAN));
}

}  // namespace
}  // namespace velmoran
