#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/runtime.h"
#include "engine/engine.h"
#include "native/base_layer.h"
#include "native/desktop_handset.h"
#include "native/meta_info.h"
#include "native/update_util.h"

namespace velmoran {

struct ClientOptions {
    Path package = bundledFolder("package");
    Path dataFolder = userDataFolder();
    Platform platform = Platform::Windows;
    ServerAddress server;
    WindowOptions window;
    /// Lines that follow those of the packaged configuration file, and so replace them.
    std::string configuration;
};

/// One run of the game. It owns all run-wide state, and its members stand in the order in which they start.
class Client {
public:
    /// The function key that leaves a channel's account, as the channel's own menu does on a handset.
    static constexpr int kLeaveChannelKey = 2;

    /// Throws, with a line for the player, when the package or the display is missing.
    explicit Client(const ClientOptions& options);
    ~Client();

    /// Ends everything but the engine, which should then hold no node.
    void stop();

    DesktopHandset& handset() { return handset_; }

private:
    struct Game;

    void configure(const std::string& extraLines);

    Runtime runtime_;
    DesktopHandset handset_;
    UpdateUtil updateUtil_;
    BaseLayer baseLayer_;
    MetaInfo metaInfo_;
    Engine engine_;
    std::vector<Subscription> wiring_;
    std::unique_ptr<Game> game_;
};

}  // namespace velmoran
