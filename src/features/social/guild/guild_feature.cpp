#include "features/social/guild/guild_data.h"
#include "features/social/guild/guild_donate.h"
#include "features/social/guild/guild_hub.h"
#include "features/social/guild/guild_list.h"
#include "features/social/guild/look_other_guild.h"
#include "features/social/guild/qunying.h"
#include "features/social/guild/warehouse.h"
#include "model/bag_sync.h"
#include "model/player.h"
#include "model/player_sync.h"
#include "model/signals.h"
#include "protocol/bag.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

namespace velmoran {

void addGuildWar(Shell& shell);

namespace {

void setGuild(int32_t guildId, const std::string& name, const std::string& post) {
    player().setGuild(guildId, name, post);
    updateGuildBadge();
}

/// Over the guild map when it is up, else over the hub.
void openOverMap(Owned<QWidget> window, int z) {
    if (Guild* map = Guild::inst.get()) return map->addWindow(std::move(window), z);
    pushUI(std::move(window));
}

void askForSummary() {
    sendAndWait(Guild_Request{player().id});
}

void takeSummary(const Guild_Response& reply) {
    apply(reply);
    GuildState& state = guildState();
    state.championGuildName = reply.championGuildName;
    state.isShowGuildPrize = reply.isShowGuildPrize;
    state.marks = reply.marks;
    Dialog::close();
    // For a player who is without a guild, the map stays asked for.
    if (std::optional<route::Guild>& map = state.askedMap; map && player().guildId != 0) {
        return void(open(*std::exchange(map, {})));
    }
    if (Guild* map = Guild::inst.get(); map && map->nowSelect == Guild::QUN_YING) {
        if (Qunying* hall = Qunying::inst.get()) hall->init();
        map->nowSelect = 0;
    }
    // The hall closes as the list opens, and the guild just loaded is the one asked for: it goes to the view.
    if (std::exchange(state.askedView, false) && GuildList::inst) openOverMap(make<LookOrtherGuild>(), Guild::kViewZ);
}

void takeBuild(const Guild_BuildResponse& reply) {
    TALKING_GAME::onUse({currency::kTongqian, "创建帮派", "固定价格", "减少", GuildApply::kNeedCopper, "100万"});
    Dialog::close();
    if (reply.result != Guild_BuildResponse::kBuilt) return;
    setGuild(reply.guildId, reply.guild, reply.guildJob);
    open(route::OwnGuild{});
}

/// The answer to a leader's approval, or else to the player's own application.
void takeApplyResult(const Guild_ApplyResponse& reply, const Sent<Guild_ApprovalRequest>& approval) {
    Dialog::close();
    if (approval) {
        // Known by its request, a decision takes its applicant off even while the hall is shut.
        if (reply.result != Guild_ApplyResponse::kApplied && reply.result != Guild_ApplyResponse::kRefused) return;
        guildQunyingData().removeApplicant(reply.subject);
        updateGuildBadge();
        if (Qunying* hall = Qunying::inst.get()) hall->refreshRequestList();
        return;
    }
    GuildList* list = GuildList::inst.get();
    // Any other result leaves the row as it was; the pending count waits for the next list.
    if (list && reply.result == Guild_ApplyResponse::kApplied) list->refreshAddState();
}

void takeExit(const Guild_ExitResponse& reply) {
    if (reply.result != Guild_ExitResponse::kLeft) return;
    const bool led = leadsByPost();
    setGuild(0, {}, {});
    const std::string text = led ? strings::guild_exitTip3(reply.value) : strings::guild_exitTip4(reply.value);
    Dialog::openMessage(text, {.onDone = [] { switchToSceneById(SCENE_ID_HOME); }});
}

/// The member's name in the guild loaded, which drops the member only once the kick is told.
std::string memberName(int32_t memberId) {
    const std::vector<GuildPlayersData>& members = guildQunyingData().playerData;
    const auto member = std::ranges::find(members, memberId, &GuildPlayersData::guildPlayersID);
    return member != members.end() ? member->name : std::string();
}

void takeKick(const Guild_KickOutResponse& reply, const Sent<Guild_KickOutRequest>& sent) {
    Dialog::close();
    // The member asked for, known by the request, or by the reply when nothing asked; by the name the hall had for
    // them as it asked.
    const int32_t asked = sent ? sent->request.memberId : reply.memberId;
    const auto kept = guildState().kickAsked.extract(asked);
    const std::string name = kept ? kept.mapped() : memberName(asked);
    if (reply.result != Guild_KickOutResponse::kKicked) return Dialog::openMessage("踢出" + name + "失败");
    const auto removeRow = [memberId = reply.memberId] {
        GuildQunyingData& guild = guildQunyingData();
        // A guild loaded since, without the member, keeps its own count.
        if (guild.removeMember(memberId)) --guild.guildSize;
        if (Qunying* open = Qunying::inst.get()) open->refreshMemberList();
    };
    Dialog::openMessage(strings::guild_cickOutTip2(name, player().guild, reply.value), {.onDone = removeRow});
}

void takeDonationHall(const Guild_DonateInterfaceResponse& reply) {
    static_cast<Guild_DonateInterfaceResponse&>(donateData()) = reply;
    updateGuildBadge();
    Dialog::close();
    if (GuildDonate* window = GuildDonate::inst.get()) {
        window->refreshResource();
        window->cannotDonateAgain();
        return;
    }
    openOverMap(make<GuildDonate>(), Guild::kListZ);
}

void takeDonation(const Guild_Donate_Response& reply, const Sent<Guild_Donate>& sent) {
    reportUses(sent);
    Dialog::close();
    switch (reply.result) {
        case Guild_Donate_Response::Donated:
            AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
            // Only a donation that was made quiets the donation hall.
            if (Guild* map = Guild::inst.get()) map->hideDonateSign();
            return;
        case Guild_Donate_Response::NoCopper: Dialog::showTongbi(); return;
        case Guild_Donate_Response::NoPremium: Dialog::showTianbi(); return;
    }
}

constexpr int64_t kImpeachmentPrice = 500;

void takeImpeachmentInfo(const Guild_ImpeachmentInfoResponse& reply) {
    Dialog::close();
    if (reply.leaderAbsent != 1) {
        return Dialog::openMessage("如果帮主连续15天没有登录游戏 \n 则总帮贡前3的帮众可夺得帮主之位。");
    }
    if (reply.mayImpeach != 1) return Dialog::openMessage(strings::guild_shitLeaderTip2);
    Dialog::openConfirm(strings::guild_shitLeaderTip3, [] {
        if (player().currency < kImpeachmentPrice) return Dialog::showTianbi();
        sendAndWait(Guild_ImpeachmentRequest{player().guildId});
        if (Guild* map = Guild::inst.get()) return Dialog::openWaiting(*map, strings::sys_pleaseWaiting);
        Dialog::openWaiting(strings::sys_pleaseWaiting);
    });
}

void takeImpeachment(const Guild_ImpeachmentResponse& reply) {
    Dialog::close();
    if (reply.result == 1) Dialog::openMessage(strings::guild_shitLeaderTip4);
    if (reply.result == 0) Dialog::openMessage(strings::guild_shitLeaderTip5);
}

void addGuildReplies(Replies& replies) {
    replies.on<Guild_SyncGuildInfo>(
        [](const Guild_SyncGuildInfo& push) { setGuild(push.guildId, push.guild, push.guildJob); });
    replies.answer<Guild_Request, Guild_Response>(takeSummary);
    replies.answer<Guild_BuildRequest, Guild_BuildResponse>(takeBuild);
    // One request asks for the list of guilds or for the player's own guild, and each has its own answer.
    replies.answer<Guild_ListRequest, Guild_ListResponse>(
        [](const Guild_ListResponse&, const Guild_ListRequest& asked) {
            return asked.kind == GuildListKind::AllGuilds;
        },
        [](const Guild_ListResponse& reply) {
            loadGuildList(reply);
            Dialog::close();
            if (GuildList* list = GuildList::inst.get()) list->init();
        });
    replies.answer<Guild_ListRequest, Guild_MyListResponse>(
        [](const Guild_MyListResponse&, const Guild_ListRequest& asked) {
            return asked.kind == GuildListKind::OwnGuild;
        },
        [](const Guild_MyListResponse& reply) {
            guildQunyingData().load(reply);
            updateGuildBadge();
            askForSummary();
        });
    // Another guild comes by its leader, who is among its members, and its view waits for the summary just asked.
    replies.answer<Guild_OtherListRequest, Guild_MyListResponse>(
        [](const Guild_MyListResponse& reply, const Guild_OtherListRequest& asked) {
            return std::ranges::find(reply.members.ids, asked.idGuildMaster) != reply.members.ids.end();
        },
        [](const Guild_MyListResponse&, const Sent<Guild_OtherListRequest>& sent) {
            if (sent) guildState().askedView = true;
        });
    // The same reply tells of an application, by the guild's id, and of a decision, by the applicant's.
    replies.answer<Guild_ApprovalRequest, Guild_ApplyResponse>(
        [](const Guild_ApplyResponse& reply, const Guild_ApprovalRequest& asked) {
            return reply.subject == asked.applicantId;
        },
        takeApplyResult);
    replies.answer<Guild_ApplyRequest, Guild_ApplyResponse>(
        [](const Guild_ApplyResponse& reply, const Guild_ApplyRequest& asked) {
            return reply.subject == asked.guildId;
        },
        [](const Guild_ApplyResponse&) {});
    replies.on<Guild_MemberListResponse>(
        [](const Guild_MemberListResponse& push) { guildQunyingData().loadMembers(push.members); });
    replies.on<Guild_AppListResponse>([](const Guild_AppListResponse& push) {
        guildQunyingData().loadApplicants(push.applicants);
        updateGuildBadge();
    });
    replies.on<Guild_ExitResponse>(takeExit);
    replies.answer<Guild_KickOutRequest, Guild_KickOutResponse>(takeKick);
    replies.answer<Guild_DonateInterfaceRequest, Guild_DonateInterfaceResponse>(takeDonationHall);
    replies.answer<Guild_Donate, Guild_Donate_Response>(takeDonation);
    replies.answer<Guild_ImpeachmentInfoRequest, Guild_ImpeachmentInfoResponse>(takeImpeachmentInfo);
    replies.answer<Guild_ImpeachmentRequest, Guild_ImpeachmentResponse>(takeImpeachment);
    replies.on<GuildActivityListActivityResponse>(
        [](const GuildActivityListActivityResponse& reply) { guildQunyingData().addActivities(reply.rows); });
    replies.answer<USER_ExpandGoodsStoreRequest, USER_ExpandGoodsStoreResponse>(
        [](const USER_ExpandGoodsStoreResponse& reply) {
            apply(reply);
            Dialog::close();
        });
}

}  // namespace

void addGuild(Shell& shell) {
    shell.routes.add<route::GuildList>([] { return make<GuildList>(); });
    shell.routes.add<route::OwnGuild>([](const route::OwnGuild& asked) {
        guildState().askedMap = route::Guild{.isComeFromBattle = asked.isComeFromBattle};
        askForSummary();
        Dialog::openWaiting(strings::sys_pleaseWaiting);
    });
    // A summary that did not come in time opens no map when it comes at last.
    whenUnanswered<Guild_Request>(shell, [] {
        guildState().askedMap.reset();
        guildState().askedView = false;
    });
    shell.routes.add<route::GuildDonation>([] {
        sendAndWait(Guild_DonateInterfaceRequest{player().guildId});
        Dialog::openWaiting(strings::guild_in_moneyHome);
    });
    shell.routes.add<route::Guild>([](const route::Guild& map) { return make<Guild>(map.isComeFromBattle); });
    addGuildReplies(shell.replies);
    // Until the donation hall says otherwise, the day's donation counts as not yet made.
    shell.listen(signals().loggedIn, [] { updateGuildBadge(); });
    addGuildWar(shell);
}

}  // namespace velmoran
