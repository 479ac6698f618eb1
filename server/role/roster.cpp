#include "server/role/roster.h"

#include <algorithm>

#include "server/role/outfit.h"

namespace velmoran::server {
namespace {

// Above the ids of the bots.
constexpr int32_t kFirstRoleId = 10001;

struct Roster {
    struct Entry {
        int32_t roleId = 0;
        int32_t accountId = 0;
        int32_t serverId = 0;

        SAVED_FIELDS(roleId, accountId, serverId)
    };

    static constexpr auto section = "roster";
    std::vector<Entry> roles;

    SAVED_FIELDS(roles)
};

std::vector<Roster::Entry>& entries(Server& server) {
    return server.store.world<Roster>().roles;
}

}  // namespace

Role& createRole(Server& server, Seat seat, const RoleChoice& choice) {
    RoleSketch sketch = server.options.veteran ? gameData().veteran : gameData().newcomer;
    sketch.name = choice.name;
    sketch.job = choice.job;
    sketch.sex = choice.sex;
    return enrol(server, seat, makeRole(sketch));
}

Role& enrol(Server& server, Seat seat, Role role) {
    const int32_t id = entries(server).empty() ? kFirstRoleId : entries(server).back().roleId + 1;
    entries(server).push_back({id, seat.accountId, seat.serverId});
    role.id = id;
    return server.store.role<Role>(id) = std::move(role);
}

Role* findRoleAt(Server& server, Seat seat) {
    for (const auto& [roleId, accountId, serverId] : entries(server)) {
        if (accountId == seat.accountId && serverId == seat.serverId) return &server.store.role<Role>(roleId);
    }
    return nullptr;
}

const Role* findAnyRole(Server& server, int32_t roleId) {
    if (findBy(entries(server), roleId, &Roster::Entry::roleId)) return &server.store.role<Role>(roleId);
    return findBy(bots(), roleId, &Role::id);
}

const Role* findRoleNamed(Server& server, std::string_view name) {
    for (const Roster::Entry& entry : entries(server)) {
        const Role& role = server.store.role<Role>(entry.roleId);
        if (role.name == name) return &role;
    }
    return findBy(bots(), name, &Role::name);
}

std::optional<std::string> forbiddenInName(std::string_view name) {
    constexpr std::string_view kForbidden[] = {" ", "\t", "\r", "\n", "\u3000", "\u00a0", "|", "<", ">"};
    const auto holds = [name](std::string_view mark) { return name.find(mark) != std::string_view::npos; };
    if (std::ranges::any_of(kForbidden, holds)) return "角色名不能含有空格或特殊符号";
    return std::nullopt;
}

const std::vector<Role>& bots() {
    static const std::vector<Role> all = [] {
        std::vector<Role> roles;
        std::ranges::transform(gameData().bots, std::back_inserter(roles), makeRole);
        return roles;
    }();
    return all;
}

bool isBot(int32_t roleId) {
    return findBy(bots(), roleId, &Role::id) != nullptr;
}

bool isOnline(const Server& server, int32_t roleId) {
    return isBot(roleId) || server.findRole(roleId) != nullptr;
}

}  // namespace velmoran::server
