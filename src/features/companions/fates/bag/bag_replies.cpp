/*
 * Handles the server's answers about the fate bag: each one updates the player's model where
 * needed and then refreshes the bag window if one is open. Putting on and taking off share
 * slotChanged, which runs after the model has changed. Answers that need the role, fate or slot
 * get them from the request that was sent.
 */
#include <algorithm>

#include "content/strings.h"
#include "content/util.h"
#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/fates_feature.h"
#include "model/player.h"
#include "model/player_sync.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

// The fate bag's replies. The bag list itself comes with the bag sync that follows them.

namespace velmoran {
namespace {

// Null while no bag window is open, so callers test it before use.
FateBag* bag() {
    return FateBag::inst.get();
}

// The flag is 1 after putting a fate on and 0 after taking one off. Without an open window there
// is no sound either.
void slotChanged(int flag) {
    if (FateBag* window = bag()) {
        window->refreshBagData(flag);
        window->refreshEquip();
        window->refreshBag();
        window->refreshFatePower();
        AudioManager::playEffect(Resource::RES_SOUND_OPEQUIP);
    }
}

// The role that was asked for wears what the server says, even when the answer comes after its waiting has given up
// and the bag has closed or shows another role.
void hungUp(const HUNTFATE_HungUpResponse& reply, const Sent<HUNTFATE_HungUpRequest>& sent) {
    Dialog::close();
    if (reply.result == HUNTFATE_HungUpResponse::kSameAttribute) {
        Dialog::openErrorMessage("属性相同  无法装载");
    } else if (reply.result == HUNTFATE_HungUpResponse::kNoSlot) {
        // Any result other than the two refusals is taken as success.
        Dialog::openErrorMessage(strings::FateBag_reachequip);
    } else {
        // Without the sent request the wearer is unknown: the model is left alone, but an open
        // window is still refreshed.
        if (AbstractUnit* wearer = sent ? player().findRole(sent->request.roleId) : nullptr) {
            const FateList& kept = player().fateInBag;
            // The reply is not used for the fate itself; it is looked up by the requested id in
            // the player's bag list, which works because the sync that renews that list comes
            // later. If it is not there, the role's fates stay as they are.
            const auto fate = std::ranges::find(kept, sent->request.fateId, &Fate::id);
            if (fate != kept.end()) wearer->putOnFate(*fate);
        }
        slotChanged(1);
    }
}

void hungDown(const HUNTFATE_HungDownResponse& reply, const Sent<HUNTFATE_HungDownRequest>& sent) {
    Dialog::close();
    if (reply.result == HUNTFATE_HungDownResponse::kBagFull) {
        Dialog::openErrorMessage("背包已满!");
    } else {
        if (AbstractUnit* wearer = sent ? player().findRole(sent->request.roleId) : nullptr) {
            wearer->takeOffFate(sent->request.slot);
        }
        slotChanged(0);
    }
}

void merged(const HUNTFATE_DevourOneResponse& reply) {
    Dialog::close();
    FateBag* window = bag();
    // The message needs a fate in the reply, an open window and its isUpLevel flag; the sound
    // below plays even with the bag closed.
    if (reply.fate && window && window->isUpLevel) {
        const Fate& fate = *reply.fate;
        Dialog::openErrorMessage(Util::getColorString(fate.quality, fate.name) + "升级到" +
                                 Util::getColorString(5, std::to_string(fate.level)) + "级。");
    }
    if (window) window->refreshBag();
    AudioManager::playEffect(Resource::RES_SOUND_FATE_LIANHUA);
}

void unfolded(const HUNTFATE_UnfoldBagResponse& reply, const Sent<HUNTFATE_UnfoldBagRequest>& sent) {
    // The model takes the reply first, so that the window refreshes from the new state.
    apply(reply);
    if (FateBag* window = bag()) window->refreshVIP();
    reportUses(sent);
    Dialog::close();
}

}  // namespace

void addBagReplies(Shell& shell) {
    // The model takes the list; the open window follows.
    shell.replies.on<HUNTFATE_SyncFateBag>([](const HUNTFATE_SyncFateBag& /*push*/) {
        Dialog::close();
        if (FateBag* window = bag()) window->refreshBag();
    });
    shell.replies.on<HUNT_AUTO_DEVOUR_RESPONSE>([](const HUNT_AUTO_DEVOUR_RESPONSE& push) { apply(push); });
    // Handlers registered with answer also receive the request that was sent; those registered
    // with on get the message alone.
    shell.replies.answer<HUNTFATE_HungUpRequest, HUNTFATE_HungUpResponse>(hungUp);
    shell.replies.answer<HUNTFATE_HungDownRequest, HUNTFATE_HungDownResponse>(hungDown);
    shell.replies.on<HUNTFATE_DevourOneResponse>(merged);
    shell.replies.answer<HUNTFATE_UnfoldBagRequest, HUNTFATE_UnfoldBagResponse>(unfolded);
}

}  // namespace velmoran
