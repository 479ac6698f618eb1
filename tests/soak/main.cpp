// Plays one seed of random play against a misbehaving server, under whatever sanitizers the build has.
//   velmoran-soak --seed S [--actions N] [--check-every N] [--trace] [--report FILE]
//   velmoran-soak --list     the screens that the hub leads to, one a line

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "soak/soak.h"
#include "support/places.h"

int main(int argc, char** argv) {
    using namespace velmoran;
    testing::InitGoogleTest(&argc, argv);

    SoakOptions options;
    std::string report;
    bool list = false;
    CLI::App app{"Random play against a misbehaving local server"};
    app.add_option("--seed", options.seed, "Chooses the moves and the misbehaviour");
    app.add_option("--actions", options.actions, "How many moves to make")->check(CLI::PositiveNumber);
    app.add_option("--check-every", options.checkEvery, "Moves between two checks")->check(CLI::PositiveNumber);
    app.add_flag("--trace", options.trace, "Prints every move");
    app.add_option("--report", report, "A file for the names of the screens reached");
    app.add_flag("--list", list, "Lists the screens that the hub leads to");
    CLI11_PARSE(app, argc, argv);
    options.report = report;

    if (list) {
        const Places places;
        for (const Places::Place& place : places.all()) {
            if (place.fromHub) fmt::print("{}\n", place.name);
        }
        return 0;
    }
    testing::RegisterTest("Soak", fmt::format("Seed{}", options.seed).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [options]() -> testing::Test* { return new Soak(options); });
    return RUN_ALL_TESTS();
}
