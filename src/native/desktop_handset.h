#pragma once

#include <vector>

#include "native/handset.h"

namespace velmoran {

/// Plays the handset on a desktop, so that the Android and iOS branches can run. Nothing leaves the machine.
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

    bool setAnalyticsAccount(const std::string& accountId) override;
    bool reportUse(const std::string& item, int64_t coinNum) override;

    /// The window's minimising and restoring stand in for the activity's.
    void pause() { callBack(HandsetCallback::Pause); }
    void resume() { callBack(HandsetCallback::Resume); }

    /// What an analytics service would have been told.
    const std::string& analyticsAccount() const { return account_; }
    const std::vector<Use>& reportedUses() const { return uses_; }

private:
    /// Made up once for an install.
    static std::string deviceId();

    std::string account_;
    std::vector<Use> uses_;
};

}  // namespace velmoran
