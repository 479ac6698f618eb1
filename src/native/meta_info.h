#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/current.h"

namespace velmoran {

/// The client's configuration: its servers and channel, and the facts about the device that a login sends.
struct MetaInfo : Current<MetaInfo> {
    /// The packaged configuration file.
    static constexpr std::string_view kFile = "version/conf";

    MetaInfo() = default;

    /// Reads `key=value` lines. A line with a "#" anywhere is a comment, and a later line replaces an earlier one.
    void loadInfos(std::string_view text);
    /// Asks the native layer and the handset for the model, the version name and the device id.
    void loadDeviceFacts();
    /// Puts the update folder in front of the package, unless hot update is switched off.
    void applySearchPaths() const;
    void print() const;

    std::string IP;    // this client's address, as the account centre sees it
    std::string PORT;  // only logged
    std::string CHANNEL_CODE;
    // An id that is missing or no number is 0.
    int32_t ACCOUNT_CENTER_ID = 0;
    int32_t SOCKET_MODULEID = 0;
    int32_t IPD_SERVER_ID = 0;
    /// Unset: no update screen, but what was fetched earlier still counts.
    std::optional<bool> OPEN_UPDATE;
    std::string UPDATE_SITE;
    std::string UPDATE_ROOT;

    std::string DEVICE_MODEL;
    std::string VERSION;
    std::string IMEI;
};

inline MetaInfo& metaInfo() {
    return MetaInfo::current();
}

}  // namespace velmoran
