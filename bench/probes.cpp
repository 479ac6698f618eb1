/*
 * Runs measurements in child processes and collects what they print. launchProbe() starts this
 * same program with --probe, and in the child runProbe() picks the run by its name. spawnReading()
 * ties the child's output to a pipe, from which lines of a name and a number come back with their
 * time of arrival.
 */
#include "probes.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmoran {

int bareWindow();
int launchToLogin(int port);
int tourOfScreens(int tours);

namespace {

using Wall = std::chrono::steady_clock;

double msSince(Wall::time_point start) {
    return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
}

int numberAt(const std::vector<std::string>& arguments, size_t index) {
    if (index >= arguments.size()) throw std::runtime_error("the probe lacks an argument");
    return std::stoi(arguments[index]);
}

}  // namespace

int runProbe(const std::string& name, const std::vector<std::string>& arguments) {
    if (name == "bare") return bareWindow();
    if (name == "start") return launchToLogin(numberAt(arguments, 0));
    if (name == "tour") return tourOfScreens(numberAt(arguments, 0));
    fmt::print(stderr, "there is no probe named {}\n", name);
    // Any exit code but 0 makes launchProbe() throw in the parent.
    return 2;
}

Spawned spawnReading(const std::string& program, std::vector<std::string> words) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into `words`, this function's own copy, which outlives the spawn. The list
    // must end with a null.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These run in the child in this order: the pipe's end has to become the standard output
    // before the original is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    Spawned spawned;
    const int failed = posix_spawn(&spawned.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, reading would never come to the end of the file.
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program);
    }
    // The caller now owns both the stream and the process, and has to close the one and wait for
    // the other.
    spawned.output = fdopen(pipeEnds[0], "r");
    return spawned;
}

std::vector<ProbeLine> launchProbe(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"velmoran-bench", "--probe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Taken before the spawn, so the arrival times include starting the process.
    const Wall::time_point launch = Wall::now();
    const auto [child, output] = spawnReading("/proc/self/exe", std::move(words));

    std::vector<ProbeLine> lines;
    char* text = nullptr;
    size_t capacity = 0;
    while (getline(&text, &capacity, output) > 0) {
        const double atMs = msSince(launch);
        std::istringstream line(text);
        ProbeLine read{.atMs = atMs};
        // Lines that are not a word followed by a number are passed over, so other output does no
        // harm.
        if (line >> read.name >> read.value) lines.push_back(read);
    }
    free(text);
    fclose(output);
    int status = 0;
    // Reaps the child. Its status is checked before the lines are returned, so a run that failed
    // halfway gives no figures.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the probe {} failed", fmt::join(arguments, " ")));
    }
    return lines;
}

// Gives the first match, as a reference into `lines`: from a temporary list, copy it within the
// same expression.
const ProbeLine& lineOf(const std::vector<ProbeLine>& lines, const std::string& name) {
    for (const ProbeLine& line : lines) {
        if (line.name == name) return line;
    }
    throw std::runtime_error("the probe said nothing of " + name);
}

}  // namespace velmoran
