#include "engine/fonts.h"

#include <unordered_map>

#include <SDL_ttf.h>

#include "core/log.h"
#include "core/runtime.h"
#include "engine/sdl.h"

namespace velmoran {
namespace {

constexpr int kPageSide = 1024;
/// Pages after the first are as wide and a quarter as high, so that the characters met late take little memory.
constexpr int kLaterPageHeight = kPageSide / 4;
/// Widths are taken at this size, where rounding to pixels no longer matters.
constexpr int kMeasuringSize = 200;
constexpr int kLargestGlyph = 400;
/// A character may go on a shelf taller than itself by this part of its height.
constexpr float kShelfSlack = 0.25F;

using Font = std::unique_ptr<TTF_Font, ReleaseWith<TTF_CloseFont>>;

struct Pixels {
    int left = 0;
    int top = 0;
    Bitmap bitmap;
};

/// The inked part of a picture in white, with a clear pixel all round so that filtering takes nothing from neighbours.
Pixels inkOf(const Bitmap& whole) {
    int left = whole.width, top = whole.height, right = -1, bottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    if (right < 0) return {};
    Bitmap ink{right - left + 3, bottom - top + 3};
    ink.pixels.assign(size_t(ink.width) * ink.height, kTransparent);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            ink.pixels[(y - top + 1) * ink.width + x - left + 1] = kWhite.withAlpha(whole.at(x, y).a);
        }
    }
    return {left - 1, top - 1, std::move(ink)};
}

/// The band of that many pixels around the ink. Solid ink is left out, so that fading text does not darken.
Pixels ringAround(const Pixels& ink, int width) {
    const Bitmap& body = ink.bitmap;
    Bitmap ring{body.width + 2 * width, body.height + 2 * width};
    ring.pixels.assign(size_t(ring.width) * ring.height, kWhite.withAlpha(0));
    for (int down = -width; down <= width; ++down) {
        for (int across = -width; across <= width; ++across) {
            // A pixel's coverage tells how far into it the edge reaches.
            const int spare = int(255 * (width - std::hypot(across, down)));
            for (int y = 0; y < body.height; ++y) {
                Color* row = &ring.pixels[(y + width + down) * ring.width + width + across];
                for (int x = 0; x < body.width; ++x) {
                    const int coverage = body.at(x, y).a;
                    if (coverage > 0) row[x].a = uint8_t(std::clamp<int>(spare + coverage, row[x].a, 255));
                }
            }
        }
    }
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            if (body.at(x, y).a == 255) ring.pixels[(y + width) * ring.width + x + width].a = 0;
        }
    }
    return {ink.left - width, ink.top - width, std::move(ring)};
}

}  // namespace

struct Fonts::Face {
    Font font;
    int size = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, Glyph> glyphs;

    bool has(char32_t character) const { return font && TTF_GlyphIsProvided32(font.get(), character); }

    TTF_Font* at(int pixels) {
        if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font.get(), pixels);
        return font.get();
    }
};

Fonts::Fonts(SDL_Renderer* renderer) : renderer_(renderer) {
    TTF_Init();
}

Fonts::~Fonts() {
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(std::string_view file) {
    if (file.find('.') == file.npos) file = kDefaultFont;
    if (const auto known = faces_.find(file); known != faces_.end()) return *known->second;

    Face& face = *faces_.emplace(file, std::make_unique<Face>()).first->second;
    if (const auto path = runtime().files.find(file)) face.font.reset(TTF_OpenFont(path->c_str(), face.size));
    if (face.font) {
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
    } else {
        log::fault("missing or broken font: {}", file);
    }
    return face;
}

Fonts::Face& Fonts::provider(Face& face, char32_t character) {
    return face.has(character) ? face : this->face(kDefaultFont);
}

bool Fonts::draws(Face& face, char32_t character) {
    return provider(face, character).has(character);
}

float Fonts::advance(Face& face, char32_t character) {
    if (character < U' ') return 0;
    if (const auto known = face.advances.find(character); known != face.advances.end()) return known->second;

    Face& source = provider(face, character);
    int width = kMeasuringSize;
    if (source.font) {
        if (!source.has(character)) log::fault("missing glyph: U+{:04X}", uint32_t(character));
        TTF_GlyphMetrics32(source.at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &width);
    }
    return face.advances[character] = float(width) / kMeasuringSize;
}

const Glyph& Fonts::glyph(Face& face, char32_t character, int pixels, int outline) {
    const uint64_t key = uint64_t(character) << 32 | uint64_t(uint16_t(pixels)) << 16 | uint16_t(outline);
    const auto [entry, isNew] = face.glyphs.try_emplace(key);
    if (isNew) entry->second = rasterise(provider(face, character), character, pixels, outline);
    return entry->second;
}

Glyph Fonts::rasterise(Face& face, char32_t character, int pixels, int outline) {
    if (!face.font || character <= U' ' || pixels < 1 || pixels + 2 * outline > kLargestGlyph) return {};
    int minX = 0;
    int maxY = 0;
    TTF_Font* font = face.at(pixels);
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    const auto whole = surface ? toBitmap(*surface) : std::nullopt;
    Pixels ink = whole ? inkOf(*whole) : Pixels{};
    if (ink.bitmap.pixels.empty()) return {};
    if (outline > 0) ink = ringAround(ink, outline);

    // The surface starts at the pen and the ascent, unless the character reaches beyond.
    const Point pen{std::max(-minX, 0), std::max(TTF_FontAscent(font), maxY)};
    const Size size{ink.bitmap.width, ink.bitmap.height};
    const Point place = reserve(ink.bitmap.width, ink.bitmap.height);
    Texture& page = *pages_.back();
    page.write(std::move(ink.bitmap), int(place.x), int(place.y));
    return {&page, page.uvOf({place, size}), {{ink.left - pen.x, pen.y - ink.top - size.height}, size}};
}

Point Fonts::reserve(int width, int height) {
    // Each character goes on the lowest shelf with room for it, so that text of one size fills rows of its own height.
    // While the page has room, a new shelf starts rather than waste much of a taller one.
    auto best = shelves_.end();
    for (auto shelf = shelves_.begin(); shelf != shelves_.end(); ++shelf) {
        const bool fits = shelf->height >= height && shelf->filled + width <= kPageSide;
        if (fits && (best == shelves_.end() || shelf->height < best->height)) best = shelf;
    }
    const bool roomForShelf = !pages_.empty() && shelvesHeight_ + height <= pageHeight_;
    if (roomForShelf && (best == shelves_.end() || float(best->height) > float(height) * (1 + kShelfSlack))) {
        best = shelves_.insert(shelves_.end(), {shelvesHeight_, height, 0});
        shelvesHeight_ += height;
    }
    if (best == shelves_.end()) {
        // The first page takes the characters of most screens; a later one, the few that come after.
        pageHeight_ = pages_.empty() ? kPageSide : std::max(kLaterPageHeight, height);
        pages_.push_back(std::make_unique<Texture>(renderer_, kPageSide, pageHeight_, 1, Texture::Use::Picture));
        // Filtering reads a little beyond a glyph, where a new texture may hold anything.
        pages_.back()->write(
            {kPageSide, pageHeight_, std::vector<Color>(size_t(kPageSide) * pageHeight_, kTransparent)});
        shelves_ = {{0, height, 0}};
        shelvesHeight_ = height;
        best = shelves_.begin();
    }
    return {std::exchange(best->filled, best->filled + width), best->y};
}

}  // namespace velmoran
