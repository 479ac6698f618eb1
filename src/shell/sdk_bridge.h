#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/current.h"
#include "core/signal.h"
#include "native/channel.h"
#include "native/handset.h"
#include "protocol/message_id.h"

namespace velmoran {

/// A channel's own account service, reached through the handset. Each operation is optional: one that a bridge lacks
/// answers false, or does nothing.
class ChannelBridge {
public:
    virtual ~ChannelBridge() = default;

    /// Registers the bridge's callbacks, and on most channels starts the channel's login.
    virtual void init() {}
    virtual bool login() { return false; }
    /// Sends the account-centre login with the channel's id and key.
    virtual void sendLoginUser() {}
    virtual bool changeAcc() { return false; }
    virtual bool isHasChangeAcc() { return false; }
    virtual void reportRoleInfo() {}

protected:
    /// Tells the handset who has entered which server, in the form that the channels take.
    static void reportRoleToHandset();
};

/// Which channel this build is for, the login state that all bridges share, and the bridge itself, made on first use.
/// The bridges register a factory for their channel.
class SDKBridge : public Current<SDKBridge> {
public:
    using Factory = std::function<std::unique_ptr<ChannelBridge>()>;

    void addBridge(Channel channel, Factory factory) { factories_[channel] = std::move(factory); }
    /// None for the game's own accounts, the maker's channel and a code that is not known.
    ChannelBridge* getInstance();

    void init();
    /// Starts the channel's login, or, once it has given a result, sends the account-centre login.
    void loginGameServer();
    void onLoginSucceeded() { loginGameServer(); }
    void onLoginFailed();
    /// Forgets the channel's login; its nickname and ids stay.
    void resetData();
    bool hadInited() const { return !token.empty(); }
    /// Whether the message answers an account login, which then counts as answered.
    bool isLoginResponse(MessageId id);
    bool getLoginState() const { return isLogin; }
    void login();
    void changeAcc();
    const std::string& getToken() const { return token; }
    const std::string& getNickName() const { return nickName; }
    bool isHasChangeAcc();
    void reportRoleInfo();

    /// A login result from the handset: "success|id|key", and for QQ and WeChat a fourth field. A result that is no
    /// success or lacks a field is a failure.
    void acceptLoginResult(const std::string& text);
    /// The player left the channel's account: the connection, the remembered account and its servers go, and the
    /// login scene comes back.
    void logout();
    /// Fires during `logout`, for the caches of the account that has left.
    Signal<> loggedOut;

    static bool hasSDK() { return velmoran::hasSDK(); }
    /// An account of the channel's own, rather than the game's.
    static bool isChannelAccount() { return hasOwnAccountService(configuredChannel()); }
    static void clearUserInfo();
    static bool is(Channel channel) { return configuredChannel() == channel; }
    static bool isQQ() { return is(Channel::CHANNEL_TENCENT); }
    static bool isUC() { return is(Channel::CHANNEL_UC); }
    static bool isHuawei() { return is(Channel::CHANNEL_HUAWEI); }
    static bool isBrennik() { return is(Channel::CHANNEL_BRENNIK); }
    static bool isTBT() { return is(Channel::CHANNEL_TONGBUTUI); }

    std::string openId;
    std::string openKey;
    std::string fpKey;  // QQ and WeChat only; kept, never sent
    std::string token;
    std::string userId;
    std::string nickName;
    std::string sessionId;
    bool isLogin = false;
    bool isLogout = false;
    bool canRelogin = false;
    bool canChangeScene = true;
    /// The account that the Tencent channel's strip chose.
    TencentPlatform tencentPlatform = TencentPlatform::WeChat;
    /// Where the developer's channel demo shows what the demonstration bridges report, while it is up.
    Callback<const std::string&> demoLine;

private:
    std::map<Channel, Factory> factories_;
    std::unique_ptr<ChannelBridge> bridge_;
};

inline SDKBridge& sdkBridge() {
    return SDKBridge::current();
}

}  // namespace velmoran
