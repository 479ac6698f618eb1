#pragma once

#include "shell/sdk_bridge.h"

namespace velmoran {

/// The bridge of the Tencent channel, whose players sign in with WeChat or QQ. The login screen's strip chooses the
/// platform and asks for its login; a logout in the platform's own interface opens that login again where the player
/// is.
class MSDK : public ChannelBridge {
public:
    static constexpr auto LOG_PLAT_WX = TencentPlatform::WeChat;
    static constexpr auto LOG_PLAT_QQ = TencentPlatform::QQ;
    /// Where a missing messaging client can be had, for either platform.
    static constexpr auto kClientDownloadPage = "https://weixin.qq.com/";

    MSDK() { init(); }

    /// Registers the callbacks; the login waits for the strip.
    void init() override;
    /// Shows the login of the platform that the strip chose.
    bool login() override;
    void sendLoginUser() override;
    /// Gives the strip back in its account-switch mode.
    bool changeAcc() override;

private:
    void onLogout(const std::string& text);
    static void onMessengerMissing(const std::string& client);

    bool initialised_ = false;
    std::vector<Subscription> callbacks_;
};

}  // namespace velmoran
