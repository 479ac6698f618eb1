#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

// Runs that need a process of their own: a start, and the peak of memory. The bench starts itself again with
// `--probe NAME`, and the probe writes one line a figure, "NAME VALUE", to its standard output.
namespace velmoran {

/// A program started with its standard output coming back through a pipe.
struct Spawned {
    pid_t pid = 0;
    FILE* output = nullptr;
};

/// Starts `program` with `words`, its own name first, reading its standard output. Throws when it cannot.
Spawned spawnReading(const std::string& program, std::vector<std::string> words);

/// Runs the named probe in this process, and gives the exit code.
int runProbe(const std::string& name, const std::vector<std::string>& arguments);

struct ProbeLine {
    std::string name;
    double value = 0;
    /// Milliseconds from the launch of the probe to the line.
    double atMs = 0;
};

/// Launches this program as a probe, and gives its lines. Throws when it fails.
std::vector<ProbeLine> launchProbe(const std::vector<std::string>& arguments);

/// The line of that name. Throws when there is none.
const ProbeLine& lineOf(const std::vector<ProbeLine>& lines, const std::string& name);

}  // namespace velmoran
