#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/role/role.h"
#include "support/test_server.h"

namespace velmoran {

/// Describes the role with which a test starts: `veteran().withCopper(1000).withLevel(9)`.
class RoleBuilder {
public:
    explicit RoleBuilder(server::RoleSketch sketch) : sketch_(std::move(sketch)) {}

    RoleBuilder& named(std::string name);
    /// The team's gear follows the job.
    RoleBuilder& withJob(int32_t job, int8_t sex = kMale);
    /// The open functions and formation slots follow the level.
    RoleBuilder& withLevel(int32_t level);
    RoleBuilder& withVip(int32_t level);
    RoleBuilder& withCopper(int64_t amount);
    RoleBuilder& withPremium(int64_t amount);
    RoleBuilder& withStamina(int64_t amount);
    RoleBuilder& withBagSize(int16_t cells);
    /// In place of the usual ones.
    RoleBuilder& withCompanions(std::vector<int32_t> ids);
    /// The grade that the whole team wears: 10 for starter gear, 0 for none.
    RoleBuilder& withGear(int32_t gradeLevel, int16_t enhanced = 1);
    RoleBuilder& withStagesPassed(int32_t count, StageType type = StageType::TYPE_COMMON);
    /// No items, gems or fates but those worn.
    RoleBuilder& withEmptyBags();
    RoleBuilder& withItem(int32_t itemId, int32_t count = 1);
    RoleBuilder& withFate(int32_t baseId);
    /// The server sends it the tutorial's guides, which it otherwise takes as seen.
    RoleBuilder& withGuides();
    /// It sees the day's notice at its login, which it otherwise takes as read.
    RoleBuilder& withNotice();
    /// Today's sign-in is still to do, so that the hub opens it; otherwise it is done.
    RoleBuilder& withSignInDue();
    /// Anything else, done to the finished role.
    RoleBuilder& with(std::function<void(server::Role&)> change);

    server::Role build() const;
    bool isGuided() const { return guided_; }
    bool isNoticed() const { return noticed_; }
    bool isSignInDue() const { return signInDue_; }

private:
    server::RoleSketch sketch_;
    std::vector<std::function<void(server::Role&)>> changes_;
    bool guided_ = false;
    bool noticed_ = false;
    bool signInDue_ = false;
};

RoleBuilder newRole();
RoleBuilder veteran();
/// A new role as the guides leave it at a level, and no stronger: the companions whom the hall's guides recruit as
/// their functions open, each in the slot that it took on joining, and from the level at which the workshop opens the
/// starter weapon, put on and enhanced once as its guide shows. What the player buys or enhances of their own accord
/// is not there.
RoleBuilder guidedRole(int32_t job, int32_t level);

/// The game server on which the tests' roles play.
constexpr int32_t kTestServerId = 1;

/// Saves the role under an account of its own and marks the connection as logged in with it. Nothing is sent: the
/// client gets its state by a `USER_PlayerLoginRequest` to `kTestServerId`. The role is good until the server stops.
server::Role& logIn(TestServer& server, server::Connection& connection, const RoleBuilder& role);

/// Runs server code, such as `grant`, as if the role on the connection had asked, and delivers what it sends.
void actAs(TestServer& server, server::Connection& connection, const std::function<void(server::Call&)>& work);

}  // namespace velmoran
