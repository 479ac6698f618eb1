#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/recent_map.h"
#include "model/model.h"
#include "protocol/store.h"

namespace velmoran {

/// The stores, their goods and the figures of the mystery store's refresh and of the score, which outlive every
/// window. Another role starts afresh, and its first opening asks again: the stock, the score and the badges held are
/// the last role's, and would be shown and bought from as its own.
struct MysteryShopData {
    /// The window lists one store of each kind; the goods of as many stores are kept, those that came last, so that a
    /// server that names ever new stores cannot grow the goods without end.
    static constexpr size_t kMostStores = 3;

    std::optional<std::vector<StoreEntry>> listData;
    /// By store id.
    std::optional<RecentMap<int32_t, std::vector<StoreGoods>, kMostStores>> itemData;
    /// By store kind: its goods panel has been built.
    std::map<int32_t, bool> isLoad;

    // The figures of the last goods reply.
    int64_t restTime = -1;
    std::string nextTime;
    int32_t nextCost = -1;
    int32_t allScore = 0;

    // What the window shows, which zero or empty figures of a reply leave as they are.
    std::optional<int64_t> localRestTime;  // whole seconds, lowered by the tick
    std::optional<std::string> localNextTime;
    int32_t localNextCost = -1;
    int32_t localAllScore = 0;

    int8_t scoreStoreState = 0;
    /// The last shopkeeper's line picked in turn, from 1; one for all stores.
    int selectContentIndex = 1;
    /// Seconds counted towards the next timed line.
    int contentTime = 0;

    void loadListData(STORE_FrameOpenResponse reply);
    void loadItemData(STORE_BlocksResponse reply);

    /// The store at a list position, from 1; none outside the list.
    StoreEntry* storeAt(int position);
    /// The kept goods of a store; none before its goods came.
    std::vector<StoreGoods>* goodsOf(int32_t storeId);
    /// The next line in turn, and a random one, of a store of `contentLength` lines; 0 for none.
    int getSelectContentIndex(int lines);
    static int getRandomIndex(int lines);
    /// Lowers the count-down by a second.
    void tick();
};

inline MysteryShopData& mysteryShopData() {
    return roleState<MysteryShopData>();
}

}  // namespace velmoran
