#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/log.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "support/audio_driver.h"
#include "support/temp_folder.h"

namespace velmoran {

/// The bytes of a fuzzer's input as text.
inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A bare engine on the real package, drawing off screen, without sound or log, for the whole of a fuzzer's run.
/// Files written into `folder` come before the package's.
struct Offscreen {
    Offscreen() { runtime.files.setSearchPaths({folder.path(), runtime.files.packageFolder()}); }

    Subscription quiet = log::capture([](log::Level, std::string_view) {});
    AudioDriver silence{AudioDriver::kNone};
    TempFolder folder;
    Runtime runtime{bundledFolder("package"), folder.path()};
    Engine engine{{.offscreen = true}};
};

}  // namespace velmoran
