#pragma once

#include "ui/label.h"

namespace velmoran {

/// A plate with a heading on it.
class TitlePlate : public QWidget {
public:
    Handle<QLabel> title;

protected:
    /// `sink` is how far the picture and the heading lie below the middle of the box.
    TitlePlate(std::string_view picture, std::string_view text, TextStyle style, float stretch = 1, float sink = 0);
};

class QWindowTitle : public TitlePlate {
public:
    explicit QWindowTitle(std::string_view text);
};

class QDialogTitle : public TitlePlate {
public:
    explicit QDialogTitle(std::string_view text);
};

/// Names a full screen. It places itself at the top centre, and steps aside while a window stands over the screen,
/// whose own title then names what is seen.
class QFunctionTitle : public TitlePlate {
public:
    explicit QFunctionTitle(std::string_view text);
};

}  // namespace velmoran
