/*
 * Takes the messages about compounding and passes them to the open workshop window. The answers to
 * the two questions asked by the window's inComb store their data and then switch the window to
 * the matching panel. The reply to a compound, the slot change and the gain push each count as one
 * confirmation on the compound panel, in whatever order they come.
 */
#include "features/growth/workshop/compound_panel.h"
#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/workshop_replies.h"
#include "model/equip_upgrade_data.h"
#include "model/material_hint.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "protocol/compound.h"
#include "protocol/equipment.h"
#include "protocol/gain.h"
#include "shell/replies.h"
#include "shell/requests.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

/// The compound panel, while the window shows one.
CompoundPanel* compoundPanel() {
    return Enhance::inst ? Enhance::inst->panelOf<CompoundPanel>() : nullptr;
}

bool showsPiece(int32_t pieceId) {
    const ItemPtr piece = Enhance::inst ? Enhance::inst->selectedPiece() : nullptr;
    return piece && piece->id == pieceId;
}

void takeCompoundInfo(const GAMEITEM_MakeInfoResponse& reply, const Sent<GAMEITEM_MakeInfoRequest>& asked) {
    EquipUpgradeData& data = equipUpgradeData();
    // Stored before switchUI, because the compound panel reads this data while it is being built.
    data.setCompound(reply);
    const VIPLevelInfo* fill = vipTables().getNextVipInfo(VIP_ID_MAKEITEM);
    if (reply.makeFlag < 0 && fill && fill->freeCount == 2) Dialog::openErrorMessage("材料不足，点击所需材料去寻找吧");
    // An answer for a piece that is no longer selected is stored but opens nothing. A true
    // showsPiece also proves that inst is set.
    if (asked && showsPiece(asked->request.pieceId)) Enhance::inst->switchUI(Enhance::Panel::PANEL_COMB);
    Dialog::close();
}

void takeCompound(const GAMEITEM_MakeResponse& /*reply*/, const Sent<GAMEITEM_MakeRequest>& sent) {
    reportUses(sent);
    materialHint().clear();
    if (CompoundPanel* panel = compoundPanel()) {
        panel->combSuccessed();
        AudioManager::playEffect(Resource::RES_SOUND_REFRESH);
    }
    Dialog::close();
}

void takeSlotPiece(const EQUIPMENT_UpdateSlotEquip& push) {
    // The player's own pieces come under a special owner value, which is mapped to kPlayerRole;
    // other owners are role ids already. The part counts from 0 and the slot from 1, so part 0
    // goes to slot 1.
    const RoleId role = push.owner == EQUIPMENT_UpdateSlotEquip::kPlayerOwner ? kPlayerRole : push.owner;
    AbstractUnit* wearer = player().findRole(role);
    if (wearer && wearer->equipEquipment2(makeItem(push.item), push.part + 1)) signals().equipment.emit(role);
    if (CompoundPanel* panel = compoundPanel()) panel->combSuccessed();
}

void takeDesign(const EQUIPMENT_DesignInfoResponse& reply, const Sent<EQUIPMENT_DesignInfoRequest>& asked) {
    // Closed before the checks, so that an early return does not leave the waiting dialog up.
    Dialog::close();
    Enhance* window = Enhance::inst.get();
    if (!reply.design || !window || !asked) return;
    const ItemPtr piece = window->selectedPiece();
    if (!piece || piece->itemId != asked->request.itemId) return;
    // The map and the stage are set before switchUI, since the panel draws the map in its
    // constructor. A globalId text without leading digits reads as 0.
    window->designMap = makeItem(*reply.design);
    window->globalId = static_cast<PackedProgress>(std::strtol(reply.globalId.c_str(), nullptr, 10));
    window->switchUI(Enhance::Panel::FIND_COMB_MAP);
}

}  // namespace

void addCompoundReplies(Replies& replies) {
    replies.answer<GAMEITEM_MakeInfoRequest, GAMEITEM_MakeInfoResponse>(takeCompoundInfo);
    replies.answer<GAMEITEM_MakeRequest, GAMEITEM_MakeResponse>(takeCompound);
    replies.on<EQUIPMENT_UpdateSlotEquip>(takeSlotPiece);
    replies.answer<EQUIPMENT_DesignInfoRequest, EQUIPMENT_DesignInfoResponse>(takeDesign);
    // After the shell's own handler has put the gain into the bags.
    replies.on<USER_GetItem>([](const USER_GetItem&) {
        if (CompoundPanel* panel = compoundPanel()) panel->combSuccessed();
        if (Enhance* window = Enhance::inst.get()) window->updateGemGag();
    });
}

}  // namespace velmoran
