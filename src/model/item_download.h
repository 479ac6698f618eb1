#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "model/game_item.h"
#include "model/model.h"
#include "protocol/item_detail.h"

namespace velmoran {

/// The details behind the links that players post in the chat. A lookup gives null until the reply has come.
class GameItemDownload {
public:
    /// Asks again each time, since the poster's record may have changed.
    void sendRequest(ChatLinkKind kind, int32_t playerId, int32_t recordId) const;
    void store(const GAMEITEM_ItemBytesResponse& reply);

    ItemPtr getItem(int32_t playerId, int32_t instanceId) const;
    FatePtr getFate(int32_t playerId, int32_t instanceId) const;
    /// The player's latest.
    const FortuneSign* getSign(int32_t playerId) const;

private:
    using PosterAndInstance = std::pair<int32_t, int32_t>;

    std::map<PosterAndInstance, ItemPtr> downloaditems_;
    std::map<PosterAndInstance, FatePtr> downloadFates_;
    std::map<int32_t, FortuneSign> downloadSigns_;
};

/// The details behind the tags of rich texts, whoever wrote them. A lookup gives null until the reply has come.
class ItemDownloadIos {
public:
    /// Asks only for what is not held yet.
    void sendRequest(TagKind kind, int32_t id) const;
    void store(const GAMEITEM_ItemBytesGenResponse& reply);

    /// By template.
    ItemPtr getItem(int32_t itemId) const;
    FatePtr getFate(int32_t id) const;
    const CompanionData* getCompanion(int32_t compID) const;

private:
    std::map<int32_t, ItemPtr> downloaditems_;
    std::map<int32_t, FatePtr> downloadFates_;
    std::map<int32_t, CompanionData> downloadCompanion_;
};

inline GameItemDownload& gameItemDownload() {
    return runState<GameItemDownload>();
}
inline ItemDownloadIos& itemDownloadIos() {
    return runState<ItemDownloadIos>();
}

inline void apply(const GAMEITEM_ItemBytesResponse& reply) {
    gameItemDownload().store(reply);
}
inline void apply(const GAMEITEM_ItemBytesGenResponse& reply) {
    itemDownloadIos().store(reply);
}

}  // namespace velmoran
