// The figures of the game, or with --probe NAME one of the runs that need a process of their own.

#include <string_view>

#include <benchmark/benchmark.h>

#include "probes.h"

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--probe") {
        return velmoran::runProbe(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
