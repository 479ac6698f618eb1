#pragma once

#include "protocol/message_id.h"

namespace velmoran::MainProtocolInfo {

/// What a message is for, in Chinese and with its names, for debugging. Empty for most modules.
std::string describe(MessageId id);

}  // namespace velmoran::MainProtocolInfo
