#pragma once

#include "ui/window.h"

namespace velmoran {

/// A developer's window with one of each common widget, so that their looks and reactions can be compared.
class QWidgetTest : public QWindow {
public:
    QWidgetTest();

private:
    void buildPanels();
    void buildDialogButtons();
    void buildShelf();
    void buildBlink();

    /// Opens a dialog over the window that holds `content`.
    QDialog& openDialog(std::string_view title);
};

}  // namespace velmoran
