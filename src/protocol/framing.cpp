/*
 * Turns a segment into a length-prefixed frame for sending, and cuts received bytes back into
 * segments. Both directions apply the same size limits.
 */
#include "protocol/framing.h"

#include "protocol/byte_stream.h"
#include "protocol/byte_writer.h"

namespace velmoran {
namespace {

void checkFrameSize(size_t size) {
    if (size < HEAD_SIZE || size > kMaxFrameSize) throw WireError("a frame of " + std::to_string(size) + " bytes");
}

}  // namespace

Bytes frameOf(const Segment& segment) {
    checkFrameSize(HEAD_SIZE + segment.getPayload().size());
    ByteWriter out;
    out.writeBlob(segment);
    return out.take();
}

void FrameReader::feed(ByteView bytes) {
    // Bytes already read are dropped only here, and start_ returns to 0 in the same step.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(std::exchange(start_, 0)));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Segment> FrameReader::next() {
    ByteStream in(ByteView(buffer_).subspan(start_));
    if (in.availableSize() < sizeof(uint32_t)) return std::nullopt;
    const auto size = in.read<uint32_t>();
    checkFrameSize(size);
    if (in.availableSize() < size) return std::nullopt;

    auto segment = ByteStream(in.readBytes(size)).read<Segment>();
    // The announced size leaves out its own four bytes, so a size of 100 advances 104. A partial
    // frame returns earlier and is read again from its length.
    start_ += sizeof(uint32_t) + size;
    return segment;
}

}  // namespace velmoran
