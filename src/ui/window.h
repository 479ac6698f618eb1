#pragma once

#include "ui/buttons.h"
#include "ui/layer.h"
#include "ui/title_plate.h"

namespace velmoran {

/// The large modal frame of a feature screen. It places itself a little below the screen's centre.
class QWindow : public QWidget {
public:
    static constexpr Size STD_SIZE{STD_DESIGN_SIZE.width - 80, STD_DESIGN_SIZE.height - 80};
    /// How far below the screen's centre it sits.
    static constexpr float grap = 15;

    explicit QWindow(std::string_view text, Size size = STD_SIZE);

    /// The close button was tapped; the window goes right after.
    Callback<> onClosed;

    Handle<QLabel> title;
    Handle<QButtonClose> backButton;
};

/// The smaller modal frame of a choice or a result. It places itself a little below the screen's centre.
class QDialog : public QWidget {
public:
    static constexpr Size STD_SIZE{510, 390};

    explicit QDialog(std::string_view text, Size size = STD_SIZE, Color backdrop = kTransparent);

    /// Spreads green `buttons` along the bottom, and fills the rest with `panel`.
    void addButtons(std::initializer_list<std::string_view> titles);

    /// All that the close button does; at first, `popClose`.
    Callback<> onClosed;

    Handle<QLabel> title;
    Handle<QButtonClose> backButton;
    /// The backdrop. Without it the dialog is not modal.
    Handle<QLayer> con;
    std::vector<Handle<QButtonGreen>> buttons;
    Handle<QPanelT1> panel;
};

}  // namespace velmoran
