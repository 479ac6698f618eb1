#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "shell/routes.h"

namespace velmoran {

/// The volume of music, but for what a battle changes for a while.
inline constexpr float kMusicVolume = 0.4f;

/// The road from launch to the login screen: splash, prologue, hot update, connection.
/// A step whose route nobody has registered is skipped.
class Startup : QObject {
public:
    Startup(Routes& routes, SceneManager& scenes) : routes_(routes), scenes_(scenes) {}

    void run();
    /// The prologue calls this when it is over.
    void showUpdateOrLogin();
    /// After a hot update: forgets every picture, animation and sound, so that the fetched files are read.
    static void reloadFiles();
    /// Starts the connection, unless it is up. Every road comes here once.
    void start();

    /// The connection has been started; from here on it is watched.
    Signal<> connecting;

    enum class Needs { Nothing, Login };
    /// Names a screen to which the game has no way in, for `--open`.
    void addEntrance(std::string name, Needs needs, Callback<> open);
    std::vector<std::string> entranceNames() const;
    /// Runs from that entrance instead. False when there is none of that name.
    [[nodiscard]] bool runFrom(const std::string& entrance);

private:
    struct Entrance {
        Needs needs;
        Callback<> open;
    };

    static void prepareSound();
    void chooseRoad();

    Routes& routes_;
    SceneManager& scenes_;
    std::map<std::string, Entrance> entrances_;
    Timer awaitingHub_;
};

}  // namespace velmoran
