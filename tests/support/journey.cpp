#include "support/journey.h"

#include "engine/director.h"
#include "engine/scheduler.h"
#include "model/common_data.h"
#include "shell/shell.h"

namespace velmoran {

Journey::Journey(std::string album, TestServerOptions serverOptions)
    : server(std::move(serverOptions)), robot(std::move(album)) {
    options.dataFolder = dataFolder.path();
    options.server.port = server.port();
    options.window.offscreen = true;
    robot.afterStep = [this] {
        server.clock.advance(kStep);
        server.settle();
    };
}

void Journey::makeClient() {
    stopClient();
    client.emplace(options);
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
    client->stop();
    EXPECT_EQ(engine().liveNodes(), 0) << "nodes outlived the client";
    client.reset();
}

server::Role& Journey::enterHub(const RoleBuilder& role) {
    if (!client) makeClient();
    shell().startup.start();
    robot.waitUntil([] { return baseLayer().socket().isConnected(); });
    server::Role& saved = logIn(server, server.connection(), role);
    baseLayer().socket().setDefaultDestId(kTestServerId);
    commonData().requestPlayerLogin(saved.name, "");
    robot.step();
    waitForScene(SCENE_ID_HOME);
    return saved;
}

void Journey::waitForScene(SceneId id, Seconds patience) {
    robot.waitUntil(
        [id] {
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
