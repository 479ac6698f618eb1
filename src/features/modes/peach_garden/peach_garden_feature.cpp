#include <algorithm>

#include "features/modes/peach_garden/companion_picker.h"
#include "features/modes/peach_garden/pantao.h"
#include "features/modes/peach_garden/seed_dialog.h"
#include "features/modes/peach_garden/select_plant.h"
#include "model/player.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

// The peach garden scene, from the hub's garden, its jump link and a quest's way there; and its planting dialogs.
namespace velmoran {
namespace {

void takeGarden(const FINCA_InitResponse& reply) {
    peachGarden().leftnum = reply.plantsLeft;
    Pantao* farm = Pantao::inst.get();
    if (!farm) return Dialog::close();
    farm->takeFields(reply);
    if (!farm->hadInited()) return farm->init();
    farm->reinit();
    Dialog::close();
}

void takeExtension(const FINCA_ExtendResponse& reply) {
    Pantao* farm = Pantao::inst.get();
    if (Field* field = farm ? farm->field(reply.fieldId) : nullptr; field && reply.done) {
        field->canbuy = false;
        field->candig = true;
    }
    if (farm) farm->reinit();
    Dialog::close();
}

void takeSpeedUp(const FINCA_SpeedUpResponse& reply, const Sent<FINCA_SpeedUpRequest>& sent) {
    // Premium currency that a refusal did not take is not reported as spent.
    reportUses(sent, reply.done);
    // A refusal says nothing, but gives the game back at once.
    if (!reply.done) return Dialog::close();
    if (Pantao* farm = Pantao::inst.get()) {
        if (Field* field = farm->field(reply.fieldId)) field->time = 0;
    }
    // The harvest follows behind the same waiting dialog.
    Pantao::reapRequest(reply.fieldId);
}

/// What a harvest brought, and the levels that it raised.
std::string harvestMessage(const FINCA_ReapResponse& reply) {
    if (reply.kind == HarvestKind::Copper) return player().name + "获得" + std::to_string(reply.amount) + "铜钱";
    std::string message = reply.companionName + "获得" + std::to_string(reply.amount) + "经验";
    const std::map<int32_t, int>& before = peachGarden().curLevel;
    for (const Pet& companion : player().pets) {
        const auto was = before.find(companion.id);
        if (companion.name != reply.companionName || was == before.end() || was->second == companion.level) continue;
        message += "\n" + companion.name + "升至" + std::to_string(companion.level) + "级";
    }
    return message;
}

void takeHarvest(const FINCA_ReapResponse& reply) {
    // A refusal says nothing, but gives the game back at once rather than at the waiting dialog's time-out.
    if (!reply.done) return Dialog::close();
    Pantao* farm = Pantao::inst.get();
    if (Field* field = farm ? farm->field(reply.fieldId) : nullptr) {
        field->isplanted = false;
        field->candig = true;
    }
    // The garden's answer closes the waiting dialog.
    farm ? farm->request() : Dialog::close();
    AudioManager::playEffect(Resource::RES_SOUND_REFRESH);
    Dialog::openMessage(harvestMessage(reply));
}

void takePlanting(const FINCA_PlantResponse& reply) {
    Pantao* farm = Pantao::inst.get();
    if (reply.done && farm) return farm->request();
    Dialog::close();
    if (!reply.done) Dialog::openErrorMessage("种植失败请重新种植");
}

void takeSeed(const FINCA_GetSeedQualityResponse& reply) {
    pushUI(make<PanTaoPlant>(peachGarden().type, reply.grade + 1, reply.yields));
    if (reply.freePick == 1) {
        Dialog::openConfirmOneBtn("免费为你随机选择一次品质，点击确定按钮开始。（今日还有" +
                                  std::to_string(reply.freePicksLeft) + "次机会）");
    }
    Dialog::close();
}

void takeRefresh(const FINCA_RefreshQualityResponse& reply, const Sent<FINCA_RefreshQualityRequest>& sent) {
    reportUses(sent);
    if (PanTaoPlant* seed = PanTaoPlant::inst.get()) seed->applyRefresh(reply);
    Dialog::close();
}

}  // namespace

void addPeachGarden(Shell& shell) {
    shell.routes.add<route::PeachGarden>([] { return make<Pantao>(); });
    shell.replies.on<FINCA_InitResponse>(takeGarden);
    shell.replies.answer<FINCA_ExtendRequest, FINCA_ExtendResponse>(takeExtension);
    shell.replies.answer<FINCA_SpeedUpRequest, FINCA_SpeedUpResponse>(takeSpeedUp);
    shell.replies.answer<FINCA_ReapRequest, FINCA_ReapResponse>(takeHarvest);
    shell.replies.answer<FINCA_PlantRequest, FINCA_PlantResponse>(takePlanting);
    shell.replies.answer<FINCA_GetSeedQualityRequest, FINCA_GetSeedQualityResponse>(takeSeed);
    shell.replies.answer<FINCA_RefreshQualityRequest, FINCA_RefreshQualityResponse>(takeRefresh);
    shell.replies.on<FINCA_UpdateResponse>([](const FINCA_UpdateResponse&) {});

    shell.anchors.add(WIDGET_ID_19, Pantao::inst, [](Pantao& farm) -> QWidget* { return farm.Blocks[0].get(); });
    shell.anchors.add(WIDGET_ID_21, PanTaoSelectPlant::inst, [](PanTaoSelectPlant& chooser) -> QWidget* {
        // The chooser springs past its size before it settles: only then does the tree's button stand still.
        return chooser.scaleX() == 1 ? chooser.expTree.get() : nullptr;
    });
    shell.anchors.add(WIDGET_ID_23, PanTaoExpTree::inst, [](PanTaoExpTree& picker) { return picker.guideItem.get(); });
    shell.anchors.add(WIDGET_ID_26, PanTaoPlant::inst, [](PanTaoPlant& seed) -> QWidget* {
        return seed.plantBtn && seed.plantBtn->enabled() ? seed.plantBtn.get() : nullptr;
    });
}

}  // namespace velmoran
