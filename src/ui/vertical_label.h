#pragma once

#include "ui/label.h"

namespace velmoran {

/// Text that reads downwards, a character a line; blanks are left out.
class QVerticalLabel : public QWidget {
public:
    explicit QVerticalLabel(std::string_view text, const TextStyle& style = plain());

    std::string_view caption() const override { return text_; }

    /// Gives every character that shadow.
    void setShadow(Color color, Point offset = {1, -1});

private:
    std::string text_;
};

}  // namespace velmoran
