#include "protocol/sky_activity.h"
#include "server/role/player_login.h"
#include "server/world/game_data.h"

// The list of the sky activities hub, sent after every login. The client counts on its order: the escort first, the
// fortune sticks second and the activity stages fifth.
namespace velmoran::server {
namespace {

struct ActivityRow {
    int32_t id = 0;
    std::string title;
    std::string ui;
    int32_t chapter = 0;
    int32_t stage = 0;  // its last fight opens the activity
    std::string opens;
    std::string desc;
    std::string prize;

    SAVED_FIELDS(id, title, ui, chapter, stage, opens, desc, prize)
};

struct ActivityTable {
    std::vector<ActivityRow> activities;
    SAVED_FIELDS(activities)
};

USER_SyncActivityInfos activityList() {
    static const ActivityTable table = loadData<ActivityTable>("sky_activities");
    USER_SyncActivityInfos push;
    for (const ActivityRow& row : table.activities) {
        push.activities.push_back({.id = static_cast<SkyActivityId>(row.id),
                                   .title = row.title,
                                   .desc = row.desc,
                                   .uiClass = row.ui,
                                   .openStage = packProgress(row.chapter, row.stage, kFightsPerStage),
                                   .openInfo = row.opens,
                                   .prizeInfo = row.prize});
    }
    return push;
}

}  // namespace

void addSkyActivities(Server& server) {
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) { call.reply(activityList()); });
}

}  // namespace velmoran::server
