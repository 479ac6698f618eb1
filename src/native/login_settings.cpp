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
        if (const auto sealed = store.seal(stored)) runtime().settings.setString(key, *sealed);
        return stored;
    }
    // Sealed under a key that is lost, or cannot be read now: as good as none, but kept for when it can.
    return store.open(stored).value_or("");
}

void Secret::set(std::string_view value) const {
    const std::string stored = runtime().settings.getString(key);
    const bool sealed = CredentialStore::isSealed(stored);
    // An empty text never replaces a sealed password: while the key cannot be read, a login sends an empty one.
    if (value.empty()) {
        if (!sealed) runtime().settings.setString(key, "");
        return;
    }
    CredentialStore store = credentials();
    if (sealed && store.open(stored) == value) return;
    if (const auto fresh = store.seal(value)) runtime().settings.setString(key, *fresh);
}

void Secret::forget() const {
    runtime().settings.setString(key, "");
}

std::string Secret::stored() const {
    static_cast<void>(get());
    return runtime().settings.getString(key);
}

void Secret::restore(std::string_view stored) const {
    runtime().settings.setString(key, stored);
}

bool Switch::get() const {
    return runtime().settings.getBool(key, true);
}

void Switch::set(bool on) const {
    runtime().settings.setBool(key, on);
}

void clearUserInfo() {
    for (const Text& text : {userName, rightUserName, serverName, playerName}) text.set("");
    for (const Secret& secret : {password, rightPassword}) secret.forget();
}

}  // namespace velmoran::LoginSettings
