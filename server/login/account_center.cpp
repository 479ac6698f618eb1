/*
 * Registers accounts and logs connections in, by password or through a channel. Both ways of
 * logging in end in `admit`, which marks the connection as logged in and gives it a fresh key.
 * Hashing and comparing passwords goes through `call.aside`, whose second function receives the
 * result with a `Call` of its own and sends the reply. The accounts are shared by all connections,
 * so whatever was looked up before such a step may have changed after it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "protocol/account.h"
#include "protocol/channel.h"
#include "server/login/accounts.h"
#include "server/login/login_data.h"
#include "server/login/secrets.h"

namespace velmoran::server {
namespace {

constexpr size_t kLoginKeyLength = 32;
constexpr size_t kSuggestedPasswordLength = 10;

AccountLoginResult refused(std::string text) {
    return {.result = AccountResult::Refused, .keyOrRefusal = std::move(text)};
}

// The id must belong to an existing account, since `at` throws otherwise. Each login draws a new
// session id, never 0, and a new key, which is kept in the connection's scratch data as well as
// sent to the client. `channelUId` stays empty for accounts without a channel.
AccountLoginResult admit(Call& call, int32_t accountId) {
    const Account& account = call.server.store.world<Accounts>().byId.at(accountId);
    call.connection.login = {.accountId = accountId, .sessionId = call.server.random.between(1, 999'999)};
    auto& key = call.connection.scratch<LoginKey>();
    key.text = randomSecret(kLoginKeyLength);
    return {.result = AccountResult::Accepted,
            .keyOrRefusal = key.text,
            .recentServers = account.recentServers,
            .channelUId = account.channel.empty() ? "" : account.name};
}

/// An unknown account's password is checked against `decoyHash`, so that its refusal takes as long as that of a wrong
/// password and tells no one which accounts exist.
void logInByPassword(Call& call, const std::string& name, const std::string& password, const std::string& decoyHash) {
    const auto& accounts = call.server.store.world<Accounts>();
    // `find` gives 0 for an unknown name, and the empty channel limits the search to the game's
    // own accounts.
    const int32_t id = accounts.find("", name);
    const std::string& hash = id != 0 ? accounts.byId.at(id).passwordHash : decoyHash;
    // Hash and password are captured as copies, so the comparison needs neither the store nor the
    // request.
    call.aside(
        [hash, password] { return matchesPassword(hash, password); },
        [id](Call& later, bool matches) {
            // The test of `id` keeps a match with the decoy from reaching `admit`, which has no
            // account 0 to look up.
            later.reply(ACCOUNTCENTER_LoginResponse{id != 0 && matches ? admit(later, id) : refused("账号或密码错误")});
        });
}

/// No channel's service can be asked from here, so any key will do. Such a login never reaches an account of the
/// game's own.
AccountLoginResult logInByChannel(Call& call, const std::string& code, const std::string& id, const std::string& key) {
    if (!hasOwnAccountService(channelOf(code)) || id.empty() || key.empty()) return refused("渠道账号验证失败");
    auto& accounts = call.server.store.world<Accounts>();
    // An account is found by channel and id together, so the same id in two channels means two
    // accounts. The first login creates the account.
    const int32_t known = accounts.find(code, id);
    return admit(call, known != 0 ? known : accounts.add({.channel = code, .name = id}));
}

// Accepts the characters from '!' to '~', which leaves out spaces, control characters and every
// byte of a multibyte character, whether `char` is signed or not.
bool isWellFormed(std::string_view credential) {
    return !credential.empty() && credential.size() <= kMaxCredentialWidth &&
           std::ranges::all_of(credential, [](char each) { return each > ' ' && each <= '~'; });
}

void registerAccount(Call& call, const ACCOUNTCENTER_RegisterRequest& request) {
    using Response = ACCOUNTCENTER_RegisterResponse;
    if (!isWellFormed(request.name) || !isWellFormed(request.password)) {
        return call.reply(Response{AccountResult::Refused, "账号和密码不能含有空格或中文，且最多20位"});
    }
    // Sends the refusal itself, so a caller only has to return on true. The name is held as a copy
    // because the check runs again after the request has been handled.
    const auto isTaken = [name = request.name](Call& asking) {
        if (asking.server.store.world<Accounts>().find("", name) == 0) return false;
        asking.reply(Response{AccountResult::Refused, "该账号已被注册"});
        return true;
    };
    if (isTaken(call)) return;
    // The options are captured by reference and must outlive the hashing; the password is copied.
    call.aside(
        [password = request.password, &options = call.server.options] { return hashPassword(password, options); },
        [isTaken, name = request.name](Call& later, std::string hash) {
            // Another connection may have taken the name while the hash was made.
            if (isTaken(later)) return;
            later.server.store.world<Accounts>().add({.name = name, .passwordHash = std::move(hash)});
            later.reply(Response{AccountResult::Accepted, "注册成功"});
        });
}

// Draws until a name is free, but reserves nothing: the name can still be taken before the player
// registers it, which `registerAccount` then finds out.
std::string freeAccountName(Server& server) {
    std::string name;
    do {
        name = fmt::format("xian{}", server.random.between(100'000, 999'999));
    } while (server.store.world<Accounts>().find("", name) != 0);
    return name;
}

}  // namespace

void addAccountCenter(Server& server) {
    server.on<MODULE_ClientLoginRequest>(Needs::Nothing, [](Call& call, const MODULE_ClientLoginRequest&) {
        call.connection.scratch<ClientStart>().announced = true;
        // The server listens on loopback alone.
        call.reply(MODULE_ClientLoginResponse{.address = "127.0.0.1"});
    });
    server.on<ACCOUNTCENTER_AutoRegistRequest>(Needs::Nothing, [](Call& call, const ACCOUNTCENTER_AutoRegistRequest&) {
        call.reply(
            ACCOUNTCENTER_AutoRegistResponse{freeAccountName(call.server), randomSecret(kSuggestedPasswordLength)});
    });
    server.on<ACCOUNTCENTER_RegisterRequest>(Needs::Nothing, registerAccount);
    // Made once at the start, with the same options as real password hashes, and copied into the
    // login handler.
    const std::string decoyHash = hashPassword(randomSecret(kLoginKeyLength), server.options);
    server.on<ACCOUNTCENTER_LoginRequest>(
        Needs::Nothing, [decoyHash](Call& call, const ACCOUNTCENTER_LoginRequest& request) {
            // The names are bound by position, so they depend on the order of the request's
            // fields. For a channel with its own account service, the first two carry the
            // channel's user id and key.
            const auto& [name, password, code] = request;
            if (!hasOwnAccountService(channelOf(code))) return logInByPassword(call, name, password, decoyHash);
            call.reply(ACCOUNTCENTER_LoginResponse{logInByChannel(call, code, name, password)});
        });
    server.on<ACCOUNTCENTER_TBT_LoginRequest>(Needs::Nothing, [](Call& call, const auto& request) {
        call.reply(ACCOUNTCENTER_TBT_LoginResponse{
            logInByChannel(call, request.channelCode, request.userId, request.sessionId)});
    });
    server.on<ACCOUNTCENTER_NoticeRequest>(Needs::Account, [](Call& call, const ACCOUNTCENTER_NoticeRequest&) {
        call.reply(ACCOUNTCENTER_NoticeResponse{loginData().noticeText()});
    });
}

}  // namespace velmoran::server
