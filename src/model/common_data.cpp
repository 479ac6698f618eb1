/*
 * Keeps the account's identity across the two logins, reads time on the server's clock, and builds
 * the requests that lead from the server list into a game. Sending an account login records the
 * name and channel, its answer brings the ids, the key and the recent servers, and the player
 * login refreshes the ids and adds the server. The game login request sends that key back, so the
 * account's answer has to be taken first.
 */
#include "model/common_data.h"

#include <ctime>

#include "core/runtime.h"
#include "core/utf8.h"
#include "native/base_layer.h"
#include "native/meta_info.h"
#include "protocol/account.h"
#include "protocol/segment.h"

namespace velmoran {
namespace {

// A column shorter than the ids gives a blank value, not a read past its end: with three ids and
// two names, row 2 gets an empty name.
template <class T>
T entryOrDefault(const std::vector<T>& column, size_t row) {
    return row < column.size() ? column[row] : T{};
}

}  // namespace

void CommonData::sendingAccountLogin(std::string name) {
    accountInfo_.name = std::move(name);
    channel = metaInfo().CHANNEL_CODE;
}

void CommonData::takeAccountLogin(const AccountLoginResult& reply, const Segment& segment) {
    accountInfo_.brennikId = segment.getBrennikId();
    accountInfo_.sessionId = segment.getSessionId();
    accountInfo_.channelUId = reply.channelUId;
    loginBakForServerID = reply.recentServers;
    loginKey = reply.keyOrRefusal;
}

// Name and channel id are left as the account login set them, since this answer's header brings
// the numbers alone.
void CommonData::takePlayerLogin(const Segment& segment) {
    accountInfo_.brennikId = segment.getBrennikId();
    accountInfo_.sessionId = segment.getSessionId();
    accountInfo_.serverId = segment.getSrcId();
}

// Until an offset is set it is 0, and this is the device's own time.
int64_t CommonData::serverNowMs() const {
    return runtime().clock.nowMs() + serverClockOffset;
}

// Adding 999 before the division rounds up: 1 ms left gives 1000 / 1000 = 1, 1000 ms gives 1999 /
// 1000 = 1, and 1001 ms gives 2.
int CommonData::secondsUntil(int64_t serverMs) const {
    const int64_t left = serverMs - serverNowMs();
    return left > 0 ? int((left + 999) / 1000) : 0;
}

GuildWarPhase CommonData::getNowGuildWarState() const {
    return guildWarPhaseAt(localTime(serverNowMs() / 1000));
}

void CommonData::initServerListRequest() const {
    sendRequest(IPD_SERVERLIST_REQUEST{}, metaInfo().IPD_SERVER_ID);
}

void CommonData::requestLoginGame() const {
    const MetaInfo& meta = metaInfo();
    sendRequest(USER_LoginGameRequest{.loginKey = loginKey,
                                      .versionAndChannel = meta.VERSION + "-" + meta.CHANNEL_CODE,
                                      .deviceModel = meta.DEVICE_MODEL,
                                      .deviceId = meta.IMEI,
                                      .address = meta.IP});
}

void CommonData::requestPlayerLogin(const std::string& roleName, const std::string& deviceToken) const {
    sendRequest(USER_PlayerLoginRequest{.roleName = roleName, .deviceToken = deviceToken});
}

void apply(const IPD_SERVERLIST_RESPONSE& reply) {
    CommonData& data = commonData();
    data.csb = reply.csb;
    // Cleared first, so that an answer replaces the rows of the last one; an answer without ids
    // leaves the list empty.
    data.servers.clear();
    // One server for each id: a name or a state without an id names no server that could be joined.
    for (size_t row = 0; row < reply.serverNum.size(); ++row) {
        const std::string name = entryOrDefault(reply.serverName, row);
        data.servers.push_back({.serverNum = reply.serverNum[row],
                                // Cut, since a peer's name of any length would be stored and drawn whole.
                                .serverName = std::string(utf8Prefix(name, kMaxServerNameBytes)),
                                .serverLoad = entryOrDefault(reply.serverLoad, row),
                                .maintain = entryOrDefault(reply.maintain, row),
                                .maintainMsg = entryOrDefault(reply.maintainMsg, row)});
    }
}

}  // namespace velmoran
