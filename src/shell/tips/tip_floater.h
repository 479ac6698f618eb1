#pragma once

#include <map>

#include "shell/tips/tip.h"
#include "ui/button.h"
#include "ui/popups/popup.h"

namespace velmoran {

/// A tip on screen: a panel of rows beside a point, with its buttons. Any tap closes it, and it answers once.
class TipFloater : public Popup {
public:
    /// `point` is on the screen, wherever the parent lies.
    TipFloater(const Tip& tip, Point point, Callback<TipAction> answer);

    /// Null when the tip does not offer that.
    QButton* button(TipAction action) const;

    Handle<QPanel> panel;

private:
    void buildPanel(const Tip& tip);
    QWidget& addItem(const TipRow& row);
    void addPicture(const std::string& picture);
    void placePanel(Point point, int buttonCount);
    void addButtons(const std::vector<TipAction>& actions, bool onTheRight);
    void close(TipAction action);

    Callback<TipAction> answer_;
    std::map<TipAction, Handle<QButton>> buttons_;
};

}  // namespace velmoran
