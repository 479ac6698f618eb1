// The start against a bare window's, the first opening of each screen, and the peak of memory after tours of them.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include <SDL.h>
#include <sys/wait.h>

#include "app/client.h"
#include "engine/director.h"
#include "engine/scheduler.h"
#include "measure.h"
#include "play.h"
#include "probes.h"
#include "shell/loading_scene.h"
#include "shell/scene_manager.h"
#include "shell/shell.h"
#include "support/places.h"
#include "support/random_player.h"

namespace velmoran {
namespace {

constexpr int kLaunches = 7;
constexpr int kTours = 3;
constexpr Seconds kLoginPatience = 30;
/// The taps that may close what a screen opened, before the bench switches to the hub itself.
constexpr int kTapsBack = 40;

/// Milliseconds of processor time that this process, all its threads together, has taken since its launch: a busy
/// machine changes it far less than the time on the clock.
double processorMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The process's peak of resident memory so far, in kilobytes.
double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6));
    }
    return 0;
}

void say(const std::string& name, double value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

bool sceneIsUp(SceneId id) {
    const auto* scene = dynamic_cast<const GameScene*>(&runningScene());
    return scene && scene->sceneID == id && !engine().director.isChanging();
}

/// The local server as a program of its own, so that a start carries none of its work.
class ServerProgram {
public:
    ServerProgram() {
        const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmoran-server";
        const std::string path = program.string();
        const Spawned server =
            spawnReading(path, {path, "--port", "0", "--data-dir", folder_.path().string(), "--veteran"});
        pid_ = server.pid;
        output_ = server.output;
        char greeting[128] = {};
        if (!std::fgets(greeting, sizeof greeting, output_)) throw std::runtime_error("no local server");
        const std::string line(greeting);
        port_ = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        fclose(output_);
    }

    int port() const { return port_; }

private:
    TempFolder folder_;
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    int port_ = 0;
};

struct Opening {
    double ms = 0;
    bool loaded = false;
};

/// Opens a place from the hub, and gives the milliseconds of the game's own work until its first frame with
/// nothing more asked of the server, and whether a loading screen came up on the way.
Opening open(Play& play, const Places::Place& place) {
    Opening opening;
    const auto timed = [&](auto&& work) {
        const double start = processorMs();
        work();
        opening.ms += processorMs() - start;
        opening.loaded = opening.loaded || Loading::inst;
        play.betweenFrames();
    };
    timed([&] { place.open(); });
    for (Seconds waited = 0; !place.isUp(); waited += kStep) {
        if (waited > Robot::kPatience) throw std::runtime_error(place.name + " did not open");
        timed(Play::frame);
    }
    // Its first frame, and those that answer what the opening asked.
    size_t seen = 0;
    do {
        seen = play.server.requests().size();
        timed(Play::frame);
    } while (play.server.requests().size() != seen);
    return opening;
}

void backToHub(Play& play, const Places::Place& place) {
    const auto atHub = [&] {
        return !place.isUp() && sceneIsUp(SCENE_ID_HOME) && !engine().director.isFading() && !RandomPlayer::wayBack();
    };
    for (int tap = 0; tap < kTapsBack && !atHub(); ++tap) {
        if (Node* back = engine().director.isChanging() ? nullptr : RandomPlayer::wayBack()) {
            play.robot.tapAt(middleOf(*back));
        }
        play.robot.wait(1);
    }
    if (atHub()) return;
    velmoran::open(route::Home{});
    play.waitForScene(SCENE_ID_HOME);
}

/// The places that a tour opens: all that the hub leads to, but the battle, which is measured of its own.
bool isToured(const Places::Place& place) {
    return place.fromHub && place.isUp && place.name != "Home" && place.name != "Battle";
}

}  // namespace

int bareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    say("frame", processorMs());
    say("peak", peakMemory());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int launchToLogin(int port) {
    const TempFolder data;
    const AudioDriver silence{AudioDriver::kNone};
    ClientOptions options;
    options.dataFolder = data.path();
    options.server.port = uint16_t(port);
    options.window.offscreen = true;
    Client client(options);
    // A returning player's start: the prologue plays only once.
    runtime().settings.setBool("isFirstRun", false);
    shell().startup.run();
    // Frames as the main loop makes them, until one shows the login scene.
    for (Seconds waited = 0;; waited += kStep) {
        if (waited > kLoginPatience) return 1;
        engine().step();
        const bool shown = sceneIsUp(SCENE_ID_LOGO);
        engine().draw();
        Play::finishFrame();
        if (shown) break;
    }
    say("frame", processorMs());
    client.stop();
    return 0;
}

int tourOfScreens(int tours) {
    Play play;
    play.enterHub(veteran());
    const Places places;
    for (int tour = 1; tour <= tours; ++tour) {
        for (const Places::Place& place : places.all()) {
            if (!isToured(place)) continue;
            const Opening opening = open(play, place);
            if (tour == 1) say((opening.loaded ? "loaded:" : "open:") + place.name, opening.ms);
            backToHub(play, place);
        }
        say(fmt::format("peak{}", tour), peakMemory());
    }
    return 0;
}

namespace {

void startAgainstBare(benchmark::State& state) {
    const ServerProgram server;
    std::vector<double> bare, start, bareOnClock, startOnClock;
    for (auto _ : state) {
        const ProbeLine bareFrame = lineOf(launchProbe({"bare"}), "frame");
        const ProbeLine loginFrame = lineOf(launchProbe({"start", std::to_string(server.port())}), "frame");
        bare.push_back(bareFrame.value);
        start.push_back(loginFrame.value);
        bareOnClock.push_back(bareFrame.atMs);
        startOnClock.push_back(loginFrame.atMs);
    }
    state.SetLabel(fmt::format("processor time: bare {:.0f} ms, to the login {:.0f} ms; on the clock {:.0f} and {:.0f}",
                               median(bare), median(start), median(bareOnClock), median(startOnClock)));
    state.counters["start_vs_bare"] = median(start) / median(bare);
}
BENCHMARK(startAgainstBare)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

void toursAgainstBare(benchmark::State& state) {
    std::vector<double> bareTimes, bareMemory, peaks, growths;
    std::map<std::string, std::vector<double>> openings;
    for (auto _ : state) {
        const auto bare = launchProbe({"bare"});
        bareTimes.push_back(lineOf(bare, "frame").value);
        bareMemory.push_back(lineOf(bare, "peak").value);
        const auto tour = launchProbe({"tour", "2"});
        for (const ProbeLine& line : tour) {
            if (line.name.starts_with("open:")) openings[line.name.substr(5)].push_back(line.value);
        }
        peaks.push_back(lineOf(tour, "peak1").value);
        growths.push_back(lineOf(tour, "peak2").value / lineOf(tour, "peak1").value);
    }
    std::string slowest;
    double slowestMs = 0;
    for (const auto& [name, times] : openings) {
        if (median(times) > slowestMs) slowest = name, slowestMs = median(times);
    }
    state.SetLabel(fmt::format("bare {:.0f} ms and {:.0f} MB; slowest {} in {:.0f} ms; {:.0f} MB after a tour",
                               median(bareTimes), median(bareMemory) / 1024, slowest, slowestMs, median(peaks) / 1024));
    state.counters["slowest_open_vs_bare"] = slowestMs / median(bareTimes);
    state.counters["memory_vs_bare"] = median(peaks) / median(bareMemory);
    state.counters["second_tour_growth"] = median(growths);
}
BENCHMARK(toursAgainstBare)->Iterations(kTours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmoran
