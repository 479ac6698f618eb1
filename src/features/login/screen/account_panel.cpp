/*
 * Builds one account panel and switches it between login and register by changing its texts and
 * its visible arrow. The constructor creates the widgets of both states, then renewBoxes() puts
 * the edit boxes into their frames and setState() applies the wording. The owner reads the fields
 * through account() and password(), and learns of clicks through onMain and onArrow. Whether the
 * password is masked is settled when its box is made, from the state held at that moment.
 */
#include "features/login/screen/account_panel.h"

#include "content/strings.h"
#include "native/login_settings.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/edit_box.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr Size kPanelSize{540, 320};
constexpr Size kFrameSize{270, 46};
constexpr float kFieldX = 230;
constexpr float kAccountRow = 222;
constexpr float kPasswordRow = 146;
// The hint hangs this far below its field: at 188 under the account row of 222, and at 112 under
// the password row of 146.
constexpr float kHintDrop = 34;
constexpr float kButtonRow = 58;
constexpr float kArrowInset = 78;
constexpr float kBoxFont = 22;
constexpr int kMaxLength = 20;

}  // namespace

AccountPanel::AccountPanel(State state) : QPanelDialog(kPanelSize), state_(state) {
    add<QImage>(Resource::RES_LOGIN_INPUT_BACKPANEL).z(-1).at(w() / 2, 184);
    title_ = add<QLabel>("", heading(26, COLOR_TITLE).outlined()).at(w() / 2, h() - 28);

    // Both rows come from this one builder, which fills the handles passed in. The label ends 10
    // units left of the frame's start, so captions of different lengths stay aligned to the
    // fields.
    const auto field = [&](float row, Handle<QLabel>& label, Handle<QPanel>& frame) {
        label = add<QLabel>("", plain(22, COLOR_YELLOWY)).at(kFieldX - 10, row, ANCHOR_RIGHTCENTER);
        frame = add<QPanelInput>(kFrameSize).at(kFieldX, row, ANCHOR_LEFTCENTER);
        add<QLabel>(strings::logo_login_limit, plain(15, COLOR_GRAY))
            .at(kFieldX + 6, row - kHintDrop, ANCHOR_LEFTCENTER);
    };
    field(kAccountRow, accountLabel_, accountFrame_);
    field(kPasswordRow, passwordLabel_, passwordFrame_);

    main_ = add<QButtonGreen>("").at(w() / 2, kButtonRow);
    // The callback is looked up at the click, not here, because the owner assigns onMain only
    // after the panel has been constructed. Both arrows do the same with onArrow.
    main_->onClicked = [this] { onMain(); };
    registerArrow_ = add<QButton>(Resource::RES_LOGIN_REGIST_ARROW, strings::logo_one_key_register,
                                  ButtonOptions{.title = heading(20, CLR_ITEM_WHITE)})
                         .at(w() - kArrowInset, kButtonRow);
    registerArrow_->setPushDownImage(Resource::RES_LOGIN_REGIST_ARROW_DOWN);
    registerArrow_->setClickedEffect(ClickEffect::ChangeImage);
    registerArrow_->onClicked = [this] { onArrow(); };
    loginArrow_ = add<QButton>(Resource::RES_LOGIN_REGIST_ARROW, strings::logo_login_acc,
                               ButtonOptions{.title = heading(20, CLR_ITEM_WHITE)})
                      .at(kArrowInset, kButtonRow);
    loginArrow_->setPushDownImage(Resource::RES_LOGIN_REGIST_ARROW_DOWN);
    loginArrow_->setClickedEffect(ClickEffect::ChangeImage);
    // Only the two face pictures are mirrored to point the other way. Flipping the whole button
    // would turn its title around as well.
    loginArrow_->pushup->setScaleX(-1);
    loginArrow_->pushdown->setScaleX(-1);
    loginArrow_->onClicked = [this] { onArrow(); };

    // Never shown: every account is remembered.
    remember_ = add<QCheckBox>(LoginSettings::remember.get()).hidden().at(kFieldX, kPasswordRow - 2 * kHintDrop);
    remember_->onStateChanged = [](bool on) { LoginSettings::remember.set(on); };

    // Masking reads state_, which the initializer list has already set, so the boxes can be made
    // before setState() runs.
    renewBoxes("", "");
    setState(state);
}

// Leaves the edit boxes alone: after a real change of state, renewBoxes() must follow for the
// password's masking to match.
void AccountPanel::setState(State state) {
    state_ = state;
    const bool login = state == stateLogin;
    title_->setString(login ? strings::logo_login_game : strings::logo_register_acc);
    accountLabel_->setString(login ? strings::logo_account : strings::logo_regist_account);
    passwordLabel_->setString(login ? strings::logo_password : strings::logo_regist_password);
    main_->setTitle(login ? strings::logo_quick_login : strings::logo_click_to_register);
    registerArrow_->setVisible(login);
    loginArrow_->setVisible(!login);
}

void AccountPanel::renewBoxes(std::string_view name, std::string_view password) {
    const auto box = [](QPanel& frame, Handle<QEditBox>& edit, std::string_view text) {
        // The old box goes before its text is set on the new one, so callers pass strings of their
        // own, as account() and password() return.
        if (edit) edit->removeFromParent();
        edit = frame.add<QEditBox>(frame.contentWidth() - 12, frame.contentHeight(), kBoxFont, kMaxLength).centered();
        edit->setText(text);
    };
    box(*accountFrame_, accountBox_, name);
    box(*passwordFrame_, passwordBox_, password);
    passwordBox_->setPassword(state_ == stateLogin);
}

void AccountPanel::setFields(std::string_view name, std::string_view password) {
    accountBox_->setText(name);
    passwordBox_->setText(password);
}

std::string AccountPanel::account() const {
    return accountBox_->getText();
}

std::string AccountPanel::password() const {
    return passwordBox_->getText();
}

bool AccountPanel::remember() const {
    return remember_->getState();
}

}  // namespace velmoran
