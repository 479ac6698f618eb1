#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/current.h"
#include "core/signal.h"

namespace velmoran {

/// The numbers under which the Android activity calls back, always with one text.
enum class HandsetCallback { LoginResult = 1, Logout = 2, Pause = 3, Resume = 4, MessengerMissing = 6 };

/// The kinds of call that a channel's iOS adapter makes, with the texts that each one names.
enum class AdapterCallback { Initialised = 0, LoginFinished = 1 };

/// The two accounts of the Tencent channel's strip.
enum class TencentPlatform { WeChat = 0, QQ = 1 };

/// What a channel is told of the role that has entered a server.
struct RoleReport {
    std::string playerName;
    std::string serverName;
    int32_t playerId = 0;
    int level = 0;
    int32_t serverId = 0;
};

/// The application's own code on the handset: the Android activity, the iOS adapter of the build's channel and the
/// analytics classes beside them. A query that fails gives nothing. Every callback comes on the client's one thread.
class Handset : public Current<Handset> {
public:
    virtual ~Handset() = default;

    virtual std::optional<std::string> getVersionName() = 0;
    virtual std::optional<std::string> getDeviceIMEI() = 0;
    virtual std::optional<std::string> getIDFV() = 0;
    virtual std::optional<std::string> getDeviceToken() = 0;

    // The Android activity's channel services. Their outcomes come on `HandsetCallback::LoginResult`.
    virtual void startChannelLogin() = 0;
    virtual void showTencentLogin(TencentPlatform platform) = 0;
    virtual void switchTencentAccount(TencentPlatform platform) = 0;
    /// A login result that came while the client could not take it, in the form of the callback's text; or "".
    virtual std::string fetchPendingLoginResult() = 0;
    virtual void openWebPage(const std::string& address) = 0;
    virtual void reportRole(const RoleReport& role) = 0;

    // The iOS adapter of the build's channel. Their outcomes come on `AdapterCallback`s.
    virtual void initialiseChannel() = 0;
    virtual void startAdapterLogin() = 0;

    // The analytics service. Both say whether the call went through.
    virtual bool setAnalyticsAccount(const std::string& accountId) = 0;
    virtual bool reportUse(const std::string& item, int64_t coinNum) = 0;

    /// Every function registered under a number is called.
    Subscription registerCallback(HandsetCallback id, Callback<const std::string&> function) {
        return callbacks_[id].connect(std::move(function));
    }
    Subscription registerCallback(AdapterCallback type, Callback<const std::vector<std::string>&> function) {
        return adapterCallbacks_[type].connect(std::move(function));
    }

protected:
    void callBack(HandsetCallback id, const std::string& text = {}) { callbacks_[id].emit(text); }
    void callBack(AdapterCallback type, const std::vector<std::string>& texts) { adapterCallbacks_[type].emit(texts); }

private:
    std::map<HandsetCallback, Signal<const std::string&>> callbacks_;
    std::map<AdapterCallback, Signal<const std::vector<std::string>&>> adapterCallbacks_;
};

inline Handset& handset() {
    return Handset::current();
}

}  // namespace velmoran
