#include "server/guides.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "content/guide_content.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/story/quests.h"

namespace velmoran::server {
namespace {

enum FireType : int32_t { kPushed = 1, kWithQuest = 2, kLinkedToQuest = 3 };

/// The hub's quest icon.
constexpr std::string_view kQuestIcon = "gridMenuUI|button_mtask";
/// The quest window's button, which hands its quest in once that quest is won, and the tip that says so.
constexpr std::string_view kQuestButton = "frmTaskUI|task_con_goto_0";
constexpr std::string_view kHandInTip = "点击领取奖励";

/// A line that someone says, or a control to press.
struct StepRow {
    std::string says;
    int32_t speaker = GuideContent::kPlayerSpeaks;
    std::string name;
    std::string voice;

    std::string press;  // a widget id
    int8_t arrow = GuideContent::ARROW_DIR_UP;
    std::string tip;

    SAVED_FIELDS(says, speaker, name, voice, press, arrow, tip)
};

struct GuideRow {
    int32_t id = 0;
    // The occasion: one of these.
    bool welcome = false;
    std::optional<FunctionId> function;
    std::optional<int32_t> quest;
    /// The first use of a function that an earlier guide left the player to use alone, such as the money tree's first
    /// shake: the guide comes with the present quest, once the use has shown what it brought.
    std::optional<FunctionId> used;
    /// Seconds from the use to the guide.
    Seconds wait = 0;

    /// A quest's guide waits until the player follows the quest.
    bool linked = false;
    /// Announced ahead of a function's guide.
    std::vector<int32_t> companions;
    std::vector<StepRow> steps;

