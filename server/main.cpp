/*
 * Runs the server as a process: it reads the options, claims the save folder, builds the server
 * with its features and polls until SIGINT or SIGTERM. The claim precedes the Server, so a second
 * process on the same folder stops before it constructs one. Errors are printed to stderr and end
 * the process with code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "protocol/destinations.h"
#include "server/features.h"
#include "server/server.h"

using namespace velmoran;
using namespace velmoran::server;

namespace {

// A signal handler may write to this type; the handler does nothing else, and the loop in serve
// ends after its current round.
volatile std::sig_atomic_t stopRequested = 0;

/// Two servers on one save would undo each other's work. The claim lasts until the process ends.
void claimFolder(const Path& folder) {
    std::filesystem::create_directories(folder);
    // The descriptor is never closed, because closing it would give up the lock. LOCK_NB makes a
    // second server fail at once instead of waiting.
    if (flock(open(folder.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another server is using " + folder.string());
    }
}

void serve(const ServerOptions& options) {
    claimFolder(options.dataFolder);
    const Clock clock;
    Server server(options, clock);
    addFeatures(server);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    // run.sh waits for this line and takes the address from it.
    fmt::print("Listening on 127.0.0.1:{}\n", server.port());
    // Output to a pipe is buffered, so without the flush the script could wait for a line that has
    // not left the process.
    std::fflush(stdout);

    while (!stopRequested) {
        server.wait();
        server.poll();
    }
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options{.port = kDefaultPort, .seed = Random().next()};
    std::string dataFolder = userDataFolder() / "server";

    CLI::App app("Velmoran's local server. It listens on loopback only.");
    app.add_option("--port", options.port, "The port; 0 picks a free one")->capture_default_str();
    app.add_option("--data-dir", dataFolder, "The folder of the save")->capture_default_str();
    app.add_option("--seed", options.seed, "Makes the random numbers repeatable");
    app.add_flag("--veteran", options.veteran, "New roles start at a high level, with everything open");

    try {
        app.parse(argc, argv);
        // CLI11 fills the string during the parse, so it can be copied only now.
        options.dataFolder = dataFolder;
        serve(options);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too, and must be caught ahead of
        // std::exception, its base, to exit with 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmoran-server: {}\n", error.what());
        return 1;
    }
}
