#pragma once

#include "native/meta_info.h"
#include "protocol/channel.h"

namespace velmoran {

/// The channel that the configured `CHANNEL_CODE` names.
inline Channel configuredChannel() {
    return channelOf(metaInfo().CHANNEL_CODE);
}

/// Whether this is a channel's build. The maker's own channel counts, although it signs in with the game's accounts.
inline bool hasSDK() {
    return configuredChannel() != Channel::Unknown && configuredChannel() != Channel::CHANNEL_NORMAL;
}

}  // namespace velmoran
