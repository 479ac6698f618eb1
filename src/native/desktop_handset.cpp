/*
 * Answers login requests with made-up results and keeps analytics calls in memory. A request never
 * calls back from within itself: it queues a function in `due_`, which runs at the next `poll`.
 * The account comes from an id kept in the settings, so it stays the same between logins, while
 * session keys are drawn anew.
 */
#include "native/desktop_handset.h"

#include <utility>

#include <fmt/format.h>

#include "core/runtime.h"

namespace velmoran {
namespace {

constexpr auto kSuccess = "success";

std::string join(const std::vector<std::string>& fields) {
    return fmt::format("{}", fmt::join(fields, "|"));
}

}  // namespace

std::string DesktopHandset::deviceId() {
    constexpr std::string_view kKey = "deviceId";
    Settings& settings = runtime().settings;
    if (settings.getString(kKey).empty()) settings.setString(kKey, fmt::format("{:016x}", runtime().random.next()));
    return settings.getString(kKey);
}

std::string DesktopHandset::channelAccount() {
    return "desktop-" + deviceId();
}

std::string DesktopHandset::sessionKey() {
    return fmt::format("{:016x}{:016x}", runtime().random.next(), runtime().random.next());
}

void DesktopHandset::startChannelLogin() {
    // The text is built at the request, but `signedIn_` is set only on delivery: a logout before
    // that `poll` is ignored unless an earlier login still holds.
    due_.emplace_back([this, text = join({kSuccess, channelAccount(), sessionKey()})] {
        signedIn_ = true;
        callBack(HandsetCallback::LoginResult, text);
    });
}

void DesktopHandset::showTencentLogin(TencentPlatform platform) {
    if (missingMessengers.contains(platform)) {
        const std::string client = platform == TencentPlatform::QQ ? "QQ" : "微信";
        due_.emplace_back([this, client] { callBack(HandsetCallback::MessengerMissing, client); });
        return;
    }
    const std::string account = fmt::format("{}-{}", platform == TencentPlatform::QQ ? "qq" : "wx", channelAccount());
    due_.emplace_back([this, text = join({kSuccess, account, sessionKey(), sessionKey()})] {
        signedIn_ = true;
        callBack(HandsetCallback::LoginResult, text);
    });
}

void DesktopHandset::logOutOfChannel() {
    // The flag is cleared at once, so a second logout before the next login queues nothing.
    if (!std::exchange(signedIn_, false)) return;
    due_.emplace_back([this] { callBack(HandsetCallback::Logout, kSuccess); });
}

void DesktopHandset::initialiseChannel() {
    due_.emplace_back([this] { callBack(AdapterCallback::Initialised, {kSuccess}); });
}

void DesktopHandset::startAdapterLogin() {
    // The adapter's texts stay separate, where the Android results are joined with `|`.
    due_.emplace_back([this, texts = std::vector<std::string>{kSuccess, channelAccount(), "云游客", sessionKey()}] {
        callBack(AdapterCallback::LoginFinished, texts);
    });
}

// The queue is emptied before the loop, so a call queued meanwhile waits for the next `poll`
// instead of changing the list being walked.
void DesktopHandset::poll() {
    // A call back may ask for the next one.
    for (const auto& call : std::exchange(due_, {})) call();
}

bool DesktopHandset::setAnalyticsAccount(const std::string& accountId) {
    account_ = accountId;
    return true;
}

bool DesktopHandset::reportUse(const std::string& item, int64_t coinNum) {
    uses_.push_back({item, coinNum});
    return true;
}

}  // namespace velmoran
