/*
 * Places the buildings on the hub's island and hangs signs on two of them. The band and the
 * buttons take their heights from one shared formula, so the two agree when given the same island
 * position and height. The signs are found by place in the button list, which follows the order of
 * kBuildings.
 */
#include <limits>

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

/// The height of a building's middle, with the island's picture standing on its left middle at `islandY`.
float buildingY(const HubIcon& entry, float islandY, float islandHeight) {
    return islandY - islandHeight + entry.place.y + 20;
}

}  // namespace

std::pair<float, float> HomeLayer::buildingsBand(float islandY, float islandHeight) {
    // The limits start reversed, so the first building sets both.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const HubIcon& entry : kBuildings) {
        const float y = buildingY(entry, islandY, islandHeight);
        const float half = pictureSize(*entry.picture).height / 2;
        low = std::min(low, y - half);
        high = std::max(high, y + half);
    }
    return {low, high};
}

void HomeLayer::initBuildings() {
    funcIcons.clear();
    // The island's picture stands on its left middle.
    const Point island = layer3->children().front()->pos();
    for (const HubIcon& entry : kBuildings) {
        auto& building = functionContainer->add<QButton>(*entry.picture).tag(TAG_FUNCTION + entry.id).get();
        building.setPos(island.x + entry.place.x, buildingY(entry, island.y, csize3.height));
        building.onClicked = [this, &building, id = entry.id] { functionClicked(building, id); };
        funcIcons.push_back(building);
    }
    // The last entry of kBuildings must stay the gem inlay and the fourth, at index 3, the guild;
    // reordering the table would move their signs to other buildings.
    QButton& inlay = *funcIcons.back();
    if (isHomeFunctionOpened(FUNCTION_BAOSHIXIANGQIAN) && anyEquipmentToImprove()) {
        inlay.add<QImage>(Resource::RES_TIP_NUM_BG).z(21).at(inlay.w(), inlay.h(), ANCHOR_TOPRIGHT);
    }
    placeGuildSign(*funcIcons[3]);
}

void HomeLayer::placeGuildSign(QButton& guild) {
    if (player().guildId == 0) return;
    GuildWarPhase phase = commonData().getNowGuildWarState();
    // Guild news replaces the war phase, so the sign also appears when there is no war. Whatever
    // the phase, the sign looks the same.
    if (gameFunction().getBuildState(FUNCTION_BANGHUI) == 1 && badges().guildCalls) phase = kGuildNews;
    if (phase == GuildWarPhase::None) return;
    guild.add<QArmature>(Resource::RES_TANHAO).z(100).at(guild.w(), guild.h(), ANCHOR_RIGHTCENTER).play();
}

}  // namespace velmoran
