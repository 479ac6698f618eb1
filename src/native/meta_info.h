#pragma once

#include <cstdint>
#include <string>

#include "core/current.h"

namespace velmoran {

/// The client's configuration: its servers and channel, and the facts about the device that a login sends.
struct MetaInfo : Current<MetaInfo> {
    MetaInfo() = default;

    std::string IP;  // this client's address, as the account centre sees it
    std::string CHANNEL_CODE;
    int32_t IPD_SERVER_ID = 0;

    std::string DEVICE_MODEL;
    std::string VERSION;
    std::string IMEI;
};

inline MetaInfo& metaInfo() {
    return MetaInfo::current();
}

}  // namespace velmoran
