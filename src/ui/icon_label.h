#pragma once

#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {

/// An icon with a text to its right.
class QIconLabel : public QWidget {
public:
    QIconLabel(std::string_view picture, const Words& words, const LabelStyle& style = plain());

    /// With a glint the old text stays until the flash is over.
    void setTitle(const Words& words, Glint glint = Glint::Down);

    Handle<QImage> icon;
    Handle<QLabel> title;
};

/// An amount of any currency.
using QMoneyLabel = QIconLabel;

/// An amount of one currency: `add<QTongbiLabel>(returnResNum(price))`.
template <const TableText& Icon>
class CurrencyLabel : public QMoneyLabel {
public:
    explicit CurrencyLabel(const Words& amount) : QMoneyLabel(Icon, amount) {}
};

using QTianbiLabel = CurrencyLabel<Resource::RES_TIANBI>;
using QTongbiLabel = CurrencyLabel<Resource::RES_TONGBI>;
using QJinghuaLabel = CurrencyLabel<Resource::RES_ESSENCE>;
using QSuipianLabel = CurrencyLabel<Resource::RES_SEGMENT>;
using QShouhunLabel = CurrencyLabel<Resource::RES_SHOUHUN>;

}  // namespace velmoran
