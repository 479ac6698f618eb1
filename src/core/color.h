#pragma once

#include <cstdint>

namespace velmoran {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From a number written 0xAARRGGBB.
    static constexpr Color fromArgb(uint32_t value) {
        return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24)};
    }

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    /// This colour seen through `tint`.
    constexpr Color operator*(Color tint) const {
        return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
    }
    constexpr Color premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }

    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr uint8_t scale(uint8_t value, uint8_t by) { return uint8_t((value * by + 127) / 255); }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace velmoran
