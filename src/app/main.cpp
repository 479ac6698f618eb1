/*
 * Reads the command line into flags, builds the client from them and either lists the entrances or
 * runs the main loop. Each flag's callback writes into one shared Flags value, so parsing has to
 * finish before play copies it. Failures from parsing, start-up and the loop arrive at main as
 * exceptions, and main turns them into one line on stderr and an exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/client.h"
#include "core/fault.h"
#include "core/numbers.h"
#include "engine/main_loop.h"
#include "shell/shell.h"

namespace velmoran {
namespace {

struct Flags {
    ClientOptions client;
    /// Empty when `--open` came without a name.
    std::optional<std::string> entrance;
};

/// A whole number from 1 to `most`, or 0.
int parseCount(std::string_view text, int most) {
    // Text that gives no number and a number out of range both end as 0, so a caller has one
    // failure value to test.
    const int number = numberIn<int>(text).value_or(0);
    return number > 0 && number <= most ? number : 0;
}

ServerAddress parseServer(const std::string& text) {
    // The last colon splits the text, so "::1:7000" gives the host "::1" and the port 7000.
    const size_t colon = text.rfind(':');
    const int port = colon == text.npos ? 0 : parseCount(text.substr(colon + 1), UINT16_MAX);
    // A text without a colon has port 0 by now, as has "host:70000", which lies above 65535; colon
    // 0 means an empty host.
    if (colon == 0 || port == 0) throw CLI::ValidationError("--server", "expected HOST:PORT, got " + text);
    return {text.substr(0, colon), uint16_t(port)};
}

Size parseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const size_t cross = text.find('x');
    const Size size{parseCount(text.substr(0, cross), kLongestSide),
                    cross == text.npos ? 0 : parseCount(text.substr(cross + 1), kLongestSide)};
    if (size.empty()) throw CLI::ValidationError("--size", "expected WxH, got " + text);
    return size;
}

void declareFlags(CLI::App& app, Flags& flags) {
    using Text = const std::string&;
    static const std::map<std::string, Platform> kPlatforms{
        {"android", Platform::Android}, {"ios", Platform::Ios}, {"windows", Platform::Windows}};
    ClientOptions& client = flags.client;
    // Options take these defaults when they are added, so this line must come first. A repeated
    // flag then counts with its last value, except for --conf, which keeps all of its lines.
    app.option_defaults()->take_last();
    app.add_option_function<std::string>(
           "--server", [&](Text text) { client.server = parseServer(text); }, "The server to play on")
        ->type_name("HOST:PORT");
    app.add_option_function<std::string>(
           "--size", [&](Text text) { client.window.size = parseSize(text); }, "The window's size (1136x640)")
        ->type_name("WxH");
    app.add_option("--data-dir", client.dataFolder, "Where settings and updates are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // The check runs before the callback, so at() is given only names that the map holds.
    app.add_option_function<std::string>(
           "--platform", [&](Text text) { client.platform = kPlatforms.at(text); }, "Whose branches run (windows)")
        ->check(CLI::IsMember(kPlatforms));
    app.add_option_function<std::vector<std::string>>(
           "--conf",
           [&](const std::vector<std::string>& lines) {
               for (Text line : lines) {
                   if (line.find('=') == line.npos)
                       throw CLI::ValidationError("--conf", "expected KEY=VALUE, got " + line);
                   client.configuration += line + "\n";
               }
           },
           "A line of the configuration, after the packaged ones (CHANNEL_CODE=..., OPEN_UPDATE=true, ...)")
        ->type_name("KEY=VALUE")
        ->take_all();
    app.add_option_function<std::string>(
           "--open", [&](Text text) { flags.entrance = text; },
           "Start at a screen that the game has no way to; alone, list them")
        ->type_name("NAME")
        ->expected(0, 1);
}

void play(const Flags& flags) {
    ClientOptions options = flags.client;
    const bool onlyListing = flags.entrance && flags.entrance->empty();
    options.window.offscreen = onlyListing;
    // The client lives until play returns or throws, so its destructor stops the game only after
    // the loop below has ended.
    const Client client(options);

    Startup& startup = shell().startup;
    if (onlyListing) {
        for (const std::string& name : startup.entranceNames()) fmt::print("{}\n", name);
        return;
    }
    if (!flags.entrance) {
        guarded([&] { startup.run(); });
    } else if (!startup.runFrom(*flags.entrance)) {
        throw std::runtime_error("there is no screen named " + *flags.entrance + "; --open alone lists them");
    }
    MainLoop(engine()).run();
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
    CLI::App app("Velmoran, an online team role-playing game.", "velmoran");
    velmoran::Flags flags;
    velmoran::declareFlags(app, flags);
    try {
        app.parse(argc, argv);
        velmoran::play(flags);
        // Success is what --help throws. It derives from std::exception too, so its handler must
        // stand first, or a request for help would be reported as a failure.
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmoran: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
