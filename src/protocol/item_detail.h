#pragma once

#include <cstdint>
#include <optional>

#include "protocol/companion.h"
#include "protocol/fate.h"
#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

/// What a link in a chat line points at.
enum class ChatLinkKind : int32_t { Item = 0, Fate = 1, FortuneSign = 2 };

/// Asks for something that a player has linked in the chat.
struct GAMEITEM_ItemBytesRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_ItemBytesRequest;
    int32_t playerId = 0;
    ChatLinkKind kind{};
    int32_t recordId = 0;  // 0 for a fortune sign

    void fields(auto& io) { io(playerId, kind, recordId); }
};

/// Holds the record of its `kind`, or none when the player no longer has it.
struct GAMEITEM_ItemBytesResponse {
    static constexpr MessageId id = Protocol::GAMEITEM_ItemBytesResponse;
    ChatLinkKind kind{};
    int32_t playerId = 0;
    int32_t recordId = 0;
    std::optional<ItemRecord> item;
    std::optional<Fate> fate;
    std::optional<FortuneSign> sign;

    void fields(auto& io) {
        io(kind, playerId, recordId);
        switch (kind) {
            case ChatLinkKind::Item: return io(optionalBlob(item));
            case ChatLinkKind::Fate: return io(optionalBlob(fate));
            case ChatLinkKind::FortuneSign: return io(optionalBlob(sign));
            default: return io(unused<Bytes>());
        }
    }
};

/// What a tag in a rich text points at. The reply numbers its kinds differently.
enum class TagKind : int8_t { Item = 8, Fate = 9 };

/// Asks for an item template or a fate that a rich text names.
struct GAMEITEM_ItemBytesGenRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_ItemBytesGenRequest;
    TagKind kind{};
    int32_t recordId = 0;

    void fields(auto& io) { io(kind, recordId); }
};

/// Holds the record of its `kind`.
struct TagDetail {
    PrizeKind kind{};
    ItemRecord item;
    Fate fate;
    CompanionData companion;

    void fields(auto& io) {
        io(kind);
        switch (kind) {
            case PrizeKind::Item: return io(item);
            case PrizeKind::Fate: return io(fate);
            case PrizeKind::Companion: return io(companion);
            default: return io(skipRest());
        }
    }
};

struct GAMEITEM_ItemBytesGenResponse {
    static constexpr MessageId id = Protocol::GAMEITEM_ItemBytesGenResponse;
    std::optional<TagDetail> detail;

    void fields(auto& io) { io(optionalBlob(detail)); }
};

}  // namespace velmoran
