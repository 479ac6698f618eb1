/*
 * Lays out the messages of the guild war: the bracket, the bets, the replays and the prizes. Ids
 * lead from one exchange to the next: a winner's `battleTeamID` from the bracket asks for the
 * battles of that match, and the `battleid` of one of those asks for its replay. Prizes work
 * alike, since the lists of prizes and members supply the index and the player id with which a
 * prize is given. Several messages carry numbers that no member keeps, and `unused` holds their
 * places so that the other fields do not shift. The bet information of a match is the exception
 * that belongs to the guild module.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// A guild in one of the war's sixteen slots.
struct GuildWarEntry {
    int32_t guildId = 0;
    // Runs from 0 to 15: slot 1 has index 0 and slot 16 has index 15.
    int32_t guildPosIndex = 0;  // the slot less one
    std::string guildName;
    int64_t guildValue = 0;  // worth
    std::string serverName;

    void fields(auto& io) { io(guildId, guildPosIndex, utf(guildName), guildValue, utf(serverName)); }
};

/// The winner of a match, and the id under which its battles are kept; 0 for a bye.
struct GuildWarWinner {
    int32_t successID = 0;
    // Goes into `guildBattle_BattleInfoListRequest`. Check for 0 first, since a bye has no battles
    // to ask for.
    int32_t battleTeamID = 0;

    void fields(auto& io) { io(successID, battleTeamID); }
};

struct GuildWarChampion {
    int32_t currentID = 0;
    std::string currentGuildName;
    int32_t currentGuildMasterId = 0;
    std::string currentMasterName;
    int8_t currentGuildMasterSex = 0;
    int32_t currentGuildMasterJob = 0;
    int32_t serverId = 0;
    std::string servername;

    void fields(auto& io) {
        io(currentID, utf(currentGuildName), currentGuildMasterId, utf(currentMasterName), currentGuildMasterSex,
           currentGuildMasterJob, serverId, utf(servername));
    }
};

// The body is not empty: it holds one 32-bit place, unlike `guildBattle_GuildWarPrizeListRequest`,
// which has no `fields` at all.
struct guildBattle_InterfaceRequest {
    static constexpr MessageId id = Protocol::guildBattle_InterfaceRequest;

    void fields(auto& io) { io(unused<int32_t>()); }
};

/// The bracket: its guilds, the winners of each round, the phase and the reigning champion.
struct guildBattle_InterfaceResponse {
    static constexpr MessageId id = Protocol::guildBattle_InterfaceResponse;
    int8_t guildType = 0;
    int64_t servertime = 0;  // ms
    int32_t timeInterval = 0;
    std::vector<GuildWarEntry> guilds;
    // The winners of the rounds in order: sixteen slots leave up to eight, then four, two and one.
    std::vector<GuildWarWinner> eight;
    std::vector<GuildWarWinner> four;
    std::vector<GuildWarWinner> two;
    std::vector<GuildWarWinner> champion;
    // Separate from `champion`, which holds only the ids of this bracket's last winner; this one
    // has the names and the leader's looks. It is empty when there is no such record, so test it
    // before use.
    std::optional<GuildWarChampion> reigning;

    void fields(auto& io) {
        io(guildType, servertime, timeInterval, blobs<int16_t>(guilds), blobs<int16_t>(eight), blobs<int16_t>(four),
           blobs<int16_t>(two), blobs<int16_t>(champion), optionalBlob(reigning));
    }
};

struct GuildWarFighter {
    int32_t playerid = 0;
    std::string name;
    int32_t vipLevel = 0;
    int32_t level = 0;
    int32_t totalPower = 0;
    // The default 0 already means the master, so a record that was never filled in looks like one.
    int32_t duties = 0;  // 0 the guild master

    void fields(auto& io) { io(playerid, utf(name), vipLevel, level, totalPower, duties); }
};

struct guildBattle_GuildInfoRequest {
    static constexpr MessageId id = Protocol::guildBattle_GuildInfoRequest;
    int32_t guildId = 0;

    // The guild sits in the middle of three numbers, the outer two of which are not kept.
    // `guildBattle_GuildWarGambleResquest` has the same shape, so only the message id tells
    // looking at a guild from betting on it.
    void fields(auto& io) { io(unused<int32_t>(), guildId, unused<int32_t>()); }
};

struct guildBattle_GuildInfoResponse {
    static constexpr MessageId id = Protocol::guildBattle_GuildInfoResponse;
    int32_t guildId = 0;
    int32_t level = 0;
    std::string name;
    std::string masterName;
    std::vector<GuildWarFighter> fighters;
    int8_t betState = 0;
    std::string text;
    int32_t stake = 0;

    // A skipped number separates the guild's name from its leader's. `betState` is 8 bits wide
    // here but 32 in `Guild_InfoResponse`.
    void fields(auto& io) {
        io(guildId, level, name, unused<int32_t>(), masterName, blobs<int16_t>(fighters), betState, text, stake);
    }
};

/// One fighter of a side in the bet dialog.
struct GuildWarSideMember {
    int32_t id = 0;
    int32_t level = 0;
    int8_t vipLevel = 0;
    int32_t power = 0;
    std::string name;

    void fields(auto& io) { io(id, level, vipLevel, power, utf(name)); }
};

/// The bet information of one match; it travels in the guild module.
struct Guild_InfoRequest {
    static constexpr MessageId id = Protocol::Guild_InfoRequest;
    int32_t leftGuildId = 0;
    int32_t rightGuildId = 0;

    void fields(auto& io) {
        // Fixed values rather than `unused`, because these two places carry 1. As locals they
        // start at 1 on each call, and nothing stored in them outlasts it.
        int8_t kind = 1;
        int32_t tail = 1;
        io(kind, leftGuildId, rightGuildId, tail);
    }
};

struct Guild_InfoResponse {
    static constexpr MessageId id = Protocol::Guild_InfoResponse;
    // A stake of 5 stands for 50,000 copper, so multiply before comparing it with the player's
    // money.
    int32_t stake = 0;     // in ten thousands of copper
    int32_t betState = 0;  // 0: the player may still bet on this match
    std::vector<GuildWarSideMember> left;
    std::vector<GuildWarSideMember> right;

    // Each side is one blob around its whole list, unlike the `blobs` of the other messages, which
    // wrap the entries.
    void fields(auto& io) { io(stake, betState, blob(list<int32_t>(left)), blob(list<int32_t>(right))); }
};

/// A bet on a match's side. The sub type's spelling is the server's.
struct guildBattle_GuildWarGambleResquest {
    static constexpr MessageId id = Protocol::guildBattle_GuildWarGambleResquest;
    // The guild that is backed. Neither the match nor the stake goes along.
    int32_t guildId = 0;

    void fields(auto& io) { io(unused<int32_t>(), guildId, unused<int32_t>()); }
};

struct guildBattle_BattleInfoListRequest {
    static constexpr MessageId id = Protocol::guildBattle_BattleInfoListRequest;
    // The `battleTeamID` of a `GuildWarWinner`, which stands for a match and not for a single
    // battle.
    int32_t battleTeamId = 0;

    void fields(auto& io) { io(unused<int32_t>(), battleTeamId); }
};

struct GuildWarBattleRow {
    int32_t battleid = 0;
    std::string name;
    std::string loseName;

    void fields(auto& io) { io(battleid, utf(name), utf(loseName)); }
};

struct guildBattle_BattleInfoListResponse {
    static constexpr MessageId id = Protocol::guildBattle_BattleInfoListResponse;
    std::vector<GuildWarBattleRow> battles;

    void fields(auto& io) { io(unused<int32_t>(), blobs<int16_t>(battles)); }
};

/// A replay; the battle module answers.
struct guildBattle_BattleInfoRequest {
    static constexpr MessageId id = Protocol::guildBattle_BattleInfoRequest;
    // The `battleid` of a `GuildWarBattleRow`. The list request has the same layout, so passing a
    // match's id here would go unnoticed by the compiler.
    int32_t battleId = 0;

    void fields(auto& io) { io(unused<int32_t>(), battleId); }
};

struct guildBattle_BetRecordRequest {
    static constexpr MessageId id = Protocol::guildBattle_BetRecordRequest;

    void fields(auto& io) { io(unused<int32_t>()); }
};

struct GuildWarBetRecord {
    std::string betRecordMsg;
    // The same unit as `servertime` in the bracket, so the two can be subtracted: a difference of
    // 90,000 is a bet made 90 seconds earlier.
    int64_t betRecordTime = 0;  // ms of the server's clock

    void fields(auto& io) { io(utf(betRecordMsg), betRecordTime); }
};

struct guildBattle_BetRecordResponse {
    static constexpr MessageId id = Protocol::guildBattle_BetRecordResponse;
    std::vector<GuildWarBetRecord> records;

    void fields(auto& io) { io(blobs<int16_t>(records)); }
};

struct guildBattle_GuildWarPrizeRequest {
    static constexpr MessageId id = Protocol::guildBattle_GuildWarPrizeRequest;

    void fields(auto& io) { io(unused<int32_t>()); }
};

struct GuildWarPrize {
    ItemRecord item;
    std::string receiver;  // empty until given

    // The item is passed without a blob around it, and its length varies, as equipment and store
    // offers have extra fields. The receiver's place therefore depends on `ItemRecord::fields`
    // handling those parts exactly.
    void fields(auto& io) { io(item, utf(receiver)); }
};

struct guildBattle_GuildWarPrizeResponse {
    static constexpr MessageId id = Protocol::guildBattle_GuildWarPrizeResponse;
    std::vector<GuildWarPrize> prizes;
    int64_t number = 0;
    int8_t isMaster = 0;

    void fields(auto& io) { io(blobs<int16_t>(prizes), number, isMaster); }
};

struct guildBattle_GuildWarPrizeListRequest {
    static constexpr MessageId id = Protocol::guildBattle_GuildWarPrizeListRequest;
};

struct GuildWarPrizeMember {
    // Serves as the `playerId` when a prize is given to this member.
    int32_t id = 0;
    std::string name;
    int32_t vip = 0;
    int32_t level = 0;

    void fields(auto& io) { io(id, utf(name), vip, level); }
};

struct guildBattle_GuildWarPrizeListResponse {
    static constexpr MessageId id = Protocol::guildBattle_GuildWarPrizeListResponse;
    std::vector<GuildWarPrizeMember> members;

    void fields(auto& io) { io(blobs<int16_t>(members)); }
};

/// Gives a prize to a member. The server names this request as a response.
struct guildBattle_GuildWarSendPrizeResponse {
    static constexpr MessageId id = Protocol::guildBattle_GuildWarSendPrizeResponse;
    // The third prize has index 2.
    int32_t prizeIndex = 0;  // from 0
    int32_t playerId = 0;

    void fields(auto& io) { io(unused<int32_t>(), prizeIndex, playerId); }
};

}  // namespace velmoran
