#pragma once

namespace velmoran {

/// Labels, rich text and edit boxes.
inline constexpr const char* SIMHEI_FONT = "fonts/simhei.ttf";
/// Button captions and headings. Our native layer is of a level at which every platform has this font.
inline constexpr const char* PANGWA_FONT = "fonts/pangwa.ttf";
/// The system's own font.
inline constexpr const char* SYS_FONT = "arial";
inline constexpr const char* FONT_NAME_PLAIN = SIMHEI_FONT;

inline constexpr int FONT_SIZE_TITLE = 24;
inline constexpr int FONT_SIZE_PLAIN = 20;
inline constexpr int SIZE_TITLE = 24;
inline constexpr int SIZE_SYSTEM = 22;
inline constexpr int SIZE_STROKESYSTEM = 20;

}  // namespace velmoran
