#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/current.h"
#include "core/signal.h"

namespace velmoran {

/// The numbers under which the Android activity calls back.
enum class HandsetCallback { LoginResult = 1, Logout = 2, Pause = 3, Resume = 4, MessengerMissing = 6 };

/// The application's own code on the handset. A query that fails gives nothing.
class Handset : public Current<Handset> {
public:
    virtual ~Handset() = default;

    virtual std::optional<std::string> getVersionName() = 0;
    virtual std::optional<std::string> getDeviceIMEI() = 0;
    virtual std::optional<std::string> getIDFV() = 0;
    virtual std::optional<std::string> getDeviceToken() = 0;

    // The analytics service. Both say whether the call went through.
    virtual bool setAnalyticsAccount(const std::string& accountId) = 0;
    virtual bool reportUse(const std::string& item, int64_t coinNum) = 0;

    /// Every function registered under a number is called, with one text.
    Subscription registerCallback(HandsetCallback id, Callback<const std::string&> function) {
        return callbacks_[id].connect(std::move(function));
    }

protected:
    void callBack(HandsetCallback id, const std::string& text = {}) { callbacks_[id].emit(text); }

private:
    std::map<HandsetCallback, Signal<const std::string&>> callbacks_;
};

inline Handset& handset() {
    return Handset::current();
}

}  // namespace velmoran
