#pragma once

#include "ui/button.h"

namespace velmoran {

/// The badge of an event's bonus.
class QActivityMark : public QWidget {
public:
    /// Without a mark it is hidden.
    explicit QActivityMark(std::string_view mark = {});

    /// Shows the mark that the server names: a picture, or an animation when the name holds "ExportJson".
    void setMark(std::string_view mark);

    Handle<QButton> image;
};

}  // namespace velmoran
