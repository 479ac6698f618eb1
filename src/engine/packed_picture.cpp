#include "engine/packed_picture.h"

#include <cstring>

#include <zlib.h>

namespace velmoran {
namespace {

constexpr std::string_view kMagic = "VPX1";
constexpr size_t kHeader = kMagic.size() + 4 * sizeof(uint32_t);
constexpr uint32_t kLongestSide = 16384;
constexpr size_t kRun = 2 * sizeof(uint32_t);

uint32_t littleEndianAt(const unsigned char* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

}  // namespace

Path PackedPicture::beside(const Path& png) {
    return Path(png).replace_extension(".pixels");
}

std::optional<PackedPicture> PackedPicture::read(const Path& file) {
    const std::optional<std::string> content = readFile(file);
    if (!content || content->size() < kHeader || !content->starts_with(kMagic)) return std::nullopt;
    const auto* const header = reinterpret_cast<const unsigned char*>(content->data()) + kMagic.size();
    const uint32_t width = littleEndianAt(header);
    const uint32_t height = littleEndianAt(header + 4);
    const uint32_t runs = littleEndianAt(header + 8);
    const uint32_t bodySize = littleEndianAt(header + 12);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    const size_t area = size_t(width) * height;
    // Every run but the last has a solid pixel, so there are no more runs than pixels.
    if (runs > area || bodySize < runs * kRun || bodySize > runs * kRun + area * sizeof(Color)) return std::nullopt;

    std::string body(bodySize, '\0');
    uLongf inflated = bodySize;
    const int result = uncompress(reinterpret_cast<Bytef*>(body.data()), &inflated,
                                  reinterpret_cast<const Bytef*>(content->data() + kHeader), content->size() - kHeader);
    if (result != Z_OK || inflated != bodySize) return std::nullopt;

    // Fresh zeroed memory: the clear runs need no writing.
    PackedPicture picture{int(width), int(height), nullptr};
    picture.pixels.reset(static_cast<Color*>(std::calloc(area, sizeof(Color))));
    if (!picture.pixels) return std::nullopt;
    const auto* const table = reinterpret_cast<const unsigned char*>(body.data());
    const char* solid = body.data() + size_t(runs) * kRun;
    const char* const end = body.data() + body.size();
    size_t at = 0;
    size_t top = height;
    size_t bottom = 0;
    size_t left = width;
    size_t right = 0;
    for (uint32_t run = 0; run < runs; ++run) {
        const size_t clear = littleEndianAt(table + run * kRun);
        const size_t count = littleEndianAt(table + run * kRun + 4);
        if (clear > area - at || count > area - at - clear || count > size_t(end - solid) / sizeof(Color)) {
            return std::nullopt;
        }
        at += clear;
        std::memcpy(picture.pixels.get() + at, solid, count * sizeof(Color));
        if (count > 0) {
            const size_t first = at / width;
            const size_t last = (at + count - 1) / width;
            top = std::min(top, first);
            bottom = std::max(bottom, last + 1);
            left = std::min(left, first == last ? at % width : 0);
            right = std::max(right, first == last ? (at + count - 1) % width + 1 : size_t(width));
        }
        at += count;
        solid += count * sizeof(Color);
    }
    if (solid != end) return std::nullopt;
    if (top < bottom) picture.solid = {{float(left), float(top)}, {float(right - left), float(bottom - top)}};
    return picture;
}

}  // namespace velmoran
