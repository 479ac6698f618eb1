#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log.h"

namespace velmoran {

/// Collects the log, and fails the test for every fault that it did not say it would provoke.
class LogWatch {
public:
    LogWatch() = default;
    LogWatch(const LogWatch&) = delete;
    ~LogWatch() {
        for (const std::string& fault : faults_) ADD_FAILURE() << "logged fault: " << fault;
    }

    /// Excuses the faults so far that hold `text`, and gives their number.
    int takeFaults(std::string_view text) {
        return std::erase_if(faults_, [&](const std::string& fault) { return fault.find(text) != fault.npos; });
    }

    /// Every line so far.
    const std::string& text() const { return text_; }

private:
    std::vector<std::string> faults_;
    std::string text_;
    Subscription capture_ = log::capture([this](log::Level level, std::string_view line) {
        text_.append(line).append("\n");
        if (level == log::Level::Fault) faults_.emplace_back(line);
    });
};

}  // namespace velmoran
