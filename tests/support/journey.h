#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "app/client.h"
#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"
#include "shell/routes.h"
#include "support/audio_driver.h"
#include "support/log_watch.h"
#include "support/robot.h"
#include "support/roles.h"
#include "support/test_server.h"

namespace velmoran {

/// Plays the real client by taps, over a real socket, against the local server, on virtual time.
/// It also fails on a logged fault (a missing file or glyph, an unread message) and on nodes that outlive the client.
/// The window is 1136x640; `VELMORAN_SIZE=WxH` plays every journey in another, with its screenshots in
/// build/screens-WxH/.
class Journey : public testing::Test {
protected:
    /// Screenshots go to build/screens/<album>/.
    explicit Journey(std::string album, TestServerOptions serverOptions = {});
    void TearDown() override { stopClient(); }

    /// Makes a client from `options`, but shows nothing yet. One that is running is stopped first; its settings stay.
    void makeClient();
    /// Launches the game as a player would. The prologue plays only when `options` are for a `firstRun`.
    void startClient();
    void stopClient();

    /// Logs in with that role, skipping the login screen, and returns with the hub up and at rest.
    /// Makes the client if there is none. The result is the server's own record of the role.
    server::Role& enterHub(const RoleBuilder& role);
    /// Drags the hub's island to the left until `target` stands well inside the window, as a player does on a
    /// narrow one.
    void dragIntoView(const Target& target);
    /// Waits until a scene is up, loading screen and fade behind it.
    void waitForScene(SceneId id, Seconds patience = Robot::kPatience);

    /// Runs server code, such as `grant`, as if the client had asked.
    void onServer(const std::function<void(server::Call&)>& work) { actAs(server, server.connection(), work); }
    /// Moves the clocks of client and server on, without steps in between.
    void skipTime(Seconds time);
    /// The texts of the analytics reports. Only handsets make any: set `options.platform`.
    std::vector<std::string> reportedUses();

    LogWatch log;
    TestServer server;
    TempFolder dataFolder;
    ClientOptions options;
    bool firstRun = false;
    std::optional<Client> client;
    Robot robot;

private:
    /// Fails when the server answered a request that the client keeps for its reply with none that takes it.
    void expectAnswersTaken();

    AudioDriver silence_{AudioDriver::kNone};
};

}  // namespace velmoran
