#include <algorithm>
#include <ranges>

#include "engine/director.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "support/places.h"
#include "support/random_player.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

// Whether the player gets back to the hub by taps from every place whose opening request is refused or never answered.
namespace velmoran {
namespace {

enum class Fault { Refused, Lost };

constexpr auto kRefusal = "服务器繁忙，请稍后再试";
/// A back button may lead to another place first, as a window over its scene does.
constexpr int kMostTaps = 6;
/// The waiting dialog gives up after 30 s; a switch of scene takes a few more.
constexpr Seconds kGivingUp = 36;

/// The names of every place but the hub itself and the login, which come before the hub.
std::vector<std::string> sweptPlaces() {
    std::vector<std::string> names;
    const Places places;
    for (const Places::Place& place : places.all()) {
        if (place.open && place.route != typeid(route::Home) && place.route != typeid(route::Login)) {
            names.push_back(place.name);
        }
    }
    return names;
}

bool isScreen(const Owned<Node>& node) {
    return node->isVisible() && node->z() >= ZORDER_UI && node->z() < ZORDER_DIALOG;
}

/// The hub, at rest, with nothing over it.
bool atRestInTheHub() {
    const auto* scene = dynamic_cast<const GameScene*>(&runningScene());
    if (!scene || scene->sceneID != SCENE_ID_HOME || engine().director.isChanging() || engine().director.isFading()) {
        return false;
    }
    if (Dialog::state().modal || Dialog::isConfirmUp()) return false;
    const Node* hub = findHost(PopupHost::Hub);
    return hub && std::ranges::none_of(hub->children(), isScreen) &&
           std::ranges::none_of(runningScene().children(), isScreen);
}

/// What a player would tap to leave, while nothing blocks the taps.
Node* wayBack() {
    return Dialog::state().modal ? nullptr : RandomPlayer::wayBack();
}

class WayBack : public Journey {
protected:
    WayBack() : Journey("ways_back") {}

    size_t timesSent(MessageId id) const {
        return static_cast<size_t>(std::ranges::count(server.requests(), id, &Segment::getId));
    }

    /// Opens the place from the hub, and gives what it asked until it was up and at rest, each once, in order.
    std::vector<MessageId> requestsOfTheOpening(const Places::Place& place) {
        constexpr int kPatience = 180;
        enterHub(veteran());
        const size_t before = server.requests().size();
        place.open();
        for (int step = 0; step < kPatience && !(place.isUp && place.isUp()); ++step) robot.step();
        robot.wait(1);
        std::vector<MessageId> asked;
        for (const Segment& request : server.requests() | std::views::drop(before)) {
            if (std::ranges::find(asked, request.getId()) == asked.end()) asked.push_back(request.getId());
        }
        return asked;
    }

    /// Opens the place on a fresh login, with that request of its opening refused or lost, and taps the way back.
    /// Throws what went wrong.
    void leaveAfter(const Places::Place& place, MessageId request, Fault fault) {
        stopClient();
        enterHub(veteran());
        fault == Fault::Refused ? server.refuseNext(request, kRefusal) : server.withholdNext(request);
        const size_t sent = timesSent(request);
        place.open();
        robot.waitUntil([&] { return timesSent(request) > sent; });

        const auto stopped = [] { return atRestInTheHub() || wayBack(); };
        for (int taps = 0;; ++taps) {
            try {
                robot.waitUntil(stopped, kGivingUp);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("no way back after {} taps: {}", taps, error.what()));
            }
            if (atRestInTheHub()) break;
            if (taps == kMostTaps) throw std::runtime_error(fmt::format("not back after {} taps", taps));
            if (taps == 0) robot.screenshot(fmt::format("{}-{}-{}", place.name, nameOf(request), int(fault)));
            robot.tap(*wayBack()).wait(0.5);
        }
        // The answer that comes at last finds the place gone.
        if (fault == Fault::Lost) server.release();
        robot.wait(1);
    }
};

class WayBackJourney : public WayBack, public testing::WithParamInterface<std::string> {
protected:
    const Places::Place& place() const { return *std::ranges::find(places_.all(), GetParam(), &Places::Place::name); }

private:
    Places places_;
};

TEST_P(WayBackJourney, ARefusedOrLostOpeningLeavesAWayBackToTheHub) {
    for (const MessageId request : requestsOfTheOpening(place())) {
        for (const Fault fault : {Fault::Refused, Fault::Lost}) {
            try {
                leaveAfter(place(), request, fault);
            } catch (const std::exception& error) {
                ADD_FAILURE() << nameOf(request) << (fault == Fault::Refused ? " refused: " : " never answered: ")
                              << error.what();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, WayBackJourney, testing::ValuesIn(sweptPlaces()),
                         [](const auto& name) { return name.param; });

class SweepJourney : public WayBack {};

TEST_F(SweepJourney, KnowsEveryRouteAndWhatAnOpeningAsks) {
    const Places places;
    makeClient();
    EXPECT_THAT(places.unknownRoutes(), testing::IsEmpty()) << "the sweep would miss these";
    const Places::Place& arena = *std::ranges::find(places.all(), "Arena", &Places::Place::name);
    EXPECT_THAT(requestsOfTheOpening(arena), testing::ElementsAre(Protocol::BATTLE_RankListArenaRequest));
}

}  // namespace
}  // namespace velmoran
