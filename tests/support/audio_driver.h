#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace velmoran {

/// Chooses the device of every `Audio` that is made while this lives.
class AudioDriver {
public:
    /// Mixes in real time, for nobody to hear.
    static constexpr const char* kDummy = "dummy";
    static constexpr const char* kNone = "none";

    explicit AudioDriver(const char* name) {
        if (const char* value = std::getenv(kVariable)) before_ = value;
        setenv(kVariable, name, 1);
    }
    AudioDriver(const AudioDriver&) = delete;
    ~AudioDriver() { before_ ? setenv(kVariable, before_->c_str(), 1) : unsetenv(kVariable); }

private:
    static constexpr const char* kVariable = "SDL_AUDIODRIVER";

    std::optional<std::string> before_;
};

}  // namespace velmoran
