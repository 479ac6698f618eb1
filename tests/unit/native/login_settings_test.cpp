#include <gtest/gtest.h>

#include "core/runtime.h"
#include "native/login_settings.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

class RememberedLogin : public testing::Test {
protected:
    std::string settingsFile() { return readFile(folder / "data/settings.json").value_or(""); }

    TempFolder folder;
    Runtime runtime{folder / "package", folder / "data"};
};

TEST_F(RememberedLogin, AFreshInstallRemembersNothingButTheSwitches) {
    using namespace LoginSettings;
    for (const Text& text : {userName, rightUserName, serverName, playerName}) EXPECT_EQ(text.get(), "") << text.key;
    EXPECT_EQ(password.get(), "");
    EXPECT_EQ(qqPlatform.get(), "0");
    EXPECT_TRUE(remember.get() && sound.get() && vibration.get());
}

TEST_F(RememberedLogin, PasswordsAreSealedAndOnesLeftInTheClearAreSealedAtTheirFirstReading) {
    LoginSettings::password.set("open-sesame");
    EXPECT_EQ(LoginSettings::password.get(), "open-sesame");
    EXPECT_EQ(settingsFile().find("open-sesame"), std::string::npos);

    runtime.settings.setString("rightuserpwd", "left-by-an-old-client");
    EXPECT_EQ(LoginSettings::rightPassword.get(), "left-by-an-old-client");
    EXPECT_EQ(settingsFile().find("left-by-an-old-client"), std::string::npos);
    EXPECT_EQ(LoginSettings::rightPassword.get(), "left-by-an-old-client");

    // Under another install's key it is as good as forgotten.
    std::filesystem::remove(folder / "data/credentials.key");
    EXPECT_EQ(LoginSettings::password.get(), "");
}

TEST_F(RememberedLogin, ForgettingTheAccountLeavesTheSwitches) {
    LoginSettings::userName.set("a");
    LoginSettings::password.set("b");
    LoginSettings::serverName.set("c");
    LoginSettings::sound.set(false);
    LoginSettings::clearUserInfo();
    EXPECT_EQ(LoginSettings::userName.get() + LoginSettings::password.get() + LoginSettings::serverName.get(), "");
    EXPECT_FALSE(LoginSettings::sound.get());
}

}  // namespace
}  // namespace velmoran
