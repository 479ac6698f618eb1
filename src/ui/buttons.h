#pragma once

#include "ui/button.h"

// The stock buttons. Those with a title widen to fit it.
namespace velmoran {

/// The standard text button. Disabled it turns grey but still clicks, so that its handler can say what is missing.
class QButtonGreen : public QButton {
public:
    explicit QButtonGreen(std::string_view text);

    void setEnabled(bool enabled) override;

private:
    PressRules pressRules() const override;
};

template <const TableText& Face>
class TextButton : public QButton {
public:
    explicit TextButton(std::string_view text) : QButton(Face, text) { fixSize(); }
};

using QButtonOrange = TextButton<Resource::RES_BTN_ORANGE>;
using QButtonGreenSmall = TextButton<Resource::RES_BTN_SMALL>;
using QButtonBlue = TextButton<Resource::RES_BTN_BLUE>;

class QButtonNoBorder : public QButton {
public:
    explicit QButtonNoBorder(std::string_view text);
};

class QButtonClose : public QButton {
public:
    QButtonClose();
};

/// Leads back to the hub. It places itself at the screen's top right, and steps aside while a window stands over the
/// screen, whose close button would stand on it.
class QButtonBackToSky : public QButton {
public:
    QButtonBackToSky();
};

/// Places itself at the screen's top right, with its caption under the arrow; where it leads is up to the screen.
class QButtonBackArrow : public QButton {
public:
    explicit QButtonBackArrow(std::string_view caption = {});
};

}  // namespace velmoran
