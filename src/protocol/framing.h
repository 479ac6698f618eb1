#pragma once

#include <optional>

#include "protocol/segment.h"

namespace velmoran {

/// The most bytes that a frame's length may announce: the header and the payload.
inline constexpr size_t kMaxFrameSize = size_t{1} << 20;

/// The segment with its length in front. Throws `WireError` when it is too large.
Bytes frameOf(const Segment& segment);
/// The bytes of the segment's frame, its length in front included.
inline size_t frameSizeOf(const Segment& segment) {
    return sizeof(uint32_t) + HEAD_SIZE + segment.getPayload().size();
}

/// Gathers the bytes of a connection, however they were split, and cuts them into segments.
class FrameReader {
public:
    void feed(ByteView bytes);

    /// The next segment once all of it is there. Throws `WireError` at a broken frame, past which there is no reading.
    std::optional<Segment> next();

    size_t bufferedSize() const { return buffer_.size() - start_; }

private:
    Bytes buffer_;
    size_t start_ = 0;
};

}  // namespace velmoran
