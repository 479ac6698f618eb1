#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"

// Pictures written and read as letters: R, G, B, W, a dot for black, a space for nothing.
namespace velmoran {

inline Color colorOf(char letter) {
    const auto channel = [&](char own) { return uint8_t(letter == own || letter == 'W' ? 255 : 0); };
    return {channel('R'), channel('G'), channel('B'), uint8_t(letter == ' ' ? 0 : 255)};
}

/// A question mark for any other colour.
inline char letterOf(Color color) {
    constexpr int kRounding = 4;
    for (const char letter : std::string_view("RGBW.")) {
        const Color pure = colorOf(letter);
        if (std::abs(color.r - pure.r) + std::abs(color.g - pure.g) + std::abs(color.b - pure.b) <= kRounding)
            return letter;
    }
    return '?';
}

/// Each letter becomes a square of `side` pixels.
inline void savePicture(const Path& file, const std::vector<std::string_view>& rows, int side) {
    Bitmap bitmap{int(rows.front().size()) * side, int(rows.size()) * side};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.pixels.push_back(colorOf(rows[y / side][x / side]));
    }
    ASSERT_TRUE(bitmap.savePng(file));
}

inline Color pixelAt(Point world, const Bitmap& screen = engine().screenshot()) {
    const Point pixel = engine().window.view() * world;
    return screen.at(int(pixel.x), int(pixel.y));
}

/// What the screen shows at these world points.
inline std::string colorsAt(const std::vector<Point>& points) {
    const Bitmap screen = engine().screenshot();
    std::string letters;
    for (const Point point : points) letters += letterOf(pixelAt(point, screen));
    return letters;
}

}  // namespace velmoran
