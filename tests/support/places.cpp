/*
 * Keeps a table that gives a route type a name, a test for being up and a way to open it. The
 * constructor fills the table. Calls of `look` add the names of what is up to `reached_`, which
 * only grows, and `missed` lists what the hub leads to and no look has found. `unknownRoutes`
 * holds the table against the routes that the shell has registered, so a new route without an
 * entry here shows up by name.
 */
#include "support/places.h"

#include <cxxabi.h>

#include "engine/director.h"
#include "features/login/create_role/create_role.h"
#include "features/login/update/update_ui.h"
#include "server/role/roster.h"
#include "shell/routes.h"
#include "shell/shell.h"

namespace velmoran {
namespace {

// A scene still being changed to does not count. A fade does not matter here, unlike in
// `Journey::waitForScene`.
bool sceneIsUp(SceneId id) {
    const auto* scene = dynamic_cast<const GameScene*>(&runningScene());
    return scene && scene->sceneID == id && !engine().director.isChanging();
}

// Based on `bool`, so that a value converts straight into `Place::fromHub` while the table reads
// in words.
enum Reach : bool { kNoWayIn = false, kFromHub = true };

// A route with a scene is up when that scene runs; another is asked through `isUp<R>`. Either way
// `open` uses a default-made `R`, so a route that needs an argument has to be written out in the
// table.
template <class R>
Places::Place place(std::string name, Reach reach = kFromHub) {
    if constexpr (SceneRoute<R>) {
        return {std::move(name), typeid(R), reach, [] { return sceneIsUp(R::scene); }, [] { open(R{}); }};
    } else {
        return {std::move(name), typeid(R), reach, [] { return isUp<R>(); }, [] { open(R{}); }};
    }
}

/// A route that opens another's screen or a dialog, or sends a request whose reply does.
template <class R>
Places::Place action(std::string name) {
    // The empty `isUp` makes `look` pass it over, and `kNoWayIn` keeps it out of `missed`. It is
    // listed so that `unknownRoutes` knows its type.
    return {std::move(name), typeid(R), kNoWayIn, {}, [] { open(R{}); }};
}

// `__cxa_demangle` returns memory from `malloc`, hence `std::free` as the deleter. It returns null
// on failure, and then the raw type name serves.
std::string demangled(const std::type_index& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Places::Places() {
    using namespace route;
    // Names must be unique, because `reached_` goes by name and two entries with one name would
    // share a mark. `OtherPlayer` is written out because it needs a player's id and takes the
    // first bot's. `Update` and `CreateRole` are recognised by their `inst`, and have no `open`:
    // calling an empty `std::function` throws, so test it first.
    places_ = {
        place<Home>("Home"),
        place<Battle>("Battle"),
        place<StageMap>("StageMap"),
        place<EliteMap>("EliteMap"),
        place<ActivityMap>("ActivityMap"),
        place<Arena>("Arena"),
        place<Recruit>("Recruit"),
        place<FatePalace>("FatePalace"),
        place<PeachGarden>("PeachGarden"),
        place<Guild>("Guild"),
        place<Escort>("Escort"),
        place<OpenChapter>("OpenChapter"),
        place<Tasks>("Tasks"),
        place<DailyTasks>("DailyTasks"),
        place<Bounties>("Bounties"),
        place<DragonBall>("DragonBall"),
        place<RoleInfo>("RoleInfo"),
        place<Enhance>("Enhance"),
        place<GemSynthesis>("GemSynthesis"),
        place<Refining>("Refining"),
        place<FateBag>("FateBag"),
        place<Formation>("Formation"),
        place<Chat>("Chat"),
        place<Messages>("Messages"),
        place<Friends>("Friends"),
        place<GuildList>("GuildList"),
        place<SkyActivities>("SkyActivities"),
        place<Adventure>("Adventure"),
        place<GemHunt>("GemHunt"),
        place<SeizeTreasure>("SeizeTreasure"),
        place<Fortune>("Fortune"),
        place<MoneyTree>("MoneyTree"),
        place<Campaigns>("Campaigns"),
        place<SevenLogin>("SevenLogin"),
        place<SignIn>("SignIn"),
        place<OnlineGift>("OnlineGift"),
        place<Rankings>("Rankings"),
        place<MysteryShop>("MysteryShop"),
        place<VipIntro>("VipIntro"),
        place<FirstRecharge>("FirstRecharge"),
        {"OtherPlayer", typeid(OtherPlayer), kFromHub, [] { return isUp<OtherPlayer>(); },
         [] { open(OtherPlayer{.playerId = server::bots().front().id}); }},
        // Before the hub, or opened only by a start with `--open`.
        place<Login>("Login", kNoWayIn),
        {"Update", typeid(Update), kNoWayIn, [] { return static_cast<bool>(UpdateUI::inst); }},
        {"CreateRole", typeid(route::CreateRole), kNoWayIn,
         [] { return static_cast<bool>(velmoran::CreateRole::inst); }},
        place<BeastAltarScene>("BeastAltarScene", kNoWayIn),
        place<BeastAltar>("BeastAltar", kNoWayIn),
        place<GemInlayScene>("GemInlayScene", kNoWayIn),
        place<RefiningScene>("RefiningScene", kNoWayIn),
        place<SkillBoard>("SkillBoard", kNoWayIn),
        action<OwnGuild>("OwnGuild"),
        action<GuildDonation>("GuildDonation"),
        action<VipLevelUp>("VipLevelUp"),
        action<BuyPower>("BuyPower"),
    };
}

std::vector<std::string> Places::unknownRoutes() const {
    std::vector<std::string> unknown;
    for (const std::type_index& route : shell().routes.registered()) {
        // Compares types, not names, so an entry's name is free to differ from its route's.
        if (std::ranges::none_of(places_, [&](const Place& known) { return known.route == route; })) {
            unknown.push_back(demangled(route));
        }
    }
    return unknown;
}

void Places::look() {
    for (const Place& each : places_) {
        // The first test guards against calling an empty function, which would throw. A place
        // already reached is not asked again.
        if (each.isUp && !reached_.contains(each.name) && each.isUp()) reached_.insert(each.name);
    }
}

std::vector<std::string> Places::missed() const {
    std::vector<std::string> names;
    for (const Place& each : places_) {
        // An entry with `kFromHub` but no `isUp` would be listed here for good, since `look` could
        // never mark it.
        if (each.fromHub && !reached_.contains(each.name)) names.push_back(each.name);
    }
    return names;
}

}  // namespace velmoran
