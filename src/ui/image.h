#pragma once

#include "content/res_names.h"
#include "engine/sprite.h"
#include "ui/figure.h"
#include "ui/widget.h"

namespace velmoran {

/// A picture: `add<QImage>(Resource::RES_JIA)`, `add<QImage>(getItemResName(icon))`, `add<QImage>(Figure(id).head())`.
class QImage : public QWidget, public Sprite {
public:
    using Sprite::Sprite;
};

/// A still picture of how a node looks now.
Owned<QImage> getRenderNode(Node& node);

}  // namespace velmoran
