#pragma once

#include <array>

#include "features/growth/workshop/enhance.h"
#include "shell/requests.h"

namespace velmoran {

class ItemCell;
class QActivityMark;
class QArmature;
class QCheckBox;
class QHourGlass;
class QIconLabel;

/// One line of a piece's figures before and after a change.
struct AttributeRow {
    Handle<QLabel> name;
    Handle<QLabel> beforeValue;
    Handle<Node> sign;
    Handle<QLabel> afterValue;
    Handle<Node> line;  // under the row

    void setVisible(bool visible) const;
};

/// Builds an attribute row, centred on `y`, on any panel.
AttributeRow createAttribute(QWidget& panel, float y);

/// Raises a piece's enhancement by a step for copper: its figures now and after, the cost, the success rate with the
/// VIP lock, and the cool-down that must be paid off once it reaches ten minutes.
class EnhancePanel : public QWidget {
public:
    EnhancePanel(Enhance& window, ItemPtr piece);

    int32_t pieceId() const { return piece_->id; }
    /// Fills the panel from the last information, when it is about this piece.
    void refreshEnhanceInfo();
    /// Whether the piece may go a step higher; says why not otherwise.
    bool canEnhance() const;
    void stopAnimation();
    /// A gain of levels, or -1 for a failure.
    void enhanceReturn(int gain);
    void playEnhanceResult(int gain);

    Handle<QButton> enhanceBtn;

private:
    void build();
    void buildLock(float y);
    void buildVipHint();
    void setEnhanceInfo();
    void showCoolDown(int32_t coolDown);
    void showRate();
    void press();
    /// False when it was not sent.
    bool sendEnhancement(bool payOff, CurrencyUses uses);

    Enhance& window_;
    ItemPtr piece_;
    const bool coolDownApplies_;
    const bool lockApplies_;

    Handle<ItemCell> enhanceIcon_;
    std::array<AttributeRow, 3> attributeRows_;
    Handle<QLabel> costText_;
    Handle<QIconLabel> cost_;
    Handle<QLabel> coolDownTitle_;
    Handle<QHourGlass> hourGlass_;
    Handle<QActivityMark> actMarkCD_;
    Handle<QActivityMark> actMarkTQ_;
    Handle<QCheckBox> lock_;
    Handle<QLabel> success_;
    Handle<QArmature> animation_;
};

}  // namespace velmoran