    SAVED_FIELDS(id, welcome, function, quest, used, wait, linked, companions, steps)
};

struct GuideTable {
    std::vector<GuideRow> guides;
    SAVED_FIELDS(guides)
};

struct GuidesSent {
    static constexpr auto section = "guides";
    std::set<int32_t> ids;
    SAVED_FIELDS(ids)
};

const std::vector<GuideRow>& guideRows() {
    static const GuideTable table = loadData<GuideTable>("guides");
    return table.guides;
}

/// The role's wins when a guide last went out that ends at the quest window's button: a fight that brings one needs
/// no other to lead back to the quest.
struct QuestLead {
    int32_t atWins = -1;
};

int32_t winsOf(const Role& role) {
    return std::accumulate(role.fightsWon.begin(), role.fightsWon.end(), 0);
}

/// Whether a guide leads back to the quest when it is over: by its last press, or, for a function that it leaves the
/// player to use alone, by the guide that follows that function's first use.
bool endsAtQuest(const GuideRow& guide) {
    if (!guide.steps.empty() && guide.steps.back().press == kQuestButton) return true;
    return guide.function &&
           std::ranges::any_of(guideRows(), [&guide](const GuideRow& row) { return row.used == guide.function; });
}

/// The guide that waits for a use to have shown its result.
struct LeadOnTimer {
    Subscription next;
};

GuideStepRecord recordOf(const StepRow& step, bool questWon) {
    if (step.press.empty()) {
        const bool isPlayer = step.speaker < 0;
        return {.photoId = step.speaker,
                .photoName = step.name,
                .photoPosition = isPlayer ? 1 : 0,
                .guideContent = step.says,
                .sound = step.voice.empty() ? "" : "0:" + step.voice};
    }
    const size_t bar = step.press.find('|');
    return {.photoId = GuideContent::kOperation,
            .linkContainer = step.press.substr(0, bar),
            .linkWidget = step.press.substr(bar + 1),
            .arrowDir = step.arrow,
            .guideTip = questWon && step.press == kQuestButton ? std::string(kHandInTip) : step.tip};
}

/// A guide's steps as the role meets them now: the quest window's button tells what a tap on it will do.
std::vector<GuideStepRecord> stepsOf(Call& call, const GuideRow& guide) {
    const bool questWon = isFirstQuestWon(call);
    std::vector<GuideStepRecord> steps;
    steps.reserve(guide.steps.size());
    for (const StepRow& step : guide.steps) steps.push_back(recordOf(step, questWon));
    return steps;
}

/// Hands over each guide that is due and that the role has not had yet.
void take(Call& call, auto isDue, auto send) {
    for (const GuideRow& guide : guideRows()) {
        if (isDue(guide) && call.state<GuidesSent>().ids.insert(guide.id).second) send(guide);
    }
}

/// The way back is shown to a newcomer, in the hour before the arena opens; one who knows the game is not held up by a
/// guide after every fight or at every login.
bool isNewcomer(const Role& role) {
    constexpr int32_t kLeadsBackBelowLevel = 12;
    return role.level < kLeadsBackBelowLevel;
}

/// From the quest icon through the quest window's button, which goes to the quest's stage or hands a won quest in.
void sendLeadBack(Call& call) {
    const auto press = [](std::string_view id, GuideContent::ArrowDir arrow, std::string_view tip) {
        return StepRow{.press = std::string(id), .arrow = arrow, .tip = std::string(tip)};
    };
    const GuideRow back{.steps = {press(kQuestIcon, GuideContent::ARROW_DIR_LEFT, "点击任务"),
                                  press(kQuestButton, GuideContent::ARROW_DIR_DOWN, "点击前往")}};
    call.reply(BATTLE_SendGuideResponse{{.fireType = kPushed, .steps = stepsOf(call, back)}});
}

/// Whether a guide is still to come: a role that has been spared the tutorial finds its own way.
bool isStillGuided(Call& call) {
    const std::set<int32_t>& sent = call.state<GuidesSent>().ids;
    return std::ranges::any_of(guideRows(), [&sent](const GuideRow& guide) { return !sent.contains(guide.id); });
}

/// A new role is welcomed; a newcomer who comes back to the game is led back to the quest that it left. A login that
/// the client renews by itself leaves the player where the play goes on, whatever guide may be running there.
void welcome(Call& call, LoggedIn& event) {
    const Role& role = roleOf(call);
    if (role.level > 1) {
        if (!event.renewed && isNewcomer(role) && isStillGuided(call) && !presentQuests(call).empty()) {
            sendLeadBack(call);
        }
        return;
    }
    take(call, std::mem_fn(&GuideRow::welcome), [&](const GuideRow& guide) {
        call.reply(USER_FirstLoginGuideResponse{{.fireType = kPushed, .steps = stepsOf(call, guide)}});
    });
}

void announceCompanions(Call& call, const std::vector<int32_t>& ids) {
    BATTLE_SendUnlockCompanion push{.companionIds = ids, .portraitIds = ids};
    for (const int32_t id : ids) push.names.push_back(gameData().companions.get(id).name);
    if (!ids.empty()) call.reply(push);
}

void introduceFunctions(Call& call, RoleChanged& change) {
    const auto hasJustOpened = [&](const GuideRow& guide) {
        return guide.function && change.after.hasOpened(*guide.function) && !change.before.hasOpened(*guide.function);
    };
    take(call, hasJustOpened, [&](const GuideRow& guide) {
        if (endsAtQuest(guide)) call.connection.scratch<QuestLead>().atWins = winsOf(roleOf(call));
        announceCompanions(call, guide.companions);
        call.reply(BATTLE_SendGuideResponse{{.fireType = kPushed, .steps = stepsOf(call, guide)}});
    });
}

}  // namespace

std::vector<TaskGuideRecord> takeGuidesOfQuest(Call& call, int32_t questId) {
    std::vector<TaskGuideRecord> records;
    const auto belongs = [&](const GuideRow& guide) { return guide.quest == questId; };
    take(call, belongs, [&](const GuideRow& guide) {
        records.push_back({guide.linked ? kLinkedToQuest : kWithQuest, questId, stepsOf(call, guide)});
    });
    return records;
}

void leadBackToQuest(Call& call) {
    if (!isNewcomer(roleOf(call))) return;
    if (call.connection.scratch<QuestLead>().atWins == winsOf(roleOf(call))) return;
    sendLeadBack(call);
}

void leadOnFromUse(Call& call, FunctionId function) {
    for (const GuideRow& guide : guideRows()) {
        if (guide.used != function || call.state<GuidesSent>().ids.contains(guide.id)) continue;
        // A later use before the guide comes puts it off until that use has shown its own result.
        call.connection.scratch<LeadOnTimer>().next = call.after(guide.wait, [id = guide.id](Call& later) {
            const std::vector<TaskRecord> quests = presentQuests(later);
            if (quests.empty()) return;
            const auto isIt = [id](const GuideRow& row) { return row.id == id; };
            take(later, isIt, [&](const GuideRow& row) {
                // The present quest comes again, which calls the tutorial to the guide, and its window follows it.
                later.reply(TASK_SendNewTasks{.tasks = {quests.front()},
                                              .guides = {{kWithQuest, quests.front().id, stepsOf(later, row)}}});
            });
        });
        return;
    }
}

void skipGuides(Server& server, int32_t roleId) {
    for (const GuideRow& guide : guideRows()) server.store.role<GuidesSent>(roleId).ids.insert(guide.id);
}

void addGuides(Server& server) {
    guideRows();  // so that damaged data stops the server at its start
    server.hooks.on<LoggedIn>(welcome);
    server.hooks.on<RoleChanged>(introduceFunctions);
}

}  // namespace velmoran::server
