#include <gmock/gmock.h>

#include "core/runtime.h"
#include "native/analytics.h"
#include "native/desktop_handset.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// The folder must exist before the runtime that takes its paths, and the runtime is made before
// the handset.
class DesktopHandsetTest : public testing::Test {
protected:
    DesktopHandsetTest() : runtime(folder / "package", folder / "data", Platform::Android) {}

    TempFolder folder;
    Runtime runtime;
    DesktopHandset handset;
};

TEST_F(DesktopHandsetTest, AChannelLoginAnswersBetweenFramesWithANewKeyEachTime) {
    std::vector<std::string> results;
    const Subscription listening = handset.registerCallback(HandsetCallback::LoginResult,
                                                            [&](const std::string& text) { results.push_back(text); });
    handset.startChannelLogin();
    // Still empty: a callback that ran inside startChannelLogin would reach a caller that is not
    // ready for it.
    EXPECT_THAT(results, IsEmpty());
    handset.poll();
    handset.showTencentLogin(TencentPlatform::QQ);
    handset.poll();
    // One poll more than there are logins shows that an answer is delivered once.
    handset.poll();

    ASSERT_EQ(results.size(), 2);
    const std::string account = DesktopHandset::channelAccount();
    EXPECT_THAT(results[0], MatchesRegex("success\\|" + account + "\\|[0-9a-f]{32}"));
    // The QQ answer prefixes the account with qq- and carries two keys, where the channel's
    // carries one.
    EXPECT_THAT(results[1], MatchesRegex("success\\|qq-" + account + "\\|[0-9a-f]{32}\\|[0-9a-f]{32}"));
    // From the last '|' on, each text is its final key, and the two must differ.
    EXPECT_NE(results[0].substr(results[0].rfind('|')), results[1].substr(results[1].rfind('|')));
    EXPECT_EQ(handset.fetchPendingLoginResult(), "");
}

TEST_F(DesktopHandsetTest, OnlyAnAccountThatTheChannelLetInCanLeaveIt) {
    int logouts = 0;
    // Only the text "success" is counted, as the comparison adds 1 or 0.
    const Subscription listening = handset.registerCallback(
        HandsetCallback::Logout, [&](const std::string& text) { logouts += text == "success"; });
    // Nobody is logged in yet, so this must stay without an answer. After the login, the second of
    // two logouts in a row finds nobody either, which leaves the count at 1.
    handset.logOutOfChannel();
    handset.poll();
    EXPECT_EQ(logouts, 0);
    handset.startChannelLogin();
    handset.poll();
    handset.logOutOfChannel();
    handset.logOutOfChannel();
    handset.poll();
    EXPECT_EQ(logouts, 1);
}

TEST_F(DesktopHandsetTest, AnAdapterReportsItsStartAndThenTheLogin) {
    std::vector<std::string> calls;
    const Subscription started = handset.registerCallback(AdapterCallback::Initialised, [&](const auto& texts) {
        calls.push_back(texts.at(0));
        // Asks for the login from inside a callback. Its answer has to wait for the following
        // poll, which is why the list has one entry after the first poll and two after the second.
        handset.startAdapterLogin();
    });
    const Subscription finished = handset.registerCallback(
        AdapterCallback::LoginFinished, [&](const auto& texts) { calls.push_back(texts.at(0) + " " + texts.at(1)); });
    handset.initialiseChannel();
    handset.poll();
    EXPECT_THAT(calls, ElementsAre("success"));
    handset.poll();
    EXPECT_THAT(calls, ElementsAre("success", "success " + DesktopHandset::channelAccount()));
}

TEST(Analytics, HearOnlyAHandsetsReports) {
    for (const Platform platform : {Platform::Android, Platform::Ios, Platform::Windows}) {
        const TempFolder folder;
        const Runtime runtime(folder / "package", folder / "data", platform);
        DesktopHandset handset;
        // These calls do not name the handset, yet reach the one that exists in this round.
        TALKING_GAME::setAccount("云游客");
        // spent builds the text from currency, purpose and amount, with one slot left empty
        // between the dashes, and passes 30 along as a number too.
        TALKING_GAME::onUse(spent(30, currency::kTianbi, "蟠桃园刷新"));
        if (platform == Platform::Windows) {
            EXPECT_EQ(handset.analyticsAccount(), "");
            EXPECT_THAT(handset.reportedUses(), IsEmpty());
        } else {
            EXPECT_EQ(handset.analyticsAccount(), "云游客");
            EXPECT_THAT(handset.reportedUses(),
                        ElementsAre(DesktopHandset::Use{"天币 - 蟠桃园刷新 -  - 减少 -  30", 30}));
        }
    }
}

}  // namespace
}  // namespace velmoran
