#include "features/companions/pavilion/pavilion_data.h"
#include "features/companions/pavilion/treasure_cabinet.h"
#include "features/companions/recruit/fengshen.h"
#include "protocol/credit.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

// The treasure pavilion, over the recruitment hall or, without one, over the hub.
namespace velmoran {
namespace {

constexpr int kOverTheHall = 99999;

void opened(const CREDIT_openPanelReponse& reply) {
    PavilionData& data = pavilionData();
    if (!reply.tiers.empty()) {
        data.treasureMap.clear();
        data.treasureMapMoney.clear();
    }
    for (const PavilionTier& tier : reply.tiers) {
        if (tier.tier < 0 || tier.tier >= kPavilionTiers) continue;  // a tier that no table row can show
        data.treasureMap[tier.tier + 1] = tier.prestige;
        data.treasureMapMoney[tier.tier + 1] = tier.copper;
    }
    data.treasureSize = static_cast<int>(data.treasureMap.size());
    if (Fengshen* hall = Fengshen::inst.get()) {
        hall->add<TreasureCabinet>().z(kOverTheHall);
    } else {
        pushUI(make<TreasureCabinet>());
    }
    Dialog::close();
}

void turned(const CREDIT_exchangeCardResponse& reply, const Sent<CREDIT_exchangeCardRequest>& asked) {
    // Only a turn that was asked for spent anything; an unasked answer must not report the last one's prices again.
    if (asked) asked->reportUses();
    PavilionData& data = pavilionData();
    if (!reply.plates.empty()) data.plateMap.clear();
    for (const PlateTokens& plate : reply.plates) data.plateMap[plate.plate] = plate.count;
    data.plateIndex = reply.plateIndex;
    TreasureCabinet* cabinet = TreasureCabinet::inst.get();
    if (cabinet) cabinet->initCards(data.plateIndex);
    // Also when the pavilion has closed meanwhile, since nothing else would take its waiting dialog down before it
    // timed out and told of a turn lost that was in fact taken.
    if (cabinet || asked) Dialog::close();
}

}  // namespace

void addPavilion(Shell& shell) {
    shell.replies.answer<CREDIT_openPanelRequest, CREDIT_openPanelReponse>(opened);
    shell.replies.answer<CREDIT_exchangeCardRequest, CREDIT_exchangeCardResponse>(turned);
    const Handle<TreasureCabinet>& cabinet = TreasureCabinet::inst;
    shell.anchors.add(WIDGET_ID_44_2, cabinet, [](TreasureCabinet& open) -> Sighting {
        return open.dealbtn.empty() || open.dealbtn.front()->id != 1 ? miss() : Sighting(open.dealbtn.front());
    });
    shell.anchors.add(WIDGET_ID_44_3, cabinet, [](TreasureCabinet& open) -> Sighting {
        return open.moveOk && open.platebtn[2] ? Sighting(open.platebtn[2]) : miss();
    });
}

}  // namespace velmoran
