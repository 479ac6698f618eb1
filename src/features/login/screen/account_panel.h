#pragma once

#include "ui/panel.h"

namespace velmoran {

class QButton;
class QButtonGreen;
class QCheckBox;
class QEditBox;
class QLabel;

/// One of the two account panels of the login screen: a name and a password, the main button, and an arrow to the
/// other panel.
class AccountPanel : public QPanelDialog {
public:
    enum State : int8_t { stateLogin = 0, stateRegist = 1 };

    explicit AccountPanel(State state);

    void setState(State state);
    State state() const { return state_; }

    /// Puts new boxes in the frames. The password is hidden on the login panel and readable on the register panel.
    void renewBoxes(std::string_view name, std::string_view password);
    void setFields(std::string_view name, std::string_view password);
    std::string account() const;
    std::string password() const;
    bool remember() const;

    Callback<> onMain;
    Callback<> onArrow;

private:
    Handle<QLabel> title_;
    Handle<QLabel> accountLabel_;
    Handle<QLabel> passwordLabel_;
    Handle<QPanel> accountFrame_;
    Handle<QPanel> passwordFrame_;
    Handle<QEditBox> accountBox_;
    Handle<QEditBox> passwordBox_;
    Handle<QButtonGreen> main_;
    Handle<QButton> registerArrow_;
    Handle<QButton> loginArrow_;
    Handle<QCheckBox> remember_;
    State state_;
};

}  // namespace velmoran
