#include "native/desktop_handset.h"

#include <fmt/format.h>

#include "core/runtime.h"

namespace velmoran {

std::string DesktopHandset::deviceId() {
    constexpr std::string_view kKey = "deviceId";
    Settings& settings = runtime().settings;
    if (settings.getString(kKey).empty()) settings.setString(kKey, fmt::format("{:016x}", runtime().random.next()));
    return settings.getString(kKey);
}

bool DesktopHandset::setAnalyticsAccount(const std::string& accountId) {
    account_ = accountId;
    return true;
}

bool DesktopHandset::reportUse(const std::string& item, int64_t coinNum) {
    uses_.push_back({item, coinNum});
    return true;
}

}  // namespace velmoran
