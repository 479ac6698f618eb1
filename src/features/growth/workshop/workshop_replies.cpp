/*
 * Applies the server's answers about equipment to the player's model, then tells the screens. An
 * enhancement's answer updates the piece and asks for fresh upgrade information, whose own answer
 * is stored and redraws the panel. A bought starter piece goes onto the role that the request
 * named. The window may have closed or moved on while an answer was under way, so the panel and
 * window are touched just where they still show the same piece or role.
 */
#include "features/growth/workshop/workshop_replies.h"

#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/enhance_panel.h"
#include "features/growth/workshop/workshop_pieces.h"
#include "features/growth/workshop/workshop_rules.h"
#include "model/equip_upgrade_data.h"
#include "model/signals.h"
#include "protocol/equipment.h"
#include "shell/replies.h"
#include "shell/requests.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void announce(RoleId wearer) {
    wearer == kSpareBagRole ? signals().bag.emit() : signals().equipment.emit(wearer);
}

/// The enhance panel, while it shows that very piece.
EnhancePanel* panelShowing(int32_t pieceId) {
    EnhancePanel* panel = Enhance::inst ? Enhance::inst->panelOf<EnhancePanel>() : nullptr;
    return panel && panel->pieceId() == pieceId ? panel : nullptr;
}

void takeEnhancement(const EQUIPMENT_UpgradeResponse& reply, const Sent<EQUIPMENT_UpgradeRequest>& sent) {
    Dialog::close();
    if (!sent) return;
    // Comes before the piece is looked up, so the uses are reported even when the piece can no
    // longer be found.
    sent->reportUses();
    const int32_t pieceId = sent->request.itemId;
    const std::optional<LocatedPiece> found = locatePiece(pieceId);
    if (!found) return;
    EnhancePanel* panel = panelShowing(pieceId);
    GameItem& piece = *found->piece;
    if (reply.result == EQUIPMENT_UpgradeResponse::Succeeded) {
        // Taken before the level is overwritten: a piece that goes from 12 to 14 has a gain of 2
        // for the panel to show.
        const int gain = reply.level - piece.level;
        piece.level = reply.level;
        piece.reqLevel = static_cast<int16_t>(reply.reqLevel);
        piece.powerUpPrefix = reply.prefix;
        piece.attrAdd = reply.attributes;
        announce(found->wearer);
        if (panel) panel->enhanceReturn(gain);
    } else if (panel) {
        panel->stopAnimation();
        // The check says why the piece can go no higher, when it cannot.
        if (reply.result != EQUIPMENT_UpgradeResponse::FailedQuietly &&
            workshop::showsFailure(equipUpgradeData().cd, panel->canEnhance())) {
            panel->playEnhanceResult(-1);
        }
    }
    // Asked after success and failure alike. Until the answer comes, the stored cool-down is the
    // earlier one, and the failure check above goes by that.
    send(EQUIPMENT_UpgradeInfoRequest{.itemId = pieceId});
}

void takeEnhanceInfo(const EQUIPMENT_UpgradeInfoResponse& reply) {
    equipUpgradeData().setInfo(reply);
    if (EnhancePanel* panel = panelShowing(reply.equipId)) panel->refreshEnhanceInfo();
    if (!Enhance::inst || !Enhance::inst->settings.showEnding) Dialog::close();
}

void takeStarterPiece(const EQUIPMENT_BuyResponse& reply, const Sent<EQUIPMENT_BuyRequest>& bought) {
    Dialog::close();
    if (!bought || !reply.item) return;
    // The server has put the piece on whom the request named: so does the model, whether or not the window is still
    // open on them, lest the slot read as free until the next login.
    AbstractUnit* wearer = player().findRole(bought->request.role);
    // When the role is not found or the piece is not put on, it ends here, so no signal tells of a
    // change that did not happen.
    if (!wearer || !wearer->equipEquipment2(makeItem(*reply.item), reply.item->part + 1)) return;
    signals().equipment.emit(bought->request.role);
    if (Enhance* window = Enhance::inst.get(); window && window->selectedRole() == bought->request.role) {
        window->needRefreshRight = true;
        window->loadEquip();
    }
}

}  // namespace

void addEquipmentReplies(Replies& replies) {
    replies.answer<EQUIPMENT_UpgradeRequest, EQUIPMENT_UpgradeResponse>(takeEnhancement);
    replies.answer<EQUIPMENT_UpgradeInfoRequest, EQUIPMENT_UpgradeInfoResponse>(takeEnhanceInfo);
    replies.answer<EQUIPMENT_BuyRequest, EQUIPMENT_BuyResponse>(takeStarterPiece);
}

}  // namespace velmoran
