/*
 * Turns an account that holds a login key into a player on one game server. A login compares the
 * request's key with the one kept on the connection, takes the account over from other
 * connections, stores the chosen server in LoginState and answers with the role's name, or with a
 * random one for an empty seat. Creating a role relies on that stored server, so it is refused
 * until a login has gone through. Drawn and typed names are both checked against the existing
 * roles.
 */
#include "protocol/game_login.h"

#include "content/util.h"
#include "protocol/role_creation.h"
#include "server/login/accounts.h"
#include "server/login/login_data.h"
#include "server/login/secrets.h"
#include "server/role/roster.h"

// The game servers' side of a login: the key from the account centre, the role, and its making.

namespace velmoran::server {
namespace {

using Result = USER_LoginGameResponse::Result;

/// How many of an account's servers the account centre remembers.
constexpr size_t kRecentServers = 4;

USER_LoginGameResponse refusal(std::string text) {
    return {.result = Result::Refused, .message = std::move(text), .updateFlag = "close"};
}

const LoginData::ListedServer* listedServer(int32_t id) {
    return findBy(loginData().servers, id, &LoginData::ListedServer::id);
}

/// Only one connection plays an account. The one before is told, and may do nothing more, but keeps its socket.
void displaceOthers(Call& call) {
    // logInToGame has ruled out account 0 by now, so connections without an account are not
    // matched with each other.
    for (const auto& other : call.server.connections()) {
        if (other.get() == &call.connection || other->login.accountId != call.connection.login.accountId) continue;
        if (other->login.serverId != 0) other->push(USER_RickOldClientSync{});
        // Replaces the whole state, so the account, server and role go as well; the push above
        // must come first because it depends on the old server id.
        other->login = {.displaced = true};
    }
}

void noteRecentServer(Account& account, int32_t serverId) {
    auto& recent = account.recentServers;
    // Erasing first keeps a server from being listed twice: {3, 1, 2} with a login to 2 becomes
    // {2, 3, 1}.
    std::erase(recent, static_cast<int16_t>(serverId));
    recent.insert(recent.begin(), static_cast<int16_t>(serverId));
    if (recent.size() > kRecentServers) recent.resize(kRecentServers);
}

std::string randomName(Server& server, int8_t sex) {
    const LoginData& data = loginData();
    const auto& given = sex == SEX_FEMALE ? data.femaleNames : data.maleNames;
    std::string name;
    // A free name is only found, not reserved, so createActor tests the name again.
    do {
        name = server.random.pick(data.surnames) + server.random.pick(given);
    } while (findRoleNamed(server, name));
    return name;
}

USER_LoginGameResponse logInToGame(Call& call, const USER_LoginGameRequest& request) {
    LoginState& login = call.connection.login;
    const std::string& key = call.connection.scratch<LoginKey>().text;
    // Without the test for an empty key, an empty request would match a connection that was never
    // given one.
    if (login.accountId == 0 || key.empty() || !isSameSecret(key, request.loginKey)) {
        return refusal("登录已失效，请重新登录");
    }
    const LoginData::ListedServer* listed = listedServer(call.destId);
    if (!listed) return refusal("该服务器不存在");
    if (!listed->maintenance.empty()) return refusal(listed->maintenance);

    // The refusals all come before this, so a failed login displaces nobody and leaves this
    // connection's state as it was.
    displaceOthers(call);
    login.serverId = call.destId;
    // Forgets a role from an earlier login on this connection; a role found below only lends its
    // name to the answer.
    login.roleId = 0;
    noteRecentServer(call.server.store.world<Accounts>().byId.at(login.accountId), call.destId);
    if (const Role* role = findRoleAt(call.server, {login.accountId, login.serverId})) {
        return {.result = Result::RoleExists, .roleName = role->name, .updateFlag = "close"};
    }
    return {.result = Result::NoRole, .roleName = randomName(call.server, kMale), .updateFlag = "close"};
}

/// A refusal's text, or nothing for a name that will do.
std::optional<std::string> faultOf(Server& server, const std::string& name) {
    if (name.empty()) return "角色名不能为空";
    if (Util::getStringLength(name) > kMaxRoleNameWidth) return "角色名最多4个汉字或8个字母";
    if (auto forbidden = forbiddenInName(name)) return forbidden;
    if (findRoleNamed(server, name)) return "该角色名已被使用";
    return std::nullopt;
}

void createActor(Call& call, const USER_CreateActorRequest& request) {
    const LoginState& login = call.connection.login;
    const Seat seat{login.accountId, login.serverId};
    // The role is made on the server of the last login, and the request must be addressed to that
    // same one.
    if (login.serverId == 0 || call.destId != login.serverId) return call.refuse("请先登录服务器");
    if (findRoleAt(call.server, seat)) return call.refuse("您在本服已有角色");
    if (request.job < 0 || request.job >= kJobCount || (request.sex != SEX_MALE && request.sex != SEX_FEMALE)) {
        return call.refuse("请选择职业和性别");
    }
    if (const auto fault = faultOf(call.server, request.name)) return call.refuse(*fault);
    // The client counts jobs from 0 and createRole from 1, so job 0 is passed on as 1.
    const Role& role = createRole(call.server, seat, {request.name, request.job + 1, request.sex});
    call.reply(USER_CreateActorResponse{role.id, role.name});
}

}  // namespace

void addGameLogin(Server& server) {
    // Needs no account up front because logInToGame tests for one itself and puts the refusal into
    // its own response.
    server.on<USER_LoginGameRequest>(Needs::Nothing, [](Call& call, const USER_LoginGameRequest& request) {
        call.reply(logInToGame(call, request));
    });
    server.on<USER_RandomNameRequest>(Needs::Account, [](Call& call, const USER_RandomNameRequest& request) {
        call.reply(USER_RandomNameResponse{randomName(call.server, request.sex)});
    });
    server.on<USER_CreateActorRequest>(Needs::Account, createActor);
}

}  // namespace velmoran::server
