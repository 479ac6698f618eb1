#pragma once

#include "core/clock.h"
#include "core/current.h"
#include "core/files.h"
#include "core/random.h"
#include "core/settings.h"

namespace velmoran {

/// Whose branches of the client run.
enum class Platform { Android, Ios, Windows };

/// What every layer of one running client takes from the world outside. A test sets the clock and the seed.
struct Runtime : Current<Runtime> {
    Runtime(const Path& package, const Path& dataFolder, Platform runAs = Platform::Windows)
        : platform(runAs), files(package, dataFolder), settings(dataFolder / "settings.json") {}

    const Platform platform;
    Files files;
    Settings settings;
    Clock clock;
    Random random;
};

inline Runtime& runtime() {
    return Runtime::current();
}

}  // namespace velmoran
