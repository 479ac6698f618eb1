#pragma once

#include <string>

#include "engine/node.h"

namespace velmoran {

class Texture;

/// Text from one picture that holds its characters side by side in cells of one size, in the order of their codes.
class AtlasLabel : public virtual Node {
public:
    AtlasLabel(std::string_view text, std::string_view picture, Size cell, char first = '0');

    /// A character that the picture lacks leaves a gap.
    void setString(std::string_view text);
    std::string_view caption() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    std::shared_ptr<const Texture> texture_;
    Size cell_;
    char firstChar_;
    std::string text_;
};

}  // namespace velmoran
