/*
 * Reads a packed picture in stages, any of which may end the read with an empty result. The header
 * is checked against fixed limits, the body is inflated to exactly the size that the header gives,
 * and its run table then steers the copying of solid pixels into zeroed memory. The header goes
 * first because its limits bound what the later stages allocate.
 */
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
    // Assembled byte by byte, so neither the host's byte order nor the alignment of `bytes`
    // matters: 0, 1, 0, 0 gives 256.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

/// What the file says of itself before its deflated body: a table of runs, then the solid pixels.
struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t runs = 0;
    uint32_t bodySize = 0;

    size_t area() const { return size_t(width) * height; }
};

std::optional<Header> headerOf(std::string_view content) {
    if (content.size() < kHeader || !content.starts_with(kMagic)) return std::nullopt;
    const auto* const bytes = reinterpret_cast<const unsigned char*>(content.data()) + kMagic.size();
    const Header header{.width = littleEndianAt(bytes),
                        .height = littleEndianAt(bytes + 4),
                        .runs = littleEndianAt(bytes + 8),
                        .bodySize = littleEndianAt(bytes + 12)};
    const auto [width, height, runs, bodySize] = header;
    // `unpack` divides by the width, so zero must not pass.
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    // Every run but the last has a solid pixel, so there are no more runs than pixels.
    if (runs > header.area() || bodySize < runs * kRun || bodySize > runs * kRun + header.area() * sizeof(Color)) {
        // A body is 8 bytes a run and then at most one colour a pixel: 2 runs in a 10 by 10
        // picture allow from 16 bytes to 16 plus 100 colours.
        return std::nullopt;
    }
    return header;
}

std::optional<std::string> inflate(std::string_view deflated, size_t size) {
    std::string body(size, '\0');
    uLongf inflated = size;
    // `inflated` goes in as the room available and comes out as the bytes written, so a body that
    // is too long fails in zlib and one that is too short fails the comparison below.
    const int result = uncompress(reinterpret_cast<Bytef*>(body.data()), &inflated,
                                  reinterpret_cast<const Bytef*>(deflated.data()), deflated.size());
    if (result != Z_OK || inflated != size) return std::nullopt;
    return body;
}

/// Lays the solid runs of the body into the cleared pixels, and finds the rectangle that holds them.
bool unpack(const Header& header, std::string_view body, PackedPicture& picture) {
    const size_t width = header.width;
    const size_t area = header.area();
    const auto* const table = reinterpret_cast<const unsigned char*>(body.data());
    const char* solid = body.data() + size_t(header.runs) * kRun;
    const char* const end = body.data() + body.size();
    size_t at = 0;
    // The bounds start inside out, so that the first solid run sets them all.
    size_t top = header.height;
    size_t bottom = 0;
    size_t left = width;
    size_t right = 0;
    for (uint32_t run = 0; run < header.runs; ++run) {
        const size_t clear = littleEndianAt(table + run * kRun);
        const size_t count = littleEndianAt(table + run * kRun + 4);
        // Each test compares with what is left instead of adding to `at`, so a huge count cannot
        // wrap round. `clear` has to be tested first, or the second subtraction could go below
        // zero.
        if (clear > area - at || count > area - at - clear || count > size_t(end - solid) / sizeof(Color)) {
            return false;
        }
        at += clear;
        std::memcpy(picture.pixels.get() + at, solid, count * sizeof(Color));
        if (count > 0) {
            const size_t first = at / width;
            const size_t last = (at + count - 1) / width;
            top = std::min(top, first);
            bottom = std::max(bottom, last + 1);
            // A run within one row covers just its own columns, while one that crosses into the
            // next touches both sides. In a width of 10, 2 pixels from 8 give left 8 and right 10;
            // 5 pixels from 8 give left 0 and right 10.
            left = std::min(left, first == last ? at % width : 0);
            right = std::max(right, first == last ? (at + count - 1) % width + 1 : width);
        }
        at += count;
        solid += count * sizeof(Color);
    }
    // All solid pixels must be used up, but `at` may stop short of the area: the rest stays clear.
    if (solid != end) return false;
    if (top < bottom) picture.solid = {{float(left), float(top)}, {float(right - left), float(bottom - top)}};
    return true;
}

}  // namespace

Path PackedPicture::beside(const Path& png) {
    return Path(png).replace_extension(".pixels");
}

std::optional<PackedPicture> PackedPicture::read(const Path& file) {
    const std::optional<std::string> content = readFile(file);
    const std::optional<Header> header = content ? headerOf(*content) : std::nullopt;
    if (!header) return std::nullopt;
    const std::optional<std::string> body = inflate(std::string_view(*content).substr(kHeader), header->bodySize);
    if (!body) return std::nullopt;

    // Fresh zeroed memory: the clear runs need no writing.
    PackedPicture picture{int(header->width), int(header->height), nullptr};
    // Has to come from the `malloc` family, since `Release` gives it back with `free`.
    picture.pixels.reset(static_cast<Color*>(std::calloc(header->area(), sizeof(Color))));
    if (!picture.pixels || !unpack(*header, *body, picture)) return std::nullopt;
    return picture;
}

}  // namespace velmoran
