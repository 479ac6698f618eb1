/*
 * Builds the roles with which tests start and puts them on the test server. A `RoleBuilder`
 * collects values in a sketch, changes to run on the finished role, and flags; `build` uses the
 * first two, while `logIn` reads the flags once the role is saved. `guidedRole` works out from the
 * game's data what the guides would have given by a level, and replays it as such a change.
 * `actAs` then runs server code for a connection that `logIn` has marked.
 */
#include "support/roles.h"

#include <algorithm>

#include "protocol/starter_gear.h"
#include "server/daily_prizes.h"
#include "server/guides.h"
#include "server/hub.h"
#include "server/role/outfit.h"
#include "server/role/roster.h"
#include "server/world/game_data.h"

namespace velmoran {

RoleBuilder& RoleBuilder::named(std::string name) {
    sketch_.name = std::move(name);
    return *this;
}

// Sets both: a call without `sex` puts it back to `kMale`, whatever was chosen before.
RoleBuilder& RoleBuilder::withJob(int32_t job, int8_t sex) {
    sketch_.job = job;
    sketch_.sex = sex;
    return *this;
}

RoleBuilder& RoleBuilder::withLevel(int32_t level) {
    sketch_.level = level;
    return *this;
}

RoleBuilder& RoleBuilder::withVip(int32_t level) {
    sketch_.vip = level;
    return *this;
}

RoleBuilder& RoleBuilder::withCopper(int64_t amount) {
    sketch_.belongings.copper = amount;
    return *this;
}

RoleBuilder& RoleBuilder::withPremium(int64_t amount) {
    sketch_.belongings.premium = amount;
    return *this;
}

RoleBuilder& RoleBuilder::withStamina(int64_t amount) {
    sketch_.belongings.stamina = amount;
    return *this;
}

RoleBuilder& RoleBuilder::withBagSize(int16_t cells) {
    sketch_.bagSize = cells;
    return *this;
}

RoleBuilder& RoleBuilder::withCompanions(std::vector<int32_t> ids) {
    sketch_.companions = std::move(ids);
    return *this;
}

RoleBuilder& RoleBuilder::withGear(int32_t gradeLevel, int16_t enhanced) {
    sketch_.gear = gradeLevel;
    sketch_.enhanced = enhanced;
    return *this;
}

RoleBuilder& RoleBuilder::withStagesPassed(int32_t count, StageType type) {
    // `at` throws for a type that has no place in the array.
    sketch_.stagesPassed.at(static_cast<size_t>(type)) = count;
    return *this;
}

// Also drops what earlier `withItem` and `withFate` calls added, so call it before them.
RoleBuilder& RoleBuilder::withEmptyBags() {
    sketch_.spareSlots.clear();
    sketch_.belongings.items.clear();
    sketch_.belongings.fates.clear();
    return *this;
}

RoleBuilder& RoleBuilder::withItem(int32_t itemId, int32_t count) {
    // Added to what the sketch already holds; the same id twice makes two entries.
    sketch_.belongings.items.push_back({itemId, count});
    return *this;
}

RoleBuilder& RoleBuilder::withFate(int32_t baseId) {
    sketch_.belongings.fates.push_back(baseId);
    return *this;
}

// Only sets a flag, as do the next two methods. `build` takes no notice of them, so they matter
// only to a role that goes through `logIn`.
RoleBuilder& RoleBuilder::withGuides() {
    guided_ = true;
    return *this;
}

RoleBuilder& RoleBuilder::withSignInDue() {
    signInDue_ = true;
    return *this;
}

RoleBuilder& RoleBuilder::withNotice() {
    noticed_ = true;
    return *this;
}

// Changes run in the order in which they were added, so a later one sees and may overrule what an
// earlier one did.
RoleBuilder& RoleBuilder::with(std::function<void(server::Role&)> change) {
    changes_.push_back(std::move(change));
    return *this;
}

// Starts from the sketch at each call and leaves the builder as it was, so one builder can make
// several roles.
server::Role RoleBuilder::build() const {
    server::Role role = server::makeRole(sketch_);
    for (const auto& change : changes_) change(role);
    return role;
}

// The builder works on its own copy of the sketch, so the shared game data stays as it is for
// other tests.
RoleBuilder newRole() {
    return RoleBuilder(server::gameData().newcomer).named("云小侠");
}

namespace {

/// Of each guide, only the companions whom the hall recruits for nothing when its function opens.
struct GuideRecruits {
    // A guide without a function is passed over, since no level can be told for its recruits.
    std::optional<FunctionId> function;
    std::vector<int32_t> companions;

    SAVED_FIELDS(function, companions)
};

struct GuideRecruitsTable {
    std::vector<GuideRecruits> guides;

