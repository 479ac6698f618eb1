#include "features/rewards/rankings/ranking_data.h"
#include "features/rewards/rankings/sky_list_layer.h"
#include "protocol/campaign.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeBoard(RANKLIST_RanklistResponse reply) {
    RankingData& data = rankingData();
    const bool tabList = data.take(std::move(reply));
    if (SkyListLayer* window = SkyListLayer::inst.get()) {
        // The tab list comes with the first board's rows; any other reply answers the tab asked for last.
        if (tabList) {
            window->cacheRows(1, data.mrd);
            window->init();
            if (window->desId == 1) window->refresh(1);
        } else {
            window->cacheRows(window->selectChanel, data.mrd);
            window->refresh(window->selectChanel);
        }
    }
    Dialog::close();
}

}  // namespace

void addRankings(Shell& shell) {
    shell.routes.add<route::Rankings>([](const route::Rankings& route) { return make<SkyListLayer>(route.tab); });
    shell.replies.answer<RANKLIST_RanklistRequest, RANKLIST_RanklistResponse>(takeBoard);
    // The events' own handler has said how the claim went.
    shell.replies.answer<Campaign_AwardRequest, Campaign_AwardResponse>([](const Campaign_AwardResponse& reply) {
        if (SkyListLayer* window = SkyListLayer::inst.get()) window->refreshbtn(static_cast<int>(reply.state));
    });
}

}  // namespace velmoran
