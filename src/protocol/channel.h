#pragma once

#include <string_view>

namespace velmoran {

/// The distribution channel that a build is made for.
enum class Channel {
    Unknown,
    CHANNEL_NORMAL,
    CHANNEL_TONGBUTUI,
    CHANNEL_PP,
    CHANNEL_KUAIYONG,
    CHANNEL_TENCENT,
    CHANNEL_QIHOO,
    CHANNEL_DUOKU,
    CHANNEL_XIAOMI,
    CHANNEL_UC,
    CHANNEL_LENOVO,
    CHANNEL_OPPO,
    CHANNEL_GIONEE,
    CHANNEL_HUAWEI,
    CHANNEL_VIVO,
    CHANNEL_COOLMART,
    CHANNEL_4399,
    CHANNEL_BRENNIK,
    CHANNEL_SHOUMENG,
    CHANNEL_DOWNJOY,
    CHANNEL_QITIAN
};

Channel channelOf(std::string_view code);

/// Whether a channel's players sign in with its accounts rather than the game's.
constexpr bool hasOwnAccountService(Channel channel) {
    return channel != Channel::Unknown && channel != Channel::CHANNEL_NORMAL && channel != Channel::CHANNEL_BRENNIK;
}

}  // namespace velmoran
