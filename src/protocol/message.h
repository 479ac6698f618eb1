#pragma once

#include <string_view>

#include "protocol/fields.h"
#include "protocol/segment.h"

namespace velmoran {

/// A struct that names its id and, unless it is empty, lists its fields:
///
///     struct BUG_PlayerReportResponse {
///         static constexpr MessageId id = Protocol::BUG_PlayerReportResponse;
///         int8_t result = 0;
///
///         void fields(auto& io) { io(result); }
///     };
template <class T>
concept WireMessage = std::same_as<decltype(T::id), const MessageId>;

/// A record that lists fields, even if it keeps none of them.
template <class T>
concept HasFields = requires(T& record, ByteStream& in) { record.fields(in); };

/// A message of which the client reads nothing, whatever it carries.
template <MessageId messageId>
struct Unread {
    static constexpr MessageId id = messageId;

    void fields(auto& io) { io(skipRest()); }
};

namespace wire {

using ReadFunction = void (*)(ByteStream& in, void* record);
/// The part of `decode` that is the same for every type.
bool readWhole(ByteView bytes, std::string_view what, ReadFunction read, void* record);
std::optional<Bytes> readGameFile(std::string_view name);

}  // namespace wire

/// The bytes of a message or record. Throws `WireError` when a value does not fit its field.
template <class T>
Bytes encode(const T& record) {
    ByteWriter out;
    if constexpr (HasFields<T>) out(record);
    return out.take();
}

/// The whole record, or nothing when the bytes are malformed. That is logged as a fault under the name `what`;
/// so are bytes left unread, but they do not spoil the record.
template <class T>
std::optional<T> decode(ByteView bytes, std::string_view what) {
    const wire::ReadFunction read = []([[maybe_unused]] ByteStream& in, [[maybe_unused]] void* record) {
        if constexpr (HasFields<T>) in(*static_cast<T*>(record));
    };
    T record{};
    if (!wire::readWhole(bytes, what, read, &record)) return std::nullopt;
    return record;
}

template <class T>
std::optional<T> decode(const Segment& segment) {
    return decode<T>(segment.getPayload(), nameOf(segment.getId()));
}

/// A function that reads a segment as an `M` and, if it is well formed, gives that to `handler`, with the segment too
/// if the handler takes a second argument.
template <WireMessage M>
auto decoding(auto handler) {
    return [handler = std::move(handler)](const Segment& segment) mutable {
        auto message = decode<M>(segment);
        if (!message) return;
        if constexpr (std::invocable<decltype(handler), M, const Segment&>) {
            handler(std::move(*message), segment);
        } else {
            handler(std::move(*message));
        }
    };
}

/// The record that a file of the game holds, found along the search paths. A missing file is a fault too.
template <class T>
std::optional<T> decodeFile(std::string_view name) {
    const auto bytes = wire::readGameFile(name);
    return bytes ? decode<T>(*bytes, name) : std::nullopt;
}

template <WireMessage M>
Segment createSegment(const M& message) {
    return {M::id, encode(message)};
}

}  // namespace velmoran
