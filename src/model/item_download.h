#pragma once

#include <cstdint>
#include <utility>

#include "core/recent_map.h"
#include "model/game_item.h"
#include "model/model.h"
#include "protocol/item_detail.h"

namespace velmoran {

/// Each store of details keeps the last that came, as many as a few screens of chat hold links; an older one is
/// asked for again when it is drawn.
inline constexpr size_t kMostDetails = 128;

/// The details behind the links that players post in the chat. A lookup gives null until the reply has come.
class GameItemDownload {
public:
    /// Asks again each time, since the poster's record may have changed.
    void sendRequest(ChatLinkKind kind, int32_t playerId, int32_t recordId) const;
    void store(const GAMEITEM_ItemBytesResponse& reply);

    ItemPtr getItem(int32_t playerId, int32_t instanceId) const;
    FatePtr getFate(int32_t playerId, int32_t instanceId) const;
    /// The player's latest. None until it has come: another player's sign in its place would tell a fortune that
    /// is not this player's.
    const FortuneSign* getSign(int32_t playerId) const;

private:
    using PosterAndInstance = std::pair<int32_t, int32_t>;

    RecentMap<PosterAndInstance, ItemPtr, kMostDetails> downloaditems_;
    RecentMap<PosterAndInstance, FatePtr, kMostDetails> downloadFates_;
    RecentMap<int32_t, FortuneSign, kMostDetails> downloadSigns_;
};

/// The details behind the tags of rich texts, whoever wrote them. A lookup gives null until the reply has come, or
/// once the detail has given way to later ones; a tag then asks again when it is built.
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
    RecentMap<int32_t, ItemPtr, kMostDetails> downloaditems_;
    RecentMap<int32_t, FatePtr, kMostDetails> downloadFates_;
    RecentMap<int32_t, CompanionData, kMostDetails> downloadCompanion_;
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
