#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/fields.h"
#include "protocol/unit.h"

namespace velmoran {

/// What a gem of one kind and level gives.
struct GemstoneDataItem {
    GemKind gemKind{};
    int32_t type = 0;
    int32_t gemLevel = 0;
    int32_t gemAttr = 0;
    int32_t gemQuality = 0;  // counts from 0

    void fields(auto& io) { io(gemKind, type, gemLevel, gemAttr, gemQuality); }
};

struct GemStoneData {
    std::map<GemKind, std::vector<GemstoneDataItem>> gemData;

    const GemstoneDataItem* getGemItemByGemKindLv(GemKind kind, int level) const;

    void fields(auto& io) {
        io(list<int16_t>(gemData, [](auto& rows) { return list<int32_t>(rows); }));
    }
};

enum class SocketState : int8_t { Combinable = 0, NotCombinable = 1 };

/// Which gems in one piece of equipment can be combined into higher ones.
struct StoneSync {
    struct Entry {
        int8_t position = 0;  // counts from 1
        SocketState state{};

        void fields(auto& io) { io(position, state); }
    };

    RoleId id = 0;  // the wearer, or kSpareBagRole
    int32_t equipId = 0;
    std::vector<Entry> data;

    bool canUpdateFlag() const;
    std::optional<SocketState> getStoneSyncState(int position) const;
    /// The combinable gems among the sockets that follow each other from position 1 without a gap.
    int getStoneSyncNum() const;

    void fields(auto& io) { io(id, equipId, list<int16_t>(data)); }
};

}  // namespace velmoran
