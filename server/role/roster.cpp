/*
 * Keeps the list of which account holds which role on which server, and finds roles by seat, id or
 * name. The list itself holds only ids, while the roles live in the store under those ids.
 * createRole builds a role from a template sketch and enrol gives it an id and a place in both.
 * Bots are kept apart in a list made once from the game data, and lookups by id or name turn to it
 * after the enrolled roles.
 */
#include "server/role/roster.h"

#include <algorithm>

#include "core/utf8.h"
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

bool isWithin(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

/// A control character, or one that turns the direction of the text around it, so that a name could pass for
/// another or reorder the line that shows it.
bool isControl(char32_t character) {
    return character < 0x20 || isWithin(character, 0x7f, 0x9f) || character == 0x61c ||
           isWithin(character, 0x200e, 0x200f) || isWithin(character, 0x202a, 0x202e) ||
           isWithin(character, 0x2066, 0x2069);
}

/// A space of any width, or a character that is drawn as nothing: joiners, fillers, selectors and the like.
bool isInvisible(char32_t character) {
    constexpr char32_t kSingles[] = {0xad,   0x34f,  0x115f, 0x1160, 0x1680, 0x180e,
                                     0x205f, 0x2800, 0x3000, 0x3164, 0xfeff, 0xffa0};
    // These characters are refused only when a name consists of nothing else, so a joiner between
    // visible letters is still accepted.
    return std::ranges::find(kSingles, character) != std::end(kSingles) || isWithin(character, 0x2000, 0x200f) ||
           isWithin(character, 0x2028, 0x202f) || isWithin(character, 0x2060, 0x206f) ||
           isWithin(character, 0xfe00, 0xfe0f) || isWithin(character, 0xe0000, 0xe0fff) || character <= 0x20 ||
           isControl(character);
}

}  // namespace

Role& createRole(Server& server, Seat seat, const RoleChoice& choice) {
    // The sketch is a copy, so the player's choices do not alter the shared template.
    RoleSketch sketch = server.options.veteran ? gameData().veteran : gameData().newcomer;
    sketch.name = choice.name;
    sketch.job = choice.job;
    sketch.sex = choice.sex;
    return enrol(server, seat, makeRole(sketch));
}

Role& enrol(Server& server, Seat seat, Role role) {
    // Entries are only ever appended here, so the last one has the highest id: the first role gets
    // 10001 and the next 10002.
    const int32_t id = entries(server).empty() ? kFirstRoleId : entries(server).back().roleId + 1;
    entries(server).push_back({id, seat.accountId, seat.serverId});
    // This replaces whatever id the role was built with, so that the role agrees with its entry
    // and its key in the store.
    role.id = id;
    return server.store.role<Role>(id) = std::move(role);
}

Role* findRoleAt(Server& server, Seat seat) {
    for (const auto& [roleId, accountId, serverId] : entries(server)) {
        // The first match wins, so a seat leads to a single role.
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
    const std::u32string characters = decodeUtf8(name);
    // An empty name is refused as well, because all_of holds for an empty range.
    if (std::ranges::any_of(kForbidden, holds) || std::ranges::any_of(characters, isControl) ||
        std::ranges::all_of(characters, isInvisible)) {
        return "角色名不能含有空格或特殊符号";
    }
    return std::nullopt;
}

const std::vector<Role>& bots() {
    // Built on the first call and unchanged afterwards, so pointers to bots stay good for the rest
    // of the run.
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
    // Bots have no connection but count as online at all times.
    return isBot(roleId) || server.findRole(roleId) != nullptr;
}

}  // namespace velmoran::server
