#include "features/social/guild/guild_hub.h"
#include "features/social/guild_war/guild_war.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeBracket(const guildBattle_InterfaceResponse& reply) {
    answered<guildBattle_InterfaceRequest>();
    guildWarData().load(reply);
    Dialog::close();
    Guild* map = Guild::inst.get();
    if (!map) return;
    if (map->guildWar) map->guildWar->removeFromParent();
    auto war = make<GuildWar>();
    map->guildWar = *war;
    map->addWindow(std::move(war), Guild::kHallZ);
}

}  // namespace

void addGuildWar(Shell& shell) {
    Replies& replies = shell.replies;
    replies.on<guildBattle_InterfaceResponse>(takeBracket);
    replies.on<guildBattle_GuildInfoResponse>([](const guildBattle_GuildInfoResponse& reply) {
        answered<guildBattle_GuildInfoRequest>();
        frmGuildWarsInfoData().dataList = reply.fighters;
        Dialog::close();
        if (GuildWar* war = GuildWar::inst.get()) war->createGuildList(reply);
    });
    replies.on<Guild_InfoResponse>([](const Guild_InfoResponse& reply) {
        answered<Guild_InfoRequest>();
        Dialog::close();
        if (GuildWar* war = GuildWar::inst.get()) war->createGamble(reply);
    });
    replies.on<guildBattle_BattleInfoListResponse>([](const guildBattle_BattleInfoListResponse& reply) {
        answered<guildBattle_BattleInfoListRequest>();
        frmGuildWarsCheckData().frmCheckDataList = reply.battles;
        Dialog::close();
        if (GuildWar* war = GuildWar::inst.get()) war->createFightFlmList();
    });
    replies.on<guildBattle_BetRecordResponse>([](const guildBattle_BetRecordResponse& reply) {
        answered<guildBattle_BetRecordRequest>();
        Dialog::close();
        if (GuildWar* war = GuildWar::inst.get()) war->createGambleList(reply.records);
    });
    replies.on<guildBattle_GuildWarPrizeResponse>([](const guildBattle_GuildWarPrizeResponse& reply) {
        answered<guildBattle_GuildWarPrizeRequest>();
        Dialog::close();
        if (Guild* map = Guild::inst.get()) map->createGuildPrize(reply.prizes, reply.isMaster);
    });
    replies.on<guildBattle_GuildWarPrizeListResponse>([](const guildBattle_GuildWarPrizeListResponse& reply) {
        answered<guildBattle_GuildWarPrizeListRequest>();
        // With nobody to give to there is no dialog, and nothing left to wait for.
        Dialog::close();
        if (reply.members.empty()) return;
        if (Guild* map = Guild::inst.get()) map->createPrizeMember(reply.members);
    });
}

}  // namespace velmoran
