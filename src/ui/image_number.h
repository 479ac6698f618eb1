#pragma once

#include "engine/atlas_label.h"
#include "ui/widget.h"
#include "ui/words.h"

namespace velmoran {

/// A number with a picture for each character: `add<QImageNumber>(Resource::RES_BAG, count)`. It fades as one.
class QImageNumber : public QWidget {
public:
    QImageNumber(const ResourcePattern& digits, const Words& value, float gap = 0);

    /// An empty text leaves the size as it was.
    void setNumber(const Words& value);
    std::string_view caption() const override { return text_; }

protected:
    /// Scales the number as it is now to that width and height; a height of 0 keeps its shape.
    void fitTo(Size target);

private:
    ResourcePattern digits_;
    float gap_;
    std::string text_;
};

/// A number in one set of digits. With a `Width`, the first value is scaled to it and later ones keep that scale.
template <const ResourcePattern& Digits, int Width = 0, int Height = 0>
class DigitSet : public QImageNumber {
public:
    explicit DigitSet(const Words& value, float gap = 0) : QImageNumber(Digits, value, gap) {
        if (Width > 0) fitTo({Width, Height});
    }
};

using QImageNumberBigRed = DigitSet<Resource::RES_BIG_RED>;
using QImageNumberBigYellow = DigitSet<Resource::RES_BIG_YELLOW>;
using QImageNumberHP26 = DigitSet<Resource::RES_HP, 26>;
using QImageNumberHP31 = DigitSet<Resource::RES_HP, 31>;
using QImageNumberHP46 = DigitSet<Resource::RES_HP46>;
using QImageNumberMP26 = DigitSet<Resource::RES_MP, 26, 26>;
using QImageNumberMP31 = DigitSet<Resource::RES_MP, 31>;
using QImageNumberMP46 = DigitSet<Resource::RES_MP>;
using QImageNumberShenshou = DigitSet<Resource::RES_SHENSHOU>;

/// Small digits that share one picture.
class QImageNumberBagCell : public QWidget, public AtlasLabel {
public:
    explicit QImageNumberBagCell(const Words& value) : AtlasLabel(value.text, Resource::RES_BAG_CELL, {12, 18}) {}
};

}  // namespace velmoran
