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

AccountLoginResult logInByPassword(Call& call, const std::string& name, const std::string& password) {
    const auto& accounts = call.server.store.world<Accounts>();
    const int32_t id = accounts.find("", name);
    if (id == 0 || !matchesPassword(accounts.byId.at(id).passwordHash, password)) return refused("账号或密码错误");
    return admit(call, id);
}

/// No channel's service can be asked from here, so any key will do. Such a login never reaches an account of the
/// game's own.
AccountLoginResult logInByChannel(Call& call, const std::string& code, const std::string& id, const std::string& key) {
    if (!hasOwnAccountService(channelOf(code)) || id.empty() || key.empty()) return refused("渠道账号验证失败");
    auto& accounts = call.server.store.world<Accounts>();
    const int32_t known = accounts.find(code, id);
    return admit(call, known != 0 ? known : accounts.add({.channel = code, .name = id}));
}

bool isWellFormed(std::string_view credential) {
    return !credential.empty() && credential.size() <= kMaxCredentialWidth &&
           std::ranges::all_of(credential, [](char each) { return each > ' ' && each <= '~'; });
}

ACCOUNTCENTER_RegisterResponse registerAccount(Server& server, const ACCOUNTCENTER_RegisterRequest& request) {
    auto& accounts = server.store.world<Accounts>();
    if (!isWellFormed(request.name) || !isWellFormed(request.password)) {
        return {AccountResult::Refused, "账号和密码不能含有空格或中文，且最多20位"};
    }
    if (accounts.find("", request.name) != 0) return {AccountResult::Refused, "该账号已被注册"};
    accounts.add({.name = request.name, .passwordHash = hashPassword(request.password, server.options)});
    return {AccountResult::Accepted, "注册成功"};
}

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
        // The server listens on loopback alone.
        call.reply(MODULE_ClientLoginResponse{.address = "127.0.0.1"});
    });
    server.on<ACCOUNTCENTER_AutoRegistRequest>(Needs::Nothing, [](Call& call, const ACCOUNTCENTER_AutoRegistRequest&) {
        call.reply(
            ACCOUNTCENTER_AutoRegistResponse{freeAccountName(call.server), randomSecret(kSuggestedPasswordLength)});
    });
    server.on<ACCOUNTCENTER_RegisterRequest>(
        Needs::Nothing, [](Call& call, const auto& request) { call.reply(registerAccount(call.server, request)); });
    server.on<ACCOUNTCENTER_LoginRequest>(Needs::Nothing, [](Call& call, const ACCOUNTCENTER_LoginRequest& request) {
        const auto& [name, password, code] = request;
        call.reply(ACCOUNTCENTER_LoginResponse{hasOwnAccountService(channelOf(code))
                                                   ? logInByChannel(call, code, name, password)
                                                   : logInByPassword(call, name, password)});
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
