/*
 * Requests details for chat links and rich-text tags, and files the replies where the lookups find
 * them. Chat details are filed under the player who posted them, tag details under an id alone.
 * Sending returns nothing: the caller looks again once `apply` has passed the reply to `store`.
 */
#include "model/item_download.h"

#include "native/base_layer.h"

namespace velmoran {

void GameItemDownload::sendRequest(ChatLinkKind kind, int32_t playerId, int32_t recordId) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    velmoran::sendRequest(GAMEITEM_ItemBytesRequest{.playerId = playerId, .kind = kind, .recordId = recordId});
}

void GameItemDownload::store(const GAMEITEM_ItemBytesResponse& reply) {
    // The parts are stored independently, under ids from the reply itself. Item 42 of player 7
    // goes under {7, 42}, apart from another player's item 42.
    if (reply.item) downloaditems_.put({reply.playerId, reply.item->id}, makeItem(*reply.item));
    if (reply.fate) downloadFates_.put({reply.playerId, reply.fate->id}, std::make_shared<Fate>(*reply.fate));
    if (reply.sign) downloadSigns_.put(reply.playerId, *reply.sign);
}

ItemPtr GameItemDownload::getItem(int32_t playerId, int32_t instanceId) const {
    return downloaditems_.valueOf({playerId, instanceId});
}

FatePtr GameItemDownload::getFate(int32_t playerId, int32_t instanceId) const {
    return downloadFates_.valueOf({playerId, instanceId});
}

const FortuneSign* GameItemDownload::getSign(int32_t playerId) const {
    return downloadSigns_.find(playerId);
}

void ItemDownloadIos::sendRequest(TagKind kind, int32_t id) const {
    // A request on its way is not recorded, so a second call before the reply sends another.
    const bool held = kind == TagKind::Item ? downloaditems_.contains(id) : downloadFates_.contains(id);
    if (!held) velmoran::sendRequest(GAMEITEM_ItemBytesGenRequest{.kind = kind, .recordId = id});
}

void ItemDownloadIos::store(const GAMEITEM_ItemBytesGenResponse& reply) {
    // A reply without a detail leaves no entry, so a later call asks again.
    if (!reply.detail) return;
    const auto& [kind, item, fate, companion] = *reply.detail;
    if (kind == PrizeKind::Item) downloaditems_.put(item.itemId, makeItem(item));
    if (kind == PrizeKind::Fate) downloadFates_.put(fate.id, std::make_shared<Fate>(fate));
    if (kind == PrizeKind::Companion) downloadCompanion_.put(companion.compID, companion);
}

ItemPtr ItemDownloadIos::getItem(int32_t itemId) const {
    return downloaditems_.valueOf(itemId);
}

FatePtr ItemDownloadIos::getFate(int32_t id) const {
    return downloadFates_.valueOf(id);
}

const CompanionData* ItemDownloadIos::getCompanion(int32_t compID) const {
    return downloadCompanion_.find(compID);
}

}  // namespace velmoran
