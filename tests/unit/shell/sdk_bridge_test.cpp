/*
 * Checks how SDKBridge behaves for a given channel code and how a login runs through it. The
 * fixture loads the code into MetaInfo, builds a fresh bridge and registers factories for counting
 * bridges, which tally the calls that reach the channel. Login results go in as pipe-separated
 * text, and the tests read the bridge's state beside the tallies.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "native/meta_info.h"
#include "shell/sdk_bridge.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

/// Counts what the facade asks of a channel's bridge.
struct CountingBridge : ChannelBridge {
    explicit CountingBridge(int& inits, int& logins) : inits_(inits), logins_(logins) {}
    void init() override { ++inits_; }
    void sendLoginUser() override { ++logins_; }

    int& inits_;
    int& logins_;
};

class ChannelFacade : public testing::Test {
protected:
    void configure(std::string_view code) {
        meta.loadInfos(fmt::format("CHANNEL_CODE={}", code));
        bridge.reset();
        bridge.emplace();
        for (const Channel channel : {Channel::CHANNEL_UC, Channel::CHANNEL_TENCENT, Channel::CHANNEL_BRENNIK}) {
            // Each bridge refers to the fixture's counters, so the tallies outlive the bridge and
            // add up over a whole test.
            bridge->addBridge(channel, [this] { return std::make_unique<CountingBridge>(inits, logins); });
        }
    }

    LogWatch log;
    TempFolder folder;
    Runtime runtime{folder / "package", folder / "data"};
    MetaInfo meta;
    /// Made anew for each code, as the code is fixed for a run.
    std::optional<SDKBridge> bridge;
    int inits = 0;
    int logins = 0;
};

TEST_F(ChannelFacade, TheCodeDecidesWhetherTheChannelsAccountsAreUsed) {
    struct Case {
        const char* code;
        bool hasSDK;
        bool channelAccount;
    };
    // The ending alone does not decide: BKCBRENNIK has an SDK and ACCBRENNIK has none. Without a
    // channel account getInstance is null, even though a factory is registered for
    // CHANNEL_BRENNIK.
    for (const auto& [code, hasSDK, channelAccount] :
         {Case{"ACCBRENNIK", false, false}, Case{"BKCBRENNIK", true, false}, Case{"BKCCCCCCUC", true, true},
          Case{"XXXXXXXXXX", false, false}, Case{"", false, false}}) {
        configure(code);
        EXPECT_EQ(SDKBridge::hasSDK(), hasSDK) << code;
        EXPECT_EQ(SDKBridge::isChannelAccount(), channelAccount) << code;
        EXPECT_EQ(bridge->getInstance() != nullptr, channelAccount) << code;
        EXPECT_FALSE(bridge->isHasChangeAcc()) << code;
    }
}

TEST_F(ChannelFacade, OnlyAWholeSuccessIsALogin) {
    configure("CACCCCCCQQ");
    // The first field must be "success", and id and key must both be there and not empty. The
    // fourth field may be missing, as the next test shows.
    for (const char* text : {"fail|id|key", "success||key|fp", "success|id", "success|id|", "", "|success|id|key"}) {
        bridge->acceptLoginResult(text);
        EXPECT_FALSE(bridge->hadInited()) << text;
    }
    EXPECT_EQ(logins, 0);
    bridge->acceptLoginResult("success|id|key|fp");
    EXPECT_EQ(std::tie(bridge->openId, bridge->openKey, bridge->fpKey, bridge->token),
              std::tuple("id", "key", "fp", "id"));
    EXPECT_EQ(logins, 1);
}

TEST_F(ChannelFacade, TheLoginStartsTheChannelThenSendsUntilALogout) {
    configure("BKCCCCCCUC");
    bridge->loginGameServer();
    EXPECT_EQ(std::pair(inits, logins), std::pair(1, 0));
    bridge->acceptLoginResult("success|id|key");
    bridge->loginGameServer();
    // Accepting the result sent the first login; loginGameServer sends the second because the
    // bridge is inited by now.
    EXPECT_EQ(logins, 2);

    bridge->isLogout = true;
    bridge->loginGameServer();
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(bridge->isLoginResponse(Protocol::ACCOUNTCENTER_LoginResponse));
    EXPECT_FALSE(bridge->isLoginResponse(Protocol::ACCOUNTCENTER_NoticeResponse));
    EXPECT_TRUE(bridge->getLoginState());

    bridge->nickName = "逍遥";
    // Clears the logout flag, the login state and the inited state but keeps the nickname, so the
    // next login starts the channel a second time.
    bridge->resetData();
    EXPECT_FALSE(bridge->isLogout || bridge->getLoginState() || bridge->hadInited());
    EXPECT_EQ(bridge->getNickName(), "逍遥");
    bridge->loginGameServer();
    EXPECT_EQ(inits, 2);
}

}  // namespace
}  // namespace velmoran
