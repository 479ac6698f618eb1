/*
 * Appends fields to one growing buffer; a text or byte run gets its length in front, 16 bits wide
 * for writeUTF and 32 for the others.
 */
#include "protocol/byte_writer.h"

#include <bit>

namespace velmoran {

void ByteWriter::writeUTF(std::string_view text) {
    // Narrowing comes first, so a text over 65535 bytes throws before anything is written.
    field(wire::narrow<uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::writeString(std::string_view text) {
    field(wire::narrow<uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::writeBytes(ByteView bytes) {
    field(wire::narrow<uint32_t>(bytes.size()));
    append(bytes);
}

void ByteWriter::append(ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// High byte first: 258 in width 2 gives 1, 2.
void ByteWriter::writeNumber(uint64_t number, size_t width) {
    while (width-- > 0) bytes_.push_back(static_cast<uint8_t>(number >> (8 * width)));
}

void ByteWriter::writeFloat(float number) {
    field(std::bit_cast<uint32_t>(number));
}

}  // namespace velmoran
