/*
 * Turns a picture's name into a shared texture and keeps it in one of two maps, one for each look.
 * On a miss, get calls load, which finds the file, takes a packed picture beside it when the look
 * is normal, decodes the file itself otherwise, and ends at a chequered placeholder when neither
 * works. The placeholder is cached like a real picture, so a file that turns up later is seen only
 * after its entry has gone. The maps share ownership with whoever holds a texture, and dropUnused
 * relies on that count.
 */
#include "engine/texture_cache.h"

#include <span>

#include <SDL_image.h>

#include "core/log.h"
#include "core/runtime.h"
#include "engine/packed_picture.h"
#include "engine/sdl.h"

namespace velmoran {
namespace {

struct PictureFile {
    Path path;
    float density = 1;
};

std::optional<PictureFile> findPicture(std::string_view name) {
    std::string doubled(name);
    doubled.insert(std::min(name.find('.', name.rfind('/') + 1), name.size()), "@2x");
    // Folder by folder, so that an update's plain picture beats the package's sharp one.
    std::error_code error;
    for (const Path& folder : runtime().files.searchPaths()) {
        if (is_regular_file(folder / doubled, error)) return PictureFile{folder / doubled, 2};
        if (is_regular_file(folder / name, error)) return PictureFile{folder / name, 1};
    }
    return std::nullopt;
}

Bitmap placeholder() {
    constexpr int kSide = 32;
    constexpr int kSquare = 8;
    Bitmap bitmap{kSide, kSide};
    for (int index = 0; index < kSide * kSide; ++index) {
        // Column and row are counted in squares, and an even sum is light: index 0 gives 0 + 0,
        // index 8 gives 1 + 0 and is dark, index 264 (row 8, column 8) gives 1 + 1 and is light
        // again.
        const bool light = (index % kSide / kSquare + index / kSide / kSquare) % 2 == 0;
        bitmap.pixels.push_back(light ? Color{255, 0, 255} : Color{40, 40, 40});
    }
    return bitmap;
}

void drainColor(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        // The weights add up to 1000, so white stays 255, while pure red becomes 255 * 299 / 1000
        // = 76. Alpha is left alone.
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000);
    }
}

/// The file's pixels in RGBA, as the decoder left them: a big picture is copied no more than it must be.
Surface decode(const Path& file) {
    Surface loaded(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

std::shared_ptr<const Texture> TextureCache::get(std::string_view name, Look look) {
    Textures& textures = look == Look::Grey ? grey_ : normal_;
    auto entry = textures.find(name);
    if (entry == textures.end()) entry = textures.emplace(name, load(name, look)).first;
    return entry->second;
}

bool TextureCache::exists(std::string_view name) {
    return findPicture(name).has_value();
}

std::shared_ptr<const Texture> TextureCache::load(std::string_view name, Look look) {
    const auto file = findPicture(name);
    // Greying works on straight colours, which only the picture itself has.
    if (file && look == Look::Normal) {
        if (auto packed = PackedPicture::read(PackedPicture::beside(file->path))) {
            const int width = packed->width;
            const int height = packed->height;
            auto texture = std::make_shared<Texture>(renderer_, width, height, file->density, Texture::Use::Picture);
            texture->writePremultiplied(packed->pixels.get(), {width, height}, pitchOf(width));
            texture->setSolidPixels(packed->solid);
            return texture;
        }
    }
    const Surface surface = file ? decode(file->path) : nullptr;
    if (!surface) {
        // Both looks share this set and clear() leaves it as it is, so a name is logged once even
        // if it is loaded again.
        if (reported_.emplace(name).second) log::fault("missing or broken picture: {}", name);
        Bitmap bitmap = placeholder();
        if (look == Look::Grey) drainColor(bitmap.pixels);
        auto texture = std::make_shared<Texture>(renderer_, bitmap.width, bitmap.height, 1, Texture::Use::Picture);
        texture->write(std::move(bitmap));
        return texture;
    }
    auto* const pixels = static_cast<Color*>(surface->pixels);
    if (look == Look::Grey) {
        for (int row = 0; row < surface->h; ++row) {
            // The pitch is in bytes and may exceed the width of the pixels, so rows are stepped as
            // bytes and the padding stays out of the span.
            drainColor({reinterpret_cast<Color*>(static_cast<char*>(surface->pixels) + size_t(row) * surface->pitch),
                        size_t(surface->w)});
        }
    }
    auto texture = std::make_shared<Texture>(renderer_, surface->w, surface->h, file->density, Texture::Use::Picture);
    texture->writeInPlace(pixels, {surface->w, surface->h}, surface->pitch);
    return texture;
}

void TextureCache::dropUnused() {
    for (Textures* textures : {&normal_, &grey_}) {
        // A count of 1 means that the map is the last owner.
        std::erase_if(*textures, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

void TextureCache::clear() {
    normal_.clear();
    grey_.clear();
}

}  // namespace velmoran