    SAVED_FIELDS(guides)
};

// A companion with the level at which it joined, which `guidedRole` needs to replay the joining.
struct Recruit {
    int32_t companion;
    int32_t joinedAt;  // the level at which its function opened
};

/// Those whom the guides have recruited by that level, in the order in which they came.
std::vector<Recruit> guidedRecruits(int32_t level) {
    // Loaded at the first call and kept for the rest of the run.
    static const GuideRecruitsTable table = server::loadData<GuideRecruitsTable>("guides");
    std::vector<Recruit> recruits;
    for (const GuideRecruits& guide : table.guides) {
        if (!guide.function) continue;
        const auto opens = std::ranges::find(server::gameData().functions, *guide.function, &server::FunctionRow::id);
        // A function that opens at level 12 counts from level 12 on, not at 11. One that the game
        // data does not list is passed over.
        if (opens == server::gameData().functions.end() || opens->level > level) continue;
        for (const int32_t companion : guide.companions) recruits.push_back({companion, opens->level});
    }
    // Stable, so that companions who join at the same level keep the order of the guides.
    std::ranges::stable_sort(recruits, {}, &Recruit::joinedAt);
    return recruits;
}

}  // namespace

RoleBuilder guidedRole(int32_t job, int32_t level) {
    constexpr int kWeaponSlot = 2;
    // From the level at which it can be worn, the guides have the starter weapon put on and enhanced once; the try
    // mostly succeeds.
    constexpr int16_t kGuidedEnhancement = 2;
    // Used twice: for the team's ids, and, copied into the change below, for their places. The
    // copy is needed because the change runs in `build`, after this function has returned.
    const std::vector<Recruit> recruits = guidedRecruits(level);
    std::vector<int32_t> team(recruits.size());
    std::ranges::transform(recruits, team.begin(), &Recruit::companion);
    return newRole()
        .withJob(job)
        .withLevel(level)
        .withCompanions(std::move(team))
        .with([job, level, recruits](server::Role& role) {
            // Each newcomer took the first slot that was open when it joined, and nobody has moved since.
            role.formation = server::Role{}.formation;
            for (const Recruit& recruit : recruits) {
                // The role is put back to the level of each joining, so that the slot is chosen as
                // it was then. With recruits at levels 5 and 12, the first is placed at level 5
                // and the second at 12.
                role.level = recruit.joinedAt;
                server::placeInFormation(role, recruit.companion);
            }
            // Without this the role would stay at the level of its last recruit.
            role.level = level;
            if (level < starter_gear::kLevel) return;
            // `value` throws for a job that has no starter weapon.
            const int32_t weaponId = starter_gear::itemFor(job, kWeaponSlot).value();
            const auto spare = std::ranges::find(role.bag, weaponId, &server::Item::itemId);
            // A weapon already in the bag is used up rather than doubled. It is copied before the
            // erase, which makes `spare` invalid.
            server::Item weapon = spare != role.bag.end() ? *spare : role.makeItem(weaponId);
            if (spare != role.bag.end()) role.bag.erase(spare);
            weapon.level = kGuidedEnhancement;
            // Slots count from 1 and the array from 0, so slot 2 is at index 1.
            role.findUnit(kPlayerRole)->equipment.at(size_t(kWeaponSlot - 1)) = weapon;
        });
}

RoleBuilder veteran() {
    return RoleBuilder(server::gameData().veteran).named("凌云子");
}

// Takes the first account from 900001 up that has no role on this server, so several roles can log
// in during one test.
server::Role& logIn(TestServer& server, server::Connection& connection, const RoleBuilder& role) {
    // Far above the accounts that a test registers.
    server::Seat seat{.accountId = 900001, .serverId = kTestServerId};
    while (server::findRoleAt(*server, seat)) ++seat.accountId;

    // The flags are dealt with after this, because the calls below need the id of the saved role.
    server::Role& saved = server::enrol(*server, seat, role.build());
    if (!role.isGuided()) server::skipGuides(*server, saved.id);
    if (!role.isNoticed()) server::skipNotice(*server, saved.id);
    if (!role.isSignInDue()) server::signToday(*server, saved.id);
    // Filled in by hand in place of a real login. Each connection gets session 1, so the account
    // and the role tell them apart.
    connection.login = {.accountId = seat.accountId, .sessionId = 1, .serverId = seat.serverId, .roleId = saved.id};
    return saved;
}

// The call lives only until this returns, so `work` must not keep a reference to it. Settling
// comes last, when all that `work` has sent is there to deliver.
void actAs(TestServer& server, server::Connection& connection, const std::function<void(server::Call&)>& work) {
    server::Call call{.server = *server, .connection = connection, .destId = connection.login.serverId};
    work(call);
    server.settle();
}

}  // namespace velmoran
