#include "model/item_download.h"

#include "core/lookup.h"
#include "native/base_layer.h"

namespace velmoran {

void GameItemDownload::sendRequest(ChatLinkKind kind, int32_t playerId, int32_t recordId) const {
    velmoran::sendRequest(GAMEITEM_ItemBytesRequest{.playerId = playerId, .kind = kind, .recordId = recordId});
}

void GameItemDownload::store(const GAMEITEM_ItemBytesResponse& reply) {
    if (reply.item) downloaditems_[{reply.playerId, reply.item->id}] = makeItem(*reply.item);
    if (reply.fate) downloadFates_[{reply.playerId, reply.fate->id}] = std::make_shared<Fate>(*reply.fate);
    if (reply.sign) downloadSigns_[reply.playerId] = *reply.sign;
}

ItemPtr GameItemDownload::getItem(int32_t playerId, int32_t instanceId) const {
    return valueIn(downloaditems_, PosterAndInstance{playerId, instanceId});
}

FatePtr GameItemDownload::getFate(int32_t playerId, int32_t instanceId) const {
    return valueIn(downloadFates_, PosterAndInstance{playerId, instanceId});
}

const FortuneSign* GameItemDownload::getSign(int32_t playerId) const {
    return findIn(downloadSigns_, playerId);
}

void ItemDownloadIos::sendRequest(TagKind kind, int32_t id) const {
    const bool held = kind == TagKind::Item ? downloaditems_.contains(id) : downloadFates_.contains(id);
    if (!held) velmoran::sendRequest(GAMEITEM_ItemBytesGenRequest{.kind = kind, .recordId = id});
}

void ItemDownloadIos::store(const GAMEITEM_ItemBytesGenResponse& reply) {
    if (!reply.detail) return;
    const auto& [kind, item, fate, companion] = *reply.detail;
    if (kind == PrizeKind::Item) downloaditems_[item.itemId] = makeItem(item);
    if (kind == PrizeKind::Fate) downloadFates_[fate.id] = std::make_shared<Fate>(fate);
    if (kind == PrizeKind::Companion) downloadCompanion_[companion.compID] = companion;
}

ItemPtr ItemDownloadIos::getItem(int32_t itemId) const {
    return valueIn(downloaditems_, itemId);
}

FatePtr ItemDownloadIos::getFate(int32_t id) const {
    return valueIn(downloadFates_, id);
}

const CompanionData* ItemDownloadIos::getCompanion(int32_t compID) const {
    return findIn(downloadCompanion_, compID);
}

}  // namespace velmoran
