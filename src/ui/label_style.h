#pragma once

#include "content/colors.h"
#include "content/fonts.h"
#include "engine/label.h"

namespace velmoran {

/// The look of a text, spelt in one breath: `plain(20, COLOR_GOLD).shadowed()`, `heading(24).outlined()`.
struct LabelStyle : TextStyle {
    [[nodiscard]] LabelStyle outlined(Color edge = CLR_EDGE, float width = 2) const {
        LabelStyle style = *this;
        style.outlineColor = edge;
        style.outlineWidth = width;
        return style;
    }
    [[nodiscard]] LabelStyle shadowed(Point offset = {1, -1}, Color shadow = kBlack) const {
        LabelStyle style = *this;
        style.shadowOffset = offset;
        style.shadowColor = shadow;
        return style;
    }
    /// As wide as `width`, in as many lines as that takes.
    [[nodiscard]] LabelStyle wrapped(float width, Align lines = Align::Left) const {
        LabelStyle style = aligned(lines);
        style.wrapWidth = width;
        return style;
    }
    [[nodiscard]] LabelStyle aligned(Align lines) const {
        LabelStyle style = *this;
        style.align = lines;
        return style;
    }
};

/// Text in `SIMHEI_FONT`.
inline LabelStyle plain(float size = FONT_SIZE_PLAIN, Color color = COLOR_WHITE) {
    return {{.font = SIMHEI_FONT, .size = size, .color = color}};
}

/// Text in `PANGWA_FONT`.
inline LabelStyle heading(float size = FONT_SIZE_TITLE, Color color = COLOR_WHITE) {
    return {{.font = PANGWA_FONT, .size = size, .color = color}};
}

}  // namespace velmoran
