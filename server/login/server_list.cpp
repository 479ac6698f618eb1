/*
 * Answers a server list request from login.json with parallel lists, where one index means the
 * same server in all five, so each pass must push to every one of them.
 */
#include "protocol/game_login.h"
#include "server/login/login_data.h"
#include "server/server.h"

namespace velmoran::server {

void addServerList(Server& server) {
    server.on<IPD_SERVERLIST_REQUEST>(Needs::Account, [](Call& call, const IPD_SERVERLIST_REQUEST&) {
        IPD_SERVERLIST_RESPONSE list;
        for (const auto& [id, name, load, maintenance] : loginData().servers) {
            list.serverNum.push_back(id);
            list.serverName.push_back(name);
            list.serverLoad.push_back(load);
            list.maintain.push_back(!maintenance.empty());
            list.maintainMsg.push_back(maintenance);
        }
        call.reply(list);
    });
}

}  // namespace velmoran::server
