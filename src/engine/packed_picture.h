#pragma once

#include <cstdlib>
#include <memory>
#include <optional>

#include "core/color.h"
#include "core/files.h"
#include "core/geometry.h"

namespace velmoran {

/// The decoded form that the package keeps of a big picture, `x.pixels` beside `x.png`: far cheaper to load than the
/// PNG. Its wholly clear runs are left out, its colours have their alpha multiplied in, and the rest is deflated.
struct PackedPicture {
    struct Release {
        void operator()(Color* pixels) const { std::free(pixels); }
    };

    int width = 0;
    int height = 0;
    /// Top row first, with their alpha multiplied in.
    std::unique_ptr<Color[], Release> pixels;
    /// The pixels, from the top left, that hold all that is not wholly clear.
    Rect solid;

    /// Where the packed form of that PNG lies.
    static Path beside(const Path& png);
    /// Empty when the file is missing, or is not a whole and sound packed picture.
    static std::optional<PackedPicture> read(const Path& file);
};

}  // namespace velmoran
