#pragma once

#include <cstdint>
#include <string>

#include "protocol/fields.h"

namespace velmoran {

/// One line of the talk before or after a fight.
struct TalkRecord {
    int8_t type = 0;  // 0 speaker panel, 1 caption, 2 subtitle
    std::string content;
    std::string name;
    int8_t position = 0;  // 0 left, otherwise right
    int32_t iconId = -1;  // below 0 the player speaks

    void fields(auto& io) { io(type, utf(content), utf(name), position, iconId); }
};

}  // namespace velmoran
