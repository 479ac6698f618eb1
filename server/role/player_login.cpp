/*
 * Answers a player's login with the whole state of the role. logIn looks the role up by the
 * connection's account and server, records its id on the connection and sends the reply that
 * loginReply puts together from the write functions. The jade and the hub function states follow
 * as separate pushes, and the LoggedIn hook runs last, so whatever it sends arrives after them.
 * Features extend the reply through a hook before it goes out.
 */
#include "server/role/player_login.h"

#include "protocol/bag_prices.h"
#include "protocol/game_login.h"
#include "protocol/player_sync.h"
#include "server/login/accounts.h"
#include "server/role/gains.h"
#include "server/role/login_tables.h"
#include "server/role/privileges.h"
#include "server/role/progress.h"
#include "server/role/records.h"
#include "server/role/roster.h"

namespace velmoran::server {
namespace {

constexpr int16_t kBankCells = 30;
constexpr int16_t kFateBagCells = 25;
/// Any state but 0 makes the client take the bag's size as it is sent.
constexpr int32_t kOwnBagSize = 1;

void writeWallet(PlayerStats& stats, const Role& role) {
    stats.money = role.copper;
    stats.currency = role.premium;
    stats.totalCharge = role.totalCharge;
    stats.vipLevel = static_cast<int8_t>(role.vipLevel());
    stats.physicalPower = static_cast<int32_t>(role.stamina);
    stats.credit = static_cast<int32_t>(role.prestige);
    stats.centsFragment = static_cast<int32_t>(role.fragments);
    stats.specialCentsCount = static_cast<int32_t>(role.essence);
    stats.deityBeastResCount = static_cast<int32_t>(role.beastSouls);
    stats.guildDonate = role.contribution;
}

// The main character fills the reply's own unit field, and the companions go into the pet list in
// team order.
void writeTeam(USER_PlayerLoginResponse& reply, const Role& role) {
    for (const Unit& unit : role.team) {
        if (unit.id == kPlayerRole) {
            reply.unit = recordOf(role, unit).unit;
        } else {
            reply.pets.push_back(recordOf(role, unit));
        }
    }
    reply.formationLevel = role.level;
    reply.stats.formationSlotsOpenLevel = kSlotOpeningLevels;
    for (size_t slot = 0; slot < kFormationSlots; ++slot) {
        // Only an empty slot is shown as locked, so an occupant stays visible whatever the level.
        // At level 12, empty slot 0 (opens at 10) is sent as empty and empty slot 2 (opens at 15)
        // as locked.
        const bool locked = role.formation[slot] == kSlotEmpty && role.level < kSlotOpeningLevels[slot];
        reply.stats.formationSlots[slot] = locked ? kSlotLocked : role.formation[slot];
    }
}

void writeBags(USER_PlayerLoginResponse& reply, const Role& role) {
    reply.itemBag = recordsOf(role.bag);
    reply.bank = recordsOf(role.bank);
    reply.gemstoneBag = recordsOf(role.gems);
    reply.fateInBag = recordsOf(role.fateBag);

    PlayerStats& stats = reply.stats;
    stats.stonesync = socketStates(role);
    stats.playerBagState = kOwnBagSize;
    stats.bagSize = role.bagSize;
    stats.bagAllSize = stats.allNum = kBagCells;
    stats.bankCurrent = role.bankSize;
    stats.bankMax = stats.bankAllNum = kBankCells;
    stats.openFateSize = role.fateBagSize;
    stats.fatebagAllSize = kFateBagCells;
}

void writeProgress(USER_PlayerLoginResponse& reply, const Role& role) {
    reply.commonStages = stageState(role, StageType::TYPE_COMMON);
    reply.eliteStages = stageState(role, StageType::TYPE_ELITE);
    reply.activityStages = stageState(role, StageType::TYPE_ACTIVITY);
    // This names the first fight even for a role that has won none, where stageState sends
    // kNoProgress instead.
    reply.stats.openProgress = nextFight(role, StageType::TYPE_COMMON);
    for (const FunctionRow& row : gameData().functions) {
        if (role.hasOpened(row.id)) reply.openFunctions.push_back(row.id);
    }
}

USER_SyncCardInfo jadePush(const Role& role) {
    USER_SyncCardInfo push;
    // The index in the jade array doubles as the colour's enum value, so the two must keep the
    // same order.
    for (size_t color = 0; color < role.jade.size(); ++color) {
        push.tokens.push_back({static_cast<JadeColor>(color), static_cast<int32_t>(role.jade[color])});
    }
    return push;
}

// The role is the account's own on this server, whatever name the request gives.
void logIn(Call& call, const USER_PlayerLoginRequest&) {
    LoginState& login = call.connection.login;
    const Role* found = findRoleAt(call.server, {login.accountId, login.serverId});
    // The request must also be addressed to the server that the connection chose at the game
    // login.
    if (!found || call.destId != login.serverId) return call.refuse("角色不存在");
    // The id is stored before roleOf is called, which gets nothing but the call to find the role
    // by.
    login.roleId = found->id;

    const Role& role = roleOf(call);
    USER_PlayerLoginResponse reply = loginReply(role);
    reply.serverTime = call.server.clock.nowMs();
    call.reply(call.server.hooks.run(call, std::move(reply)));
    call.reply(jadePush(role));
    pushFunctionStates(call);
    ClientStart& start = call.connection.scratch<ClientStart>();
    ++start.playerLogins;
    // The first login after an announced start counts 1 and is not renewed. A second one counts 2
    // and is, as is any login without an announced start.
    call.server.hooks.run(call, LoggedIn{.renewed = !start.announced || start.playerLogins > 1});
}

}  // namespace

USER_PlayerLoginResponse loginReply(const Role& role) {
    USER_PlayerLoginResponse reply;
    writeTables(reply);
    writeWallet(reply.stats, role);
    writeTeam(reply, role);
    writeBags(reply, role);
    writeProgress(reply, role);
    reply.vipInfos = vipCounters(role);
    return reply;
}

void pushFunctionStates(Call& call) {
    // The message starts out empty, and the hooks fill in the functions before it is sent.
    call.reply(call.server.hooks.run(call, USER_SyncStatusOfAll{}));
}

void addPlayerLogin(Server& server) {
    gameData();  // so that damaged data stops the server at its start
    // An account is all that can be required here, since logIn itself sets the role.
    server.on<USER_PlayerLoginRequest>(Needs::Account, logIn);
}

}  // namespace velmoran::server
