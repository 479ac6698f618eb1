#pragma once

#include <vector>

#include "shell/sdk_bridge.h"

namespace velmoran {

/// The Tongbu channel's bridge: its iOS adapter starts the SDK, then its login, whose user id, nickname and session id
/// go to the account centre by a message of their own.
class TBSDK : public ChannelBridge {
public:
    /// Registers the adapter's callbacks anew and starts the SDK, which then opens the login.
    void init() override;
    bool login() override;
    void sendLoginUser() override;
    /// A new start of the SDK, and so a new login.
    bool changeAcc() override;

private:
    static void onLoginFinished(const std::vector<std::string>& values);

    std::vector<Subscription> callbacks_;
};

/// The Kuaiyong and PP bridges, which only show the outcome of their channel's login on the developer's channel demo.
/// Their builds never reach the account centre.
class DemoBridge : public ChannelBridge {
public:
    enum class Kind { KYSDK, PPSDK };

    explicit DemoBridge(Kind kind) : kind_(kind) {}

    void init() override;

private:
    void onLoginFinished(const std::vector<std::string>& values) const;

    Kind kind_;
    std::vector<Subscription> callbacks_;
};

}  // namespace velmoran
