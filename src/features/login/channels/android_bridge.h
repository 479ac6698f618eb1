#pragma once

#include <array>
#include <string_view>

#include "features/login/channels/channel_login.h"
#include "protocol/channel.h"
#include "shell/sdk_bridge.h"
#include "ui/screen_stack.h"

namespace velmoran {

/// How the Android channels differ. Every one signs in through the activity's channel login.
struct AndroidChannel {
    Channel channel;
    std::string_view name;  // for the log
    /// Where the waiting dialog goes while no login screen is open.
    HostFinder host;
    /// Whether the channel is told of the role that enters a server.
    bool reportsRole = false;
};

inline const std::array<AndroidChannel, 14> kAndroidChannels{{
    {Channel::CHANNEL_DUOKU, "Baidu", findParent},
    {Channel::CHANNEL_COOLMART, "CoolMart", findParent},
    {Channel::CHANNEL_DOWNJOY, "Downjoy", findParent},
    {Channel::CHANNEL_4399, "Four399", findParent},
    {Channel::CHANNEL_GIONEE, "Gionee", findParent},
    {Channel::CHANNEL_HUAWEI, "Huawei", findParent, true},
    {Channel::CHANNEL_LENOVO, "Lenovo", findParent},
    {Channel::CHANNEL_OPPO, "OPPO", findParent},
    {Channel::CHANNEL_QIHOO, "Qihoo", findParent},
    {Channel::CHANNEL_QITIAN, "Qitian", findParent},
    {Channel::CHANNEL_SHOUMENG, "ShouMeng", findParent},
    {Channel::CHANNEL_UC, "UC", findGuideParent, true},
    {Channel::CHANNEL_VIVO, "VIVO", findParent},
    {Channel::CHANNEL_XIAOMI, "Xiaomi", findParent},
}};

/// The bridge of an Android channel's account service: the activity shows the channel's login, whose result and
/// logout come back on the handset's callbacks, and the channel's id and key go to the account centre.
class AndroidBridge : public ChannelBridge {
public:
    explicit AndroidBridge(const AndroidChannel& channel) : channel_(channel) {}

    /// Registers the callbacks anew and opens the channel's login.
    void init() override;
    void sendLoginUser() override;
    void reportRoleInfo() override;

private:
    const AndroidChannel& channel_;
    Subscription loginResult_;
    Subscription logout_;
};

}  // namespace velmoran
