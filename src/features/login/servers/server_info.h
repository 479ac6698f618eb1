#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

/// A game server of the list, as the login screen shows it.
struct ServerInfo {
    enum Type : int8_t { TYPE_RECOMMEND = 0, TYPE_RECENT = 1, TYPE_COMMON = 2 };

    std::string name;
    int32_t load = 0;
    int32_t id = 0;
    bool isMaintain = false;
    std::string maintainMsg;
    /// Its place in the server list, from 1.
    int index = 0;
    Type type = TYPE_COMMON;
};

}  // namespace velmoran
