#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "native/handset.h"

namespace velmoran {

/// Plays the handset on a desktop, so that the Android and iOS branches can run. Nothing leaves the machine: a
/// channel's login succeeds at once with an account of this install, and pages and role reports are only kept.
class DesktopHandset : public Handset {
public:
    struct Use {
        std::string item;
        int64_t coinNum = 0;
        bool operator==(const Use&) const = default;
    };

    std::optional<std::string> getVersionName() override { return "1.2.0"; }
    std::optional<std::string> getDeviceIMEI() override { return deviceId(); }
    std::optional<std::string> getIDFV() override { return deviceId(); }
    /// A desktop takes no pushes.
    std::optional<std::string> getDeviceToken() override { return std::nullopt; }

    void startChannelLogin() override;
    void showTencentLogin(TencentPlatform platform) override;
    void switchTencentAccount(TencentPlatform platform) override { showTencentLogin(platform); }
    std::string fetchPendingLoginResult() override { return std::exchange(pendingLoginResult, {}); }
    void openWebPage(const std::string& address) override { pages_.push_back(address); }
    void reportRole(const RoleReport& role) override { roles_.push_back(role); }

    void initialiseChannel() override;
    void startAdapterLogin() override;

    bool setAnalyticsAccount(const std::string& accountId) override;
    bool reportUse(const std::string& item, int64_t coinNum) override;

    /// Makes the calls back that are due, as a handset would between two frames.
    void poll();

    /// The player leaves the channel's account in the channel's own interface: only once the channel has let
    /// someone in.
    void logOutOfChannel();
    /// A login result that the handset holds for the client, as when the client was gone while the player logged in;
    /// handed out once.
    std::string pendingLoginResult;
    /// The messaging clients that this desktop lacks: asking for their login reports them missing.
    std::set<TencentPlatform> missingMessengers;

    /// The window's minimising and restoring stand in for the activity's.
    void pause() { callBack(HandsetCallback::Pause); }
    void resume() { callBack(HandsetCallback::Resume); }

    /// The id under which a channel knows this install.
    static std::string channelAccount();

    /// What an analytics service would have been told.
    const std::string& analyticsAccount() const { return account_; }
    const std::vector<Use>& reportedUses() const { return uses_; }
    const std::vector<std::string>& openedPages() const { return pages_; }
    const std::vector<RoleReport>& reportedRoles() const { return roles_; }

private:
    /// Made up once for an install.
    static std::string deviceId();
    /// A session key as a channel would hand out, new for each login.
    static std::string sessionKey();

    std::string account_;
    std::vector<Use> uses_;
    std::vector<std::string> pages_;
    std::vector<RoleReport> roles_;
    std::vector<std::function<void()>> due_;
    bool signedIn_ = false;
};

}  // namespace velmoran
