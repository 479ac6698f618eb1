#pragma once

#include <array>

#include "ui/popups/popup.h"

namespace velmoran {

/// A tick for each item quality, from white to orange.
using Qualities = std::array<bool, 5>;

/// Asks for at least one item quality.
class QualitySelect : public Popup, public Transient {
public:
    QualitySelect(std::string_view title, Qualities flags, Callback<Qualities> onOk);

    Callback<> onCancel;

private:
    void addRow(Node& panel, int index);
    void accept();

    Qualities flags_;
    Callback<Qualities> onOk_;
};

}  // namespace velmoran
