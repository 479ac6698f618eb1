/*
 * Connects the character features to the shell by registering routes, handlers for server replies
 * and the anchors by which widgets are found. A typical reply handler first applies the reply to
 * the model, then updates a window if its `inst` handle is set, and closes the waiting dialog.
 * Some exchanges take several steps, in which one reply sends the next request: looking at another
 * player, claiming a box and renaming. What must survive between such steps lies in lookedAtTeam()
 * or in the request that the reply is paired with.
 */
#include "content/resource.h"
#include "content/strings.h"
#include "features/growth/other_player/other_player.h"
#include "features/growth/role_info/rename_dialog.h"
#include "features/growth/role_info/role_info.h"
#include "features/growth/shop/item_shop.h"
#include "model/bag_sync.h"
#include "model/player.h"
#include "model/signals.h"
#include "protocol/bag.h"
#include "protocol/equipment.h"
#include "protocol/shop.h"
#include "protocol/team.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

// The character window with its bag and the view of other players.
namespace velmoran {
namespace {

// Part 0 has a sound of its own, and every other part shares the second one. Putting on and taking
// off sound alike.
void playEquipSound(int part) {
    AudioManager::playEffect(part == 0 ? Resource::RES_SOUND_OPEQUIP : Resource::RES_SOUND_OPEQUIP2);
}

// Parent for waiting dialogs: the character window while it is open, otherwise whatever
// findGuideParent() gives, so a reply that arrives after the window has closed still has a place
// for its dialog.
Node& overWindow() {
    return RoleInfo::inst ? static_cast<Node&>(*RoleInfo::inst) : findGuideParent();
}

void addRoutes(Routes& routes) {
    // The maker gets no route, so anything that depends on the route has to be set in prepare()
    // and not in the constructor.
    routes.addPooled<route::RoleInfo>([] { return make<RoleInfo>(); },
                                      [](RoleInfo& window, const route::RoleInfo& route) { window.prepare(route); });
    // The route asks first; the reply opens it again with the team at hand, so that the view is the route's own.
    routes.add<route::OtherPlayer>([](const route::OtherPlayer& route) -> Owned<Node> {
        // Reads the flag and clears it in one step. One reply thus opens one window, and the next
        // opening of the route asks the server again.
        if (std::exchange(lookedAtTeam().arrived, false)) return make<NetPlayerInfo>();
        // Kept before the request goes out, because the reply handler reads it to reopen the route
        // and the window shows it as the player's level.
        lookedAtTeam().lookNetPlayerVipLevel = route.vipLevel;
        sendAndWait(USER_LookPlayerInfoRequest{.playerId = route.playerId});
        if (route.waiting == route::OtherPlayer::Waiting::ReadingPlayer)
            Dialog::openWaiting(strings::sys_readNetPlayerInfo);
        // No window comes from this first pass; the reply handler opens the route a second time.
        return nullptr;
    });
}

void addEquipmentReplies(Replies& replies) {
    // The model takes the reply before the window is told, so that showPutOn() works on the new
    // equipment. Without an open window the model, sound and dialog are still dealt with.
    replies.answer<EQUIPMENT_EquipRequest, EQUIPMENT_EquipResponse>([](const EQUIPMENT_EquipResponse& reply) {
        apply(reply);
        if (RoleInfo::inst) RoleInfo::inst->showPutOn(reply.part);
        playEquipSound(reply.part);
        Dialog::close();
    });
    replies.answer<EQUIPMENT_UnloadRequest, EQUIPMENT_UnloadResponse>([](const EQUIPMENT_UnloadResponse& reply) {
        apply(reply);
        playEquipSound(reply.part);
        Dialog::close();
    });
}

void addBagReplies(Replies& replies) {
    replies.answer<USER_SortBagRequest, USER_SortBagResponse>([](const USER_SortBagResponse& reply) {
        apply(reply);
        Dialog::close();
    });
    // Handlers with a second parameter also get the request that the reply answers. It can be
    // empty, so it is tested before its fields are read, as in the handlers below.
    replies.answer<USER_ExpandGoodsBagRequest, USER_ExpandGoodsBagResponse>(
        [](const USER_ExpandGoodsBagResponse& reply, const auto& sent) {
            reportUses(sent);
            apply(reply);
            Dialog::close();
        });
    // With the character window closed, neither the bag signal nor the sound is given.
    replies.answer<GAMEITEM_GiftPacksRequest, GAMEITEM_GiftPacksResponse>([](GAMEITEM_GiftPacksResponse) {
        if (!RoleInfo::inst) return;
        signals().bag.emit();
        AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
    });
    replies.answer<USER_AccChargeBoxRequest, USER_AccChargeBoxResponse>([](const USER_AccChargeBoxResponse& reply) {
        // An amount of 0 and kFailed both pass without a message.
        if (RoleInfo::inst && reply.amount != 0 && reply.amount != USER_AccChargeBoxResponse::kFailed) {
            Dialog::openMessage(strings::roleinfo_useChargeBoxTip(reply.amount));
        }
    });
    // First link of a chain: this reply leads to the claim, the claim's reply to a sort request,
    // and the sort's reply brings the bag up to date. The awards themselves are not read here,
    // only the item id of the request.
    replies.answer<GAMEITEM_UseAwardInfoRequest, GAMEITEM_UseAwardInfoResponse>(
        [](const GAMEITEM_UseAwardInfoResponse& /*awards*/, const auto& used) {
            // An award list that no box of ours asked for names no box to claim.
            if (used) send(GAMEITEM_TurnOverBoxAwardRequest{.itemId = used->request.itemId});
        });
    replies.answer<GAMEITEM_TurnOverBoxAwardRequest, GAMEITEM_TurnOverBoxAwardReponse>(
        [](GAMEITEM_TurnOverBoxAwardReponse) {
            // The claim's reply carries nothing that is applied here; the new contents arrive with
            // the sorted bag. The handler of USER_SortBagResponse also closes the waiting dialog
            // opened below.
            sendAndWait(USER_SortBagRequest{});
            Dialog::openWaiting(overWindow(), strings::roleinfo_arrange);
        });
}

void addTeamReplies(Replies& replies) {
    replies.answer<USER_CompanionLeaveRequest, USER_CompanionLeaveResponse>(
        [](const USER_CompanionLeaveResponse& reply) {
            apply(reply);
            Dialog::openMessage(reply.message);
            Dialog::close();
            // Follows apply(), so the heads are rebuilt from the team without the companion who
            // left.
            if (RoleInfo::inst) RoleInfo::inst->loadRoleHead();
        });
    // Registered by reply type alone, with no request named, and it changes only the model.
    replies.on<USER_FormationPutResponse>([](const USER_FormationPutResponse& reply) { apply(reply); });
    replies.answer<USER_LookPlayerInfoRequest, USER_LookPlayerInfoResponse>(
        [](const USER_LookPlayerInfoResponse& reply) {
            lookedAtTeam().load(reply);
            // Closed before the team is checked, so an empty team does not leave the waiting
            // dialog standing.
            Dialog::close();
            // A team without its player has no one to show.
            if (lookedAtTeam().netPetList.empty()) return;
            // Must be set before the route is opened: otherwise the route would take this for a
            // new look and send the request again, whose reply would open it again, and so on.
            lookedAtTeam().arrived = true;
            open(route::OtherPlayer{.vipLevel = lookedAtTeam().lookNetPlayerVipLevel});
        });
}

void addRenameReplies(Replies& replies) {
    // Renaming takes two exchanges. This first reply only states the price; the name changes after
    // the player confirms and the second request is answered.
    replies.answer<USER_ChangePlayerNameRequest, USER_ChangePlayerNameResponse>(
        [](const USER_ChangePlayerNameResponse& reply, const auto& asked) {
            // Without the dialog's request there is no name to confirm.
            if (!asked || reply.accepted != USER_ChangePlayerNameResponse::kPriced) return;
            // Having exactly the cost is enough; one less shows the currency dialog, and no
            // confirmation follows.
            if (player().currency < reply.cost) return Dialog::showTianbi();
            // Read now, as the rename dialog may be gone when the player confirms. 0 stands for no
            // card.
            const int32_t card = RenameDialog::inst ? RenameDialog::inst->getChangeNameItemId() : 0;
            const std::string& name = asked->request.name;
            // The lambda copies the name, although `name` is a reference here: the confirmation
            // may come long after the paired request has ceased to exist.
            Dialog::openConfirm(strings::roleinfo_changeNameTip4(reply.count, reply.cost, name), [name, card] {
                sendAndWait(USER_ShowPlayerChangeNameRequest{.name = name, .itemId = card});
                Dialog::openWaiting(overWindow(), strings::roleinfo_changeNameWaiting);
            });
        });
    replies.answer<USER_ShowPlayerChangeNameRequest, USER_ShowPlayerChangeNameResponse>(
        [](const USER_ShowPlayerChangeNameResponse& reply, const auto& asked) {
            Dialog::close();
            // Any other result ends the waiting but leaves the rename dialog open, with no message
            // from here.
            if (reply.result != USER_ShowPlayerChangeNameResponse::Renamed &&
                reply.result != USER_ShowPlayerChangeNameResponse::Failed) {
                return;
            }
            const bool renamed = reply.result == USER_ShowPlayerChangeNameResponse::Renamed;
            Dialog::openMessage(renamed ? "改名成功" : "改名失败");
            // The new name is the one sent, as it was typed in the dialog.
            if (renamed && asked) {
                // The reply does not bring the name, so without the paired request the model keeps
                // the old one. The level signal is then sent for the player's own role to tell its
                // listeners of the change.
                player().rename(asked->request.name);
                signals().level.emit(kPlayerRole);
            }
            // Closes the rename dialog after a failure as well as after a success.
            if (RenameDialog::inst) RenameDialog::inst->popClose();
        });
}

void addShopReplies(Replies& replies) {
    replies.answer<SHOP_ListRequest, SHOP_ListResponse>([](const SHOP_ListResponse& reply) {
        // The goods are stored before the layer is made, so the shop is built on the new list. If
        // the character window has closed meanwhile, the list is kept but no shop appears.
        shopData().processRock(reply);
        Dialog::close();
        if (RoleInfo::inst) pushUI(make<ShopLayer>());
    });
    replies.answer<SHOP_BuyRequest, SHOP_BuyResponse>([](const SHOP_BuyResponse& reply, const auto& bought) {
        // A purchase that the shop did not ask for has spent nothing that the shop knows of.
        if (bought) bought->reportUses();
        // `message` decides between success and failure; it is tested, not shown.
        if (reply.message) {
            AudioManager::playEffect(Resource::RES_SOUND_SELL_BUY_ITEM);
        } else {
            Dialog::openErrorMessage("购买失败");
        }
        Dialog::close();
    });
}

void addAnchors(Anchors& anchors) {
    anchors.add(WIDGET_ID_1, RoleInfo::inst, [](RoleInfo& window) { return window.bag->pageview->getCell(1); });
    anchors.add(WIDGET_ID_42, RoleInfo::inst, [](RoleInfo& window) { return orNotYet(window.roleTab->get(2)); });
    anchors.add(WIDGET_ID_74, RoleInfo::inst, [](RoleInfo& window) { return window.bag->shopButton; });
    // Another player's window lies over the own, and is closed first.
    anchors.add(WIDGET_ID_50, NetPlayerInfo::inst, &NetPlayerInfo::backButton, 1);
    anchors.add(WIDGET_ID_50, RoleInfo::inst, &RoleInfo::backButton);
    anchors.add(WIDGET_ID_38, ShopLayer::inst, [](ShopLayer& shop) { return shop.goods(2); });
    anchors.add(WIDGET_ID_41, ShopLayer::inst, &ShopLayer::backButton);
}

}  // namespace

// Entry point of this feature: each function called here fills one of the shell's tables. The
// handlers run later, when a route is opened or a reply arrives.
void addCharacter(Shell& shell) {
    addAnchors(shell.anchors);
    addRoutes(shell.routes);
    addEquipmentReplies(shell.replies);
    addBagReplies(shell.replies);
    addTeamReplies(shell.replies);
    addRenameReplies(shell.replies);
    addShopReplies(shell.replies);
}

}  // namespace velmoran
