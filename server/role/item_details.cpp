/*
 * Answers requests for the details of a single item or fate. `describeLink` looks up a record that
 * a given player owns, while `describeTag` builds its answer from the game's tables by template id
 * and needs no owner. Both reply even when nothing is found, and then leave the detail out.
 */
#include "protocol/item_detail.h"
#include "server/role/records.h"
#include "server/role/roster.h"

namespace velmoran::server {
namespace {

/// A fortune sign is left to a hook on the reply.
void describeLink(Call& call, const GAMEITEM_ItemBytesRequest& request) {
    GAMEITEM_ItemBytesResponse reply{.kind = request.kind, .playerId = request.playerId, .recordId = request.recordId};
    if (const Role* owner = findAnyRole(call.server, request.playerId)) {
        const Item* item = owner->findItem(request.recordId);
        const OwnedFate* fate = owner->findFate(request.recordId);
        // The record id is looked up among items and fates alike, so the requested kind must
        // decide which of them is shown.
        if (request.kind == ChatLinkKind::Item && item) reply.item = recordOf(*item);
        if (request.kind == ChatLinkKind::Fate && fate) reply.fate = recordOf(*fate);
    }
    call.reply(call.server.hooks.run(call, std::move(reply)));
}

void describeTag(Call& call, const GAMEITEM_ItemBytesGenRequest& request) {
    const int32_t id = request.recordId;
    GAMEITEM_ItemBytesGenResponse reply;
    // The id comes from the request, so it is looked up before a detail is built from it.
    if (request.kind == TagKind::Item && gameData().items.find(id)) {
        reply.detail = TagDetail{.kind = PrizeKind::Item, .item = showItem({id})};
    } else if (request.kind == TagKind::Fate && gameData().fates.find(id)) {
        reply.detail = TagDetail{.kind = PrizeKind::Fate, .fate = showFate(id)};
    }
    call.reply(reply);
}

}  // namespace

void addItemDetails(Server& server) {
    server.on<GAMEITEM_ItemBytesRequest>(describeLink);
    server.on<GAMEITEM_ItemBytesGenRequest>(describeTag);
}

}  // namespace velmoran::server
