#pragma once

#include <vector>

#include "features/growth/workshop/enhance.h"
#include "shell/requests.h"

namespace velmoran {

class ItemCell;
class QArmature;

/// Turns a piece into the next of its chain: the piece that comes of it in the middle, the compound items about it on
/// a half circle with what is held of each, and the button that compounds, buying what is missing where the VIP
/// level allows it.
class CompoundPanel : public QWidget {
public:
    explicit CompoundPanel(Enhance& window);

    /// The instance of the piece being compounded.
    int32_t pieceId() const;
    /// One of the messages that confirm a compound: its reply, the slot change and the gain push.
    void combSuccessed();

    /// The cell of compound item `index`, from 1; null outside.
    ItemCell* material(int index) const;

    Handle<QButton> comBtn;

private:
    struct Material {
        Handle<ItemCell> cell;
        Handle<QLabel> label;
    };

    void buildResult();
    void buildMaterials();
    void buildButton();
    void tapMaterial(int index);
    void press();
    void compound(CurrencyUses uses);

    Enhance& window_;
    std::vector<Material> materials_;
    Handle<ItemCell> resultIcon_;
    Handle<QArmature> comAnimation_;
};

}  // namespace velmoran
