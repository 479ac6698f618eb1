/*
 * Takes numbers, texts and byte runs off the front of the view. Each read ends in
 * readBytes(count), which checks the bounds before it moves on, so a failed read consumes nothing
 * of its own run.
 */
#include "protocol/byte_stream.h"

#include <bit>

#include <fmt/format.h>

#include "core/utf8.h"

namespace velmoran {
namespace {

std::string textOf(ByteView bytes) {
    return validUtf8(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

std::string ByteStream::readUTF() {
    return textOf(readBytes(read<uint16_t>()));
}

std::string ByteStream::readString() {
    return textOf(readBytes());
}

ByteView ByteStream::readBytes() {
    return readBytes(read<uint32_t>());
}

ByteView ByteStream::readBytes(size_t count) {
    if (count > rest_.size()) throw WireError(fmt::format("{} bytes wanted, {} left", count, rest_.size()));
    const ByteView bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    // Still points into the caller's bytes, so it is valid only while they live.
    return bytes;
}

size_t ByteStream::checkCount(int64_t count) const {
    // Counts each element as at least one byte, which bounds a list before it is filled.
    if (count < 0 || std::cmp_greater(count, rest_.size())) {
        throw WireError(fmt::format("a count of {} with {} bytes left", count, rest_.size()));
    }
    return static_cast<size_t>(count);
}

uint64_t ByteStream::readNumber(size_t width) {
    uint64_t number = 0;
    // High byte first: 1, 2 gives 1 << 8 | 2 = 258.
    for (const uint8_t byte : readBytes(width)) number = number << 8 | byte;
    return number;
}

float ByteStream::readFloat() {
    return std::bit_cast<float>(read<uint32_t>());
}

}  // namespace velmoran
