#pragma once

#include "engine/ctn_node.h"
#include "ui/figure.h"
#include "ui/widget.h"

namespace velmoran {

/// An animated figure, standing on its position: `add<QAnimation>(id, CtnAnimate::RIGHT_WAIT)`.
class QAnimation : public QWidget, public CtnNode {
public:
    /// From a file, such as `getStageIconResName(id)`.
    explicit QAnimation(std::string_view file) : CtnNode(file) {}
    explicit QAnimation(const Figure& figure, CtnAnimate row = CtnAnimate::LEFT_WALK) : CtnNode(figure.animation()) {
        setAnimateIndex(row);
    }
};

}  // namespace velmoran
