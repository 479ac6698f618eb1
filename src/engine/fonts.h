#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace velmoran {

/// The font of text that names none, or names a system font: we draw with no fonts but our own.
inline constexpr std::string_view kDefaultFont = "fonts/simhei.ttf";

/// A character's picture in an atlas.
struct Glyph {
    /// Null for a blank.
    const Texture* page = nullptr;
    Rect uv;
    /// In pixels from the pen on the baseline, y upwards.
    Rect box;
};

/// Opens fonts, measures characters, and rasterises each once a size into shared pages.
class Fonts {
public:
    struct Face;

    explicit Fonts(SDL_Renderer* renderer);
    Fonts(const Fonts&) = delete;
    ~Fonts();

    Face& face(std::string_view file);
    /// A character's width in units of the font size: the same in every window. One that no font has logs a fault once.
    float advance(Face& face, char32_t character);
    /// Whether the face, or the default one in its stead, has the character.
    bool draws(Face& face, char32_t character);
    /// With an `outline`, the ring of that many pixels around the character.
    const Glyph& glyph(Face& face, char32_t character, int pixels, int outline);

private:
    /// The face that draws a character: the one asked for, or the default one when only that has it.
    Face& provider(Face& face, char32_t character);
    Glyph rasterise(Face& face, char32_t character, int pixels, int outline);
    /// Finds room in the last page, starting a new one when it is full.
    Point reserve(int width, int height);

    /// A row of the last page, filled from the left with characters no taller than it.
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };

    SDL_Renderer* renderer_;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    /// How much of the last page's height its shelves take.
    int shelvesHeight_ = 0;
    int pageHeight_ = 0;
};

}  // namespace velmoran
