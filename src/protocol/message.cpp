/*
 * Does the type-independent half of decoding, turning a reader's `WireError` into a logged
 * failure, and fetches game files as byte copies.
 */
#include "protocol/message.h"

#include "core/log.h"
#include "core/runtime.h"

namespace velmoran {

bool wire::readWhole(ByteView bytes, std::string_view what, ReadFunction read, void* record) {
    ByteStream in(bytes);
    try {
        read(in, record);
    } catch (const WireError& error) {
        log::fault("{} is malformed: {}", what, error.what());
        return false;
    }
    // Leftover bytes are only logged: the record's fields were all read by then, so it still
    // counts.
    if (in.unreadSize() > 0) log::fault("{} was not read to its end: {} bytes are left", what, in.unreadSize());
    return true;
}

std::optional<Bytes> wire::readGameFile(std::string_view name) {
    if (const auto content = runtime().files.read(name)) return Bytes(content->begin(), content->end());
    log::fault("{} is missing", name);
    return std::nullopt;
}

}  // namespace velmoran
