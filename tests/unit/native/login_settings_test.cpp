/*
 * Checks which login details survive in the settings file, in what form, and what happens when the
 * key that seals the passwords is damaged or gone. Each test starts in an empty temporary folder.
 * Passwords are written and read through LoginSettings, while the raw settings and files are used
 * to see what is stored or to spoil it.
 */
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "native/login_settings.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

class RememberedLogin : public testing::Test {
protected:
    // Reads the file from disk, not the settings in memory, so a password in the clear would be
    // found as it was saved.
    std::string settingsFile() { return readFile(folder / "data/settings.json").value_or(""); }

    TempFolder folder;
    Runtime runtime{folder / "package", folder / "data"};
};

TEST_F(RememberedLogin, AFreshInstallRemembersNothingButTheSwitches) {
    using namespace LoginSettings;
    for (const Text& text : {userName, rightUserName, serverName, playerName}) EXPECT_EQ(text.get(), "") << text.key;
    EXPECT_EQ(password.get(), "");
    // Not everything starts blank: the platform is "0" and the three switches are on.
    EXPECT_EQ(qqPlatform.get(), "0");
    EXPECT_TRUE(remember.get() && sound.get() && vibration.get());
}

TEST_F(RememberedLogin, PasswordsAreSealedAndOnesLeftInTheClearAreSealedAtTheirFirstReading) {
    LoginSettings::password.set("open-sesame");
    EXPECT_EQ(LoginSettings::password.get(), "open-sesame");
    EXPECT_EQ(settingsFile().find("open-sesame"), std::string::npos);

    // Writes past LoginSettings to leave a password in the clear. The first get returns it and
    // stores it sealed; the second shows that the sealed form opens again.
    runtime.settings.setString("rightuserpwd", "left-by-an-old-client");
    EXPECT_EQ(LoginSettings::rightPassword.get(), "left-by-an-old-client");
    EXPECT_EQ(settingsFile().find("left-by-an-old-client"), std::string::npos);
    EXPECT_EQ(LoginSettings::rightPassword.get(), "left-by-an-old-client");

    // Under another install's key it is as good as forgotten.
    std::filesystem::remove(folder / "data/credentials.key");
    EXPECT_EQ(LoginSettings::password.get(), "");
}

TEST_F(RememberedLogin, AKeyThatCannotBeReadIsLeftAsItIsAndNoSealedPasswordGivesWayToAnEmptyOne) {
    const Path key = folder / "data/credentials.key";
    LoginSettings::password.set("open-sesame");
    const std::string goodKey = readFile(key).value();
    const std::string sealed = runtime.settings.getString("userpwd");
    // Three ways to spoil the key: cut to five bytes, swapped for one of the right length, or
    // replaced by a directory, which cannot be read as a file. A failed ASSERT_TRUE leaves only
    // its lambda.
    const std::map<std::string, std::function<void()>> damages{
        {"short", [&] { ASSERT_TRUE(writeFileAtomically(key, goodKey.substr(0, 5))); }},
        {"replaced", [&] { ASSERT_TRUE(writeFileAtomically(key, std::string(goodKey.size(), 'x'))); }},
        {"unreadable",
         [&] {
             std::filesystem::remove(key);
             std::filesystem::create_directory(key);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        const auto damaged = readFile(key);
        EXPECT_EQ(LoginSettings::password.get(), "");
        // The user sees an empty password field here, and saving that must not overwrite the
        // sealed one.
        LoginSettings::password.set("");
        // Copies the stored form without opening it, so it works while the key is damaged and
        // opens once the key is back.
        LoginSettings::rightPassword.restore(LoginSettings::password.stored());
        EXPECT_EQ(runtime.settings.getString("userpwd"), sealed);
        EXPECT_EQ(readFile(key), damaged) << "no new key in place of one that exists";

        // remove_all, as the key may be a directory by now.
        std::filesystem::remove_all(key);
        ASSERT_TRUE(writeFileAtomically(key, goodKey));
        EXPECT_EQ(LoginSettings::password.get(), "open-sesame");
        EXPECT_EQ(LoginSettings::rightPassword.get(), "open-sesame");
        // Otherwise the copy from this round could pass for the next round's.
        LoginSettings::rightPassword.forget();
    }
    // Only a key that is missing is made anew.
    std::filesystem::remove(key);
    LoginSettings::password.set("another");
    // The new key has the length of the old one; "another" was sealed under it and reads back.
    EXPECT_EQ(readFile(key).value_or("").size(), goodKey.size());
    EXPECT_EQ(LoginSettings::password.get(), "another");
}

TEST_F(RememberedLogin, ForgettingTheAccountLeavesTheSwitches) {
    LoginSettings::userName.set("a");
    LoginSettings::password.set("b");
    LoginSettings::serverName.set("c");
    LoginSettings::sound.set(false);
    // Clears the name, password and server, while a switch turned off stays off and does not
    // return to its default of on.
    LoginSettings::clearUserInfo();
    EXPECT_EQ(LoginSettings::userName.get() + LoginSettings::password.get() + LoginSettings::serverName.get(), "");
    EXPECT_FALSE(LoginSettings::sound.get());
}

}  // namespace
}  // namespace velmoran
