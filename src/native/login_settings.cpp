#include "native/login_settings.h"

#include "core/runtime.h"
#include "native/credential_store.h"

namespace velmoran::LoginSettings {
namespace {

/// Its key lies beside the settings, readable by the user alone.
CredentialStore credentials() {
    return CredentialStore(runtime().files.writablePath() / "credentials.key");
}

}  // namespace

std::string Text::get() const {
    return runtime().settings.getString(key, fallback);
}

void Text::set(std::string_view value) const {
    runtime().settings.setString(key, value);
}

std::string Secret::get() const {
    std::string stored = runtime().settings.getString(key);
    if (stored.empty()) return stored;
    CredentialStore store = credentials();
    if (!CredentialStore::isSealed(stored)) {
        runtime().settings.setString(key, store.seal(stored));
        return stored;
    }
    // Sealed under a key that is lost: as good as none.
    return store.open(stored).value_or("");
}

void Secret::set(std::string_view value) const {
    runtime().settings.setString(key, value.empty() ? std::string() : credentials().seal(value));
}

bool Switch::get() const {
    return runtime().settings.getBool(key, true);
}

void Switch::set(bool on) const {
    runtime().settings.setBool(key, on);
}

void clearUserInfo() {
    for (const Text& text : {userName, rightUserName, serverName, playerName}) text.set("");
    for (const Secret& secret : {password, rightPassword}) secret.set("");
}

}  // namespace velmoran::LoginSettings
