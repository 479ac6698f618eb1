#include "features/rewards/rankings/ranking_data.h"
#include "features/rewards/rankings/sky_list_layer.h"
#include "protocol/campaign.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

/// Shows the rows at hand on the tab asked for last.
void showAskedTab() {
    if (SkyListLayer* window = SkyListLayer::inst.get()) {
        window->cacheRows(window->selectChanel, rankingData().mrd);
        window->refresh(window->selectChanel);
    }
}

void takeBoard(RANKLIST_RanklistResponse reply) {
    RankingData& data = rankingData();
    const bool tabList = data.take(std::move(reply));
    SkyListLayer* window = SkyListLayer::inst.get();
    if (tabList && window) {
        // The first board's rows are the first tab's. Laying out focuses the opening tab, which asks for its own
        // rows; drawing it now would keep it empty, since a tab once drawn is kept as it was.
        window->cacheRows(1, data.mrd);
        window->init();
        if (window->desId == 1) window->refresh(1);
    } else {
        showAskedTab();
    }
    Dialog::close();
}

}  // namespace

void addRankings(Shell& shell) {
    shell.routes.add<route::Rankings>([](const route::Rankings& route) { return make<SkyListLayer>(route.tab); });
    shell.replies.answer<RANKLIST_RanklistRequest, RANKLIST_RanklistResponse>(takeBoard);
    // Any other word of the boards also redraws the tab asked for and ends the wait.
    shell.replies.onModule(MAIN_RANKLIST, [](const Segment& segment) {
        if (segment.getId() == RANKLIST_RanklistResponse::id) return;
        showAskedTab();
        Dialog::close();
    });
    // The events' own handler has said how the claim went.
    shell.replies.answer<Campaign_AwardRequest, Campaign_AwardResponse>([](const Campaign_AwardResponse& reply) {
        if (SkyListLayer* window = SkyListLayer::inst.get()) window->refreshbtn(static_cast<int>(reply.state));
    });
}

}  // namespace velmoran
