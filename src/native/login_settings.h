#pragma once

#include <string>
#include <string_view>

namespace velmoran {

/// What the handset remembers of the logins: the account, the one saved before it, the server, the suggested role
/// name and three switches. A missing key reads as its default; each change is stored at once.
namespace LoginSettings {

struct Text {
    std::string_view key;
    std::string_view fallback;

    std::string get() const;
    void set(std::string_view value) const;
};

/// A password, kept sealed under the credential store's key for this install and given back in memory only. One that
/// an older client left in the clear is read, and sealed from then on.
struct Secret {
    std::string_view key;

    /// Empty also while the key cannot be read.
    std::string get() const;
    /// A sealed password gives way to another one only, never to an empty text; nor to anything while no key can seal
    /// it.
    void set(std::string_view value) const;
    void forget() const;

    /// The password as it is stored, to move it from one key to another without opening it.
    std::string stored() const;
    void restore(std::string_view stored) const;
};

struct Switch {
    std::string_view key;

    bool get() const;
    void set(bool on) const;
};

inline constexpr Text userName{"username"};
inline constexpr Secret password{"userpwd"};
/// The account to go back to when the account centre refuses the new one.
inline constexpr Text rightUserName{"rightusername"};
inline constexpr Secret rightPassword{"rightuserpwd"};
inline constexpr Text serverName{"serverName"};
/// The name that the server suggested for a new role.
inline constexpr Text playerName{"PlayerName"};
inline constexpr Text qqPlatform{"qq_platform", "0"};
inline constexpr Switch remember{"remember_pwd"};
inline constexpr Switch sound{"open_sound"};
inline constexpr Switch vibration{"open_vibra"};

/// Forgets the account, its server and its role name; the switches stay.
void clearUserInfo();

}  // namespace LoginSettings
}  // namespace velmoran
