#pragma once

#include "model/material_hint.h"
#include "ui/widget.h"

namespace velmoran {

class QImage;
class QLabel;

/// The workshop's two boxes at the map's bottom right, from `materialHint()`: the piece that is compounded, which a
/// tap reopens in the workshop, and above it the material that is sought, whose tip finds its stage.
class MaterialBoxes : public QWidget {
public:
    MaterialBoxes();

    /// The material's count as the bag holds it now. Once it is enough it shows so, and stays so.
    void refreshMaterial();

private:
    struct Box {
        Handle<QImage> icon;
        Handle<QLabel> label;
    };

    Box addBox(const MaterialHint::Entry& entry, float bottom);
    static void show(const Box& box, int32_t current, int32_t needed);
    void touchMaterial();

    MaterialHint::Entry material_;
    Box pieceBox_;
    Box materialBox_;
};

}  // namespace velmoran
