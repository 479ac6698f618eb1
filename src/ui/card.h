#pragma once

#include "ui/flip_node.h"

namespace velmoran {

/// A coloured plate that shows a prize when it is turned over: `card.flip(0.3, 180)`.
class Card : public QFlipNode {
public:
    enum Type { TYPE_GREEN = 1, TYPE_BLUE = 2, TYPE_PURPLE = 3, TYPE_ORANGE = 4 };

    /// Any unknown type is orange. Without a number the back shows only its picture.
    explicit Card(int type, std::optional<int> number = {});
};

}  // namespace velmoran
