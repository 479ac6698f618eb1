#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/files.h"
#include "core/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velmoran {

/// Pixels in memory, top row first, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Recognises the format by content; empty when the file is no picture.
    static std::optional<Bitmap> load(const Path& file);
    [[nodiscard]] bool savePng(const Path& file) const;

    Color at(int x, int y) const { return pixels[y * width + x]; }
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// Pixels on the graphics card, with their alpha multiplied in.
class Texture {
public:
    enum class Use { Picture, Target };

    /// `density` is pixels a design unit. The content is undefined until it is written or drawn.
    Texture(SDL_Renderer* renderer, int width, int height, float density, Use use);
    Texture(const Texture&) = delete;
    ~Texture();

    /// Copies a bitmap in, its top left corner at that pixel.
    void write(Bitmap bitmap, int x = 0, int y = 0);
    /// The same for rows of straight-alpha pixels `pitch` bytes apart, which it premultiplies where they lie.
    void writeInPlace(Color* pixels, Size size, int pitch, int x = 0, int y = 0);
    /// The same for pixels whose alpha is already multiplied in.
    void writePremultiplied(const Color* pixels, Size size, int pitch, int x = 0, int y = 0);

    /// In design units.
    Size size() const { return pixelSize_ * (1 / density_); }
    Size pixelSize() const { return pixelSize_; }
    SDL_Texture* handle() const { return handle_; }

    /// The fractions of this texture that a part of it covers; both are measured from the top left.
    Rect uvOf(const Rect& part) const;

    /// The fractions, from the top left, outside which there are only wholly clear texels. Drawing a picture there
    /// changes nothing, so a quad may leave it out.
    const Rect& solidPart() const { return solidPart_; }
    /// Says which pixels hold all that is not wholly clear. The part kept reaches one texel further, which a
    /// filtered sample still reads.
    void setSolidPixels(const Rect& pixels);

private:
    SDL_Texture* handle_;
    Size pixelSize_;
    float density_;
    Rect solidPart_ = kWholeTexture;
};

}  // namespace velmoran
