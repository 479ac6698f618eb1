#include "features/hub/home_layer.h"
#include "features/hub/icon_lists.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/game_function.h"
#include "model/player.h"
#include "shell/hub_functions.h"
#include "ui/armature.h"

namespace velmoran {
namespace {

/// Stands for a guild with news on its sign.
constexpr GuildWarPhase kGuildNews = GuildWarPhase{4};

}  // namespace

void HomeLayer::initBuildings() {
    funcIcons.clear();
    // The island's picture stands on its left middle.
    const Point island = layer3->children().front()->pos();
    for (const HubIcon& entry : kBuildings) {
        auto& building = functionContainer->add<QButton>(*entry.picture).tag(TAG_FUNCTION + entry.id).get();
        building.setClickedEffect(ClickEffect::ZoomOut);
        building.setPos(island.x + entry.place.x, island.y - csize3.height + entry.place.y + 20);
        building.onClicked = [this, &building, id = entry.id] { functionClicked(building, id); };
        funcIcons.push_back(building);
    }
    QButton& inlay = *funcIcons.back();
    if (isHomeFunctionOpened(FUNCTION_BAOSHIXIANGQIAN) && anyEquipmentToImprove()) {
        inlay.add<QImage>(Resource::RES_TIP_NUM_BG).z(21).at(inlay.w(), inlay.h(), ANCHOR_TOPRIGHT);
    }
    placeGuildSign(*funcIcons[3]);
}

void HomeLayer::placeGuildSign(QButton& guild) {
    if (player().guildId == 0) return;
    GuildWarPhase phase = commonData().getNowGuildWarState();
    if (gameFunction().getBuildState(FUNCTION_BANGHUI) == 1 && badges().guildCalls) phase = kGuildNews;
    if (phase == GuildWarPhase::None) return;
    guild.add<QArmature>(Resource::RES_TANHAO).z(100).at(guild.w(), guild.h(), ANCHOR_RIGHTCENTER).play();
}

}  // namespace velmoran
