#pragma once

// Small helps for the engine's own source files that call SDL. No header includes this one.

#include <cstring>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/texture.h"

namespace velmoran {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

using Surface = std::unique_ptr<SDL_Surface, ReleaseWith<SDL_FreeSurface>>;

inline int pitchOf(int width) {
    return width * static_cast<int>(sizeof(Color));
}

inline std::optional<Bitmap> toBitmap(SDL_Surface& surface) {
    const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* source = ready ? &surface : converted.get();
    if (!source) return std::nullopt;
    Bitmap bitmap{source->w, source->h, std::vector<Color>(size_t(source->w) * source->h)};
    for (int row = 0; row < source->h; ++row) {
        std::memcpy(bitmap.pixels.data() + size_t(row) * source->w,
                    static_cast<const char*>(source->pixels) + size_t(row) * source->pitch, pitchOf(source->w));
    }
    return bitmap;
}

inline SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// Everything is drawn so. It leaves no dark fringes, works on layers, and a colour with no alpha glows.
inline SDL_BlendMode premultipliedBlend() {
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace velmoran
