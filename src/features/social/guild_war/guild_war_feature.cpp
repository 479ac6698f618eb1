/*
 * Connects the guild war's requests to what their replies open. Each handler closes the waiting
 * dialog, then passes the reply to the war screen or the guild map if that is still open. Where a
 * dialog reads its rows from stored data, the handler stores them first.
 */
#include "features/social/guild/guild_hub.h"
#include "features/social/guild_war/guild_war.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {

void addGuildWarResult(FightEndings& endings);

namespace {

// The bracket is loaded even when the guild map is gone, and before the screen is made, so
// whatever the new screen reads from it belongs to this reply.
void takeBracket(const guildBattle_InterfaceResponse& reply) {
    guildWarData().load(reply);
    Dialog::close();
    Guild* map = Guild::inst.get();
    if (!map) return;
    // A repeated reply replaces the war screen and does not stack a second one on the map.
    if (map->guildWar) map->guildWar->removeFromParent();
    auto war = make<GuildWar>();
    // The handle has to be taken before the next line moves `war` away.
    map->guildWar = *war;
    map->addWindow(std::move(war), Guild::kHallZ);
}

}  // namespace

void addGuildWar(Shell& shell) {
    addGuildWarResult(shell.endings);
    Replies& replies = shell.replies;
    replies.answer<guildBattle_InterfaceRequest, guildBattle_InterfaceResponse>(takeBracket);
    replies.answer<guildBattle_GuildInfoRequest, guildBattle_GuildInfoResponse>(
        [](const guildBattle_GuildInfoResponse& reply) {
            // `createGuildList` takes its fighters from here and not from the reply it is given.
            frmGuildWarsInfoData().dataList = reply.fighters;
            Dialog::close();
            if (GuildWar* war = GuildWar::inst.get()) war->createGuildList(reply);
        });
    replies.answer<Guild_InfoRequest, Guild_InfoResponse>([](const Guild_InfoResponse& reply) {
        Dialog::close();
        if (GuildWar* war = GuildWar::inst.get()) war->createGamble(reply);
    });
    replies.answer<guildBattle_BattleInfoListRequest, guildBattle_BattleInfoListResponse>(
        [](const guildBattle_BattleInfoListResponse& reply) {
            // `createFightFlmList` has no parameter, so this is its only source of battles.
            frmGuildWarsCheckData().frmCheckDataList = reply.battles;
            Dialog::close();
            if (GuildWar* war = GuildWar::inst.get()) war->createFightFlmList();
        });
    replies.answer<guildBattle_BetRecordRequest, guildBattle_BetRecordResponse>(
        [](const guildBattle_BetRecordResponse& reply) {
            Dialog::close();
            if (GuildWar* war = GuildWar::inst.get()) war->createGambleList(reply.records);
        });
    // The prize replies go to the guild map, so they can be shown without the war screen being
    // open.
    replies.answer<guildBattle_GuildWarPrizeRequest, guildBattle_GuildWarPrizeResponse>(
        [](const guildBattle_GuildWarPrizeResponse& reply) {
            Dialog::close();
            if (Guild* map = Guild::inst.get()) map->createGuildPrize(reply.prizes, reply.isMaster);
        });
    replies.answer<guildBattle_GuildWarPrizeListRequest, guildBattle_GuildWarPrizeListResponse>(
        [](const guildBattle_GuildWarPrizeListResponse& reply) {
            // With nobody to give to there is no dialog, and nothing left to wait for.
            Dialog::close();
            if (reply.members.empty()) return;
            if (Guild* map = Guild::inst.get()) map->createPrizeMember(reply.members);
        });
}

}  // namespace velmoran
