/*
 * Moves pixels between picture files, memory and SDL textures. Bitmaps keep straight alpha,
 * whereas textures are blended as premultiplied, so straight pixels are converted on their way to
 * the upload and premultiplied ones skip that stage.
 */
#include "engine/texture.h"

#include <span>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/sdl.h"

namespace velmoran {

std::optional<Bitmap> Bitmap::load(const Path& file) {
    // SDL_TRUE has the loader close the stream. A file that cannot be opened ends as an empty
    // result.
    const Surface loaded(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    return loaded ? toBitmap(*loaded) : std::nullopt;
}

bool Bitmap::savePng(const Path& file) const {
    std::error_code error;
    // The error is not looked at, because a folder that could not be made shows up as a failed
    // save.
    std::filesystem::create_directories(file.parent_path(), error);
    // The surface borrows the pixels without copying them, and saving only reads them, hence the
    // cast.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                          pitchOf(width), SDL_PIXELFORMAT_RGBA32));
    return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

// A side of 0 is raised to 1, since SDL makes no empty textures. Throws when SDL cannot create the
// texture.
Texture::Texture(SDL_Renderer* renderer, int width, int height, float density, Use use)
    : handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                std::max(width, 1), std::max(height, 1))),
      pixelSize_(std::max(width, 1), std::max(height, 1)),
      density_(density) {
    if (!handle_) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(handle_, premultipliedBlend());
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
}

Texture::~Texture() {
    SDL_DestroyTexture(handle_);
}

// Takes its own bitmap because the conversion overwrites the pixels.
void Texture::write(Bitmap bitmap, int x, int y) {
    writeInPlace(bitmap.pixels.data(), {bitmap.width, bitmap.height}, pitchOf(bitmap.width), x, y);
}

// Call it once for the same pixels: a second pass would multiply the alpha in again.
void Texture::writeInPlace(Color* pixels, Size size, int pitch, int x, int y) {
    const auto [width, height] = size;
    for (int row = 0; row < int(height); ++row) {
        // The pitch counts bytes and may include padding, so rows are stepped in bytes, not
        // pixels.
        Color* const first = reinterpret_cast<Color*>(reinterpret_cast<char*>(pixels) + size_t(row) * pitch);
        // Most pixels of a sheet are wholly clear or wholly solid, and need no sums.
        for (Color& pixel : std::span(first, size_t(width))) {
            if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
        }
    }
    writePremultiplied(pixels, size, pitch, x, y);
}

void Texture::writePremultiplied(const Color* pixels, Size size, int pitch, int x, int y) {
    const SDL_Rect area{x, y, int(size.width), int(size.height)};
    SDL_UpdateTexture(handle_, &area, pixels, pitch);
}

void Texture::setSolidPixels(const Rect& pixels) {
    const auto [width, height] = pixelSize_;
    // In a texture 100 wide, solid pixels from 10 to 30 give 0.09 to 0.31.
    const Rect widened{{(pixels.origin.x - 1) / width, (pixels.origin.y - 1) / height},
                       {(pixels.size.width + 2) / width, (pixels.size.height + 2) / height}};
    solidPart_ = widened.intersection(kWholeTexture);
}

Rect Texture::uvOf(const Rect& part) const {
    // Parts are in design units, so they are divided by the size in those units, not by pixels.
    const auto [width, height] = size();
    return {{part.origin.x / width, part.origin.y / height}, {part.size.width / width, part.size.height / height}};
}

}  // namespace velmoran
