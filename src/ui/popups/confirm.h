#pragma once

#include "ui/buttons.h"
#include "ui/popups/popup.h"

namespace velmoran {

/// The sheet of paper on which the game asks its questions.
class ConfirmFrame : public QWidget {
public:
    ConfirmFrame();
};

/// The fox spirit's question, in rich text, with one or two answers. Either closes it and then acts.
class Confirm : public Popup {
public:
    struct Choice {
        std::string_view title;
        Callback<> action;
    };

    Confirm(std::string_view text, Choice first, std::optional<Choice> second);

    Handle<QButtonGreen> ok_button;
    /// Empty when there is only one answer.
    Handle<QButtonGreen> cancel_button;

private:
    QButtonGreen& addButton(Node& frame, Choice choice, int side);
};

}  // namespace velmoran
