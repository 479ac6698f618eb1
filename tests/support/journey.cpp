/*
 * Ties a client and a local server into one test that runs on virtual time. `makeClient` builds
 * the client from `options`, so these must be set before it; `startClient` or `enterHub` then
 * brings the game up, and `stopClient` checks the client's answers and nodes before letting it go.
 * The robot's `afterStep` hook keeps the two sides together by moving the server on after the
 * client's step. `VELMORAN_SIZE` picks both the window and the screenshot folder.
 */
#include "support/journey.h"

#include <cstdio>
#include <cstdlib>

#include "engine/director.h"
#include "engine/scheduler.h"
#include "model/common_data.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/widget.h"

namespace velmoran {
namespace {

constexpr const char* kSizeVariable = "VELMORAN_SIZE";

/// The window of `VELMORAN_SIZE`, if it names one.
std::optional<Size> chosenSize() {
    const char* text = std::getenv(kSizeVariable);
    if (!text || !*text) return std::nullopt;
    int width = 0;
    int height = 0;
    char cross = 0;
    char rest = 0;
    // `rest` catches trailing text: "960x720" fills three fields and passes, while "960" fills one
    // and "960x720p" four, and both throw.
    if (std::sscanf(text, "%d%c%d%c", &width, &cross, &height, &rest) != 3 || cross != 'x' || width <= 0 ||
        height <= 0) {
        throw std::invalid_argument(fmt::format("{} should be WxH, such as 960x720, not {}", kSizeVariable, text));
    }
    return Size{float(width), float(height)};
}

std::string shelfFor(const std::optional<Size>& size) {
    return size ? fmt::format("screens-{}x{}", int(size->width), int(size->height)) : "screens";
}

}  // namespace

Journey::Journey(std::string album, TestServerOptions serverOptions)
    : server(std::move(serverOptions)), robot(std::move(album), shelfFor(chosenSize())) {
    options.dataFolder = dataFolder.path();
    options.server.port = server.port();
    options.window.offscreen = true;
    if (const std::optional<Size> size = chosenSize()) options.window.size = *size;
    // Without this hook the server's clock would stand still between calls of `skipTime`, however
    // long the robot waits.
    robot.afterStep = [this] {
        server.clock.advance(kStep);
        server.settle();
    };
}

void Journey::makeClient() {
    // Goes through `stopClient`, since `emplace` alone would destroy a running client without its
    // checks.
    stopClient();
    client.emplace(options);
    // Client and server start from the same time, and the fixed seed makes the client's random
    // choices repeat from run to run.
    runtime().clock = server.clock;
    runtime().random = Random(1);
    if (!firstRun) runtime().settings.setBool("isFirstRun", false);
}

void Journey::startClient() {
    makeClient();
    shell().startup.run();
    robot.step();
}

void Journey::stopClient() {
    if (!client) return;
    // Asks the running shell which replies it takes, so it has to come before the stop.
    expectAnswersTaken();
    client->stop();
    // Counted after `stop`, which is when the nodes should be gone, and before `reset` destroys
    // the client.
    EXPECT_EQ(engine().liveNodes(), 0) << "nodes outlived the client";
    client.reset();
}

void Journey::expectAnswersTaken() {
    const Replies& replies = shell().replies;
    const std::set<MessageId>& kept = sentRequests();
    for (const auto& [request, answer] : server.answers()) {
        if (!kept.contains(request) || !replies.answers(request)) continue;
        // An error reply counts as an answer to whatever was asked. An empty `answer` makes
        // `any_of` false, so a request that got nothing fails as well.
        const bool taken = std::ranges::any_of(
            answer, [&](MessageId reply) { return reply.main == MAIN_ERROR || replies.answers(reply, request); });
        if (!taken) {
            std::string names;
            for (const MessageId reply : answer) names += " " + nameOf(reply);
            ADD_FAILURE() << "the server answers " << nameOf(request) << " with" << (names.empty() ? " nothing" : names)
                          << ", which the client does not take for its answer";
        }
    }
    // The next client's check must not see this one's requests.
    server.forgetTraffic();
}

server::Role& Journey::enterHub(const RoleBuilder& role) {
    if (!client) makeClient();
    shell().startup.start();
    // `logIn` works on the server's end of the connection, so the socket has to be up first.
    robot.waitUntil([] { return baseLayer().socket().isConnected(); });
    server::Role& saved = logIn(server, server.connection(), role);
    baseLayer().socket().setDefaultDestId(kTestServerId);
    commonData().requestPlayerLogin(saved.name, "");
    robot.step();
    waitForScene(SCENE_ID_HOME);
    return saved;
}

void Journey::dragIntoView(const Target& target) {
    constexpr int kMostDrags = 5;
    constexpr float kDrag = 250;
    constexpr float kMargin = 150;
    const auto inView = [&] {
        const std::vector<Node*> found = target.findAll();
        if (found.empty()) return false;
        const float middle = found.front()->worldBounds().center().x;
        return middle >= kMargin && middle <= winSize().width - kMargin;
    };
    // A target that is not found counts as out of view. In a window 1136 wide, the middle must lie
    // between 150 and 986. After five drags it returns either way, without failing.
    for (int drag = 0; drag < kMostDrags && !inView(); ++drag) {
        robot.drag(screenCenter(), {-kDrag, 0}).wait(0.5);
    }
}

void Journey::waitForScene(SceneId id, Seconds patience) {
    robot.waitUntil(
        [id] {
            // The id alone is not enough, as the scene may already be the running one while the
            // change or the fade goes on.
            const auto* scene = dynamic_cast<GameScene*>(&runningScene());
            return scene && scene->sceneID == id && !engine().director.isChanging() && !engine().director.isFading();
        },
        patience);
}

void Journey::skipTime(Seconds time) {
    server.clock.advance(time);
    runtime().clock.advance(time);
    robot.step();
}

std::vector<std::string> Journey::reportedUses() {
    std::vector<std::string> texts;
    for (const DesktopHandset::Use& use : client->handset().reportedUses()) texts.push_back(use.item);
    return texts;
}

}  // namespace velmoran
