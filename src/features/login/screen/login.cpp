/*
 * Lays out the login screen in stacked layers and moves between its views, while LoginSequence
 * decides what a press leads to. When the backdrop's entry has played, the tap to begin appears;
 * showBtns() later slides the buttons in, and afterButtonsArrive() unlocks them and continues the
 * login. The account panels lie side by side in one layer that slides between them. The button
 * layer and the server list start one screen width apart and must move together, which
 * slideLayers() ensures. Handles to the mask and the update screen are tested before use, as
 * either may be gone.
 */
#include "features/login/screen/login.h"

#include "content/strings.h"
#include "engine/actions.h"
#include "engine/ease.h"
#include "engine/window.h"
#include "features/login/screen/welcome_banner.h"
#include "features/login/sequence/login_sequence.h"
#include "features/login/servers/server_list_window.h"
#include "features/login/service/kefu_ui.h"
#include "features/login/update/update_ui.h"
#include "native/base_layer.h"
#include "native/handset.h"
#include "native/login_settings.h"
#include "native/meta_info.h"
#include "shell/sdk_bridge.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/image.h"

namespace velmoran {
namespace {

/// The title backdrop's design size, which it scales from to cover the window.
constexpr Size kTitleSize{854, 480};
/// The logo's middle from the backdrop's, y up, in the backdrop's units: where the sword light's art has its blade.
constexpr Point kLogoPlace{0, 128};
/// The backdrop's scale on the design's height, over which the account panels stand as the design has them.
constexpr float kDesignBackdropScale = STD_DESIGN_SIZE.height / kTitleSize.height;
// Shared by the account panels' slide and the move between buttons and server list. Both layers of
// the latter need the same duration to stay one screen apart.
constexpr Seconds SWITCH_TIME = 0.4;
constexpr float kSlideRate = 0.4f;
constexpr Seconds kButtonsSlide = 1;
constexpr Seconds kTapLabelFade = 2;
constexpr Seconds kLightRun = 0.2;
constexpr Seconds kLightPause = 3;
constexpr int kLightFrames = 7;

/// Above a button's face and title.
constexpr int kOnFace = 30;
constexpr float kServerRow = 246;
constexpr float kNameMargin = 12;
constexpr float kEnterRow = 162;
constexpr float kChangeRow = 82;
constexpr float kBackpanelRow = 164;
constexpr float kTapRow = 150;
constexpr float kPanelRow = 236;
// Over the screen's own layers, which lie at 1 to 8, and under the service window, which opens at
// 100.
constexpr int kMaskZ = 50;
constexpr float kStripHeight = 130;
constexpr float kStripRow = 60;
constexpr float kStripPitch = 160;
constexpr float kCornerInset = 52;
// Puts the service button at row 176 over the sound button at 84. With buttons 88 high, that
// leaves 4 units between their touch areas.
constexpr float kCornerPitch = 92;
constexpr float kCornerRow = 84;
constexpr Size kCornerButton{76, 88};
constexpr float kCaptionRow = 12;

/// How much more the backdrop is scaled than at the design's shape, where the account panels and buttons stand over its
/// figures as the design has them; a window that the backdrop fills by more than its height moves them along.
float backdropFit() {
    // Never below 1, so a backdrop scaled less than in the design does not shrink the panels or
    // pull the rows together.
    return std::max(Login::backdropScale() / kDesignBackdropScale, 1.0f);
}

/// A row of the design, y up, moved from the screen's middle by the backdrop's fit, so that a button keeps clear of the
/// heroes behind it at every window shape.
float rowOf(float designRow) {
    // With a fit of 1.2, a row 100 units above the design's middle stands 120 above the screen's
    // middle, and one 100 below stands 120 below.
    return sh() / 2 + (designRow - STD_DESIGN_SIZE.height / 2) * backdropFit();
}

// A relative move: its end depends on where the layer is when it starts, so overlapping slides
// would leave the layer off its place. slideLayers() guards against that.
Action slide(Seconds time, float by) {
    return act::eased(ease::out(kSlideRate), act::moveBy(time, {by, 0}));
}

}  // namespace

Login::Login() {
    publishAs(inst);
    buildBackground();
    // The logo lies in the backdrop's frame and at its scale, so that the sword light, drawn in that frame, runs along
    // its blade at every window shape.
    const float scale = backdropScale();
    add<QImage>(Resource::RES_LOGIN_LOGO).z(2).scale(scale).at(screenCenter() + kLogoPlace * scale);
    buildButtons();
    add<QLabel>(strings::logo_version(metaInfo().VERSION), plain(16, CLR_ITEM_WHITE).outlined())
        .z(3)
        .at(sw() - 12, 10, ANCHOR_BOTTOMRIGHT);

    layerInput_ = add<QLayer>().z(5).hidden();
    // The account panels keep their place and size over the backdrop's figures, as at the design's shape: a window
    // that the backdrop fills by more than its height there scales the panels along, where they would otherwise stop
    // halfway across a hero's face.
    const float fit = backdropFit();
    const float panelRow = rowOf(kPanelRow);
    input_ = layerInput_->add<AccountPanel>(AccountPanel::stateLogin).scale(fit).at(sw() / 2, panelRow);
    // The register panel stands one screen to the right within the same layer. At layer x 0 the
    // login panel is centred, and at -sw() the register panel is.
    inputRegister_ = layerInput_->add<AccountPanel>(AccountPanel::stateRegist).scale(fit).at(sw() * 1.5f, panelRow);
    input_->onMain = [this] { loginSequence().loginFromPanel(*this); };
    // The arrow to the register side also asks for an automatic registration, while the arrow back
    // only slides.
    input_->onArrow = [this] {
        slideInput(-sw());
        loginSequence().sendAutoRegister(*this);
    };
    inputRegister_->onMain = [this] { loginSequence().registerFromPanel(*this); };
    inputRegister_->onArrow = [this] { slideInput(sw()); };

    // Starts just beyond the right edge. showList() brings it to 0 while the button layer goes to
    // -sw().
    layerServer_ = add<QLayer>().z(6).at(sw(), 0);
    serverlist_ = layerServer_->add<ServerListWindow>().get();
    serverlist_->onBack = [this] {
        showBtnsFromList();
        showCorner(true);
    };
    serverlist_->onSelected = [this](const ServerInfo& server) { onServerSelected(server); };
    serverlist_->onFocused = [this](ServerInfo::Type stands) {
        setBadge(stands == ServerInfo::TYPE_RECENT      ? Badge::LastLogin
                 : stands == ServerInfo::TYPE_RECOMMEND ? Badge::Recommended
                                                        : Badge::None);
    };

    // Comes before initMaskLayer(), which on the Tencent build may hand a pending login to the
    // sequence at once. Each screen starts the sequence afresh, so that must happen before any
    // login reaches it.
    loginSequence().beginScreen();
    buildCorner();
    initMaskLayer();
}

bool Login::isPrepared() {
    return baseLayer().socket().isConnected();
}

void Login::onEnter() {
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_FACE);
}

float Login::backdropScale() {
    return QBackground::getBackgroundScale(kTitleSize);
}

void Login::buildBackground() {
    bg_ = add<QArmature>(Resource::RES_LOGIN_BG_ARM).scale(backdropScale()).at(screenCenter());
    bg_->onMovementEvent = [this](MovementEvent event) {
        // Every event except the start counts as the end of the entry, so this can fire more than
        // once; onBackgroundDone() ignores the repeats.
        if (event != MovementEvent::Start) onBackgroundDone();
    };
    bg_->play();
    // Over the backdrop and under the logo, behind whose blade it runs.
    knifeLight_ = add<QArmature>(Resource::RES_LOGIN_BG_DAOGUANG).z(1).hidden();
}

void Login::onBackgroundDone() {
    // Without this latch, a repeated movement event would add another endless fade to the label
    // and restart the sword light.
    if (std::exchange(backgroundDone_, true)) return;
    // The Tencent strip is built without this label, so there may be none to show.
    if (tapToStart_) {
        tapToStart_->setVisible(true);
        tapToStart_->runAction(act::forever(act::sequence({act::fadeOut(kTapLabelFade), act::fadeIn(kTapLabelFade)})));
    }
    // The light takes the backdrop's own place and scale, which keeps the two drawings aligned.
    knifeLight_->setPos(screenCenter());
    knifeLight_->setScale(bg_->scaleX());
    playKnifeLight();
    // With the update screen still up, this path dismisses it and does not enable the mask; that
    // then needs its own call to enableStartMask(). The Tencent mask needs none here, since it
    // takes touches from its creation.
    if (UPDATE) return UPDATE->dismiss();
    if (!SDKBridge::isQQ()) enableStartMask();
}

void Login::playKnifeLight() {
    knifeLight_->setVisible(true);
    knifeLight_->play();
}

void Login::enableStartMask() {
    if (masklayer_) masklayer_->setEnableTouch(true, true);
}

void Login::buildButtons() {
    layerBtn_ = add<QLayer>().z(4);
    const float middle = sw() / 2;
    backpanel_ = layerBtn_->add<QImage>(Resource::RES_LOGIN_BTN_BACKPANEL).opacity(0).at(middle, rowOf(kBackpanelRow));

    // Hidden until afterButtonsArrive(). buttonsShown() relies on this to tell buttons that have
    // arrived from those still sliding in.
    lastBtn_ = layerBtn_->add<QButton>(Resource::RES_LOGIN_SELECT_SERVER).z(1).hidden().at(middle, rowOf(kServerRow));
    lastBtn_->setClickedEffect(ClickEffect::None);
    const float nameCentre = lastBtn_->w() / 2 - 30;
    auto& change = lastBtn_->add<QLabel>(strings::logo_click_change, plain(18, COLOR_GREEN).outlined())
                       .z(kOnFace)
                       .at(lastBtn_->w() - 52, lastBtn_->h() / 2, ANCHOR_RIGHTCENTER);
    lastServerName_ = lastBtn_->add<QLabel>(LoginSettings::serverName.get(), heading(24, COLOR_YELLOWY).outlined())
                          .z(kOnFace)
                          .at(nameCentre, lastBtn_->h() / 2);
    // The name stands between the button's left edge and the words that offer the change.
    const float changeLeft = change.x() - change.w();
    // The name is centred, so its width is twice the smaller room on either side. For a button 400
    // wide and a change label of 90, the centre is 170 and the label starts at 258. The rooms are
    // 158 and 76, so the limit is 152 and the name ends at 246, 12 short of the label. The change
    // label must therefore exist before this is worked out.
    lastServerName_->setMaxWidth(2 * std::min(nameCentre - kNameMargin, changeLeft - kNameMargin - nameCentre));
    lastPic_ = lastBtn_->add<QImage>(Resource::RES_LOGIN_LAST_LOGIN)
                   .z(kOnFace)
                   .hidden()
                   .at(8, lastBtn_->h() + 6, ANCHOR_TOPLEFT);
    lastBtn_->onClicked = [this] { loginSequence().chooseServer(*this); };

    // Waits one screen to the right, while the change button waits one to the left. Both refuse
    // touches until the slide has ended, so a press cannot enter the game halfway through it.
    enterBtn_ = layerBtn_
                    ->add<QButton>(Resource::RES_LOGIN_BTN, strings::logo_enter_game,
                                   ButtonOptions{.title = heading(30, CLR_ITEM_WHITE)})
                    .z(2)
                    .at(middle + sw(), rowOf(kEnterRow));
    enterBtn_->setEnableTouch(false);
    enterBtn_->onClicked = [this] { loginSequence().enterGame(*this); };
    auto& light = enterBtn_->add<QImage>(Resource::RES_LOGIN_ENTER_LIGHT_PRE(0)).z(kOnFace).hidden().centered();
    std::vector<std::string> frames;
    frames.reserve(kLightFrames);
    for (int frame = 0; frame < kLightFrames; ++frame) frames.push_back(Resource::RES_LOGIN_ENTER_LIGHT_PRE(frame));
    // The light hides before the pause; otherwise its last frame would stay on the button for
    // those three seconds.
    light.runAction(act::forever(
        act::sequence({act::show(), act::frames(kLightRun, frames), act::hide(), act::delay(kLightPause)})));

    changeBtn_ = layerBtn_->add<QButton>(Resource::RES_LOGIN_CHANGE, strings::logo_change_acc)
                     .z(2)
                     .at(middle - sw(), rowOf(kChangeRow));
    changeBtn_->setEnableTouch(false);
    // With a channel account the bridge decides whether changing is offered and carries it out.
    // Otherwise the button opens this screen's own account panels.
    if (SDKBridge::isChannelAccount()) {
        const bool offered = sdkBridge().isHasChangeAcc();
        changeBtn_->setVisible(offered);
        if (!offered) changeBtn_->setY(changeBtn_->h());
        changeBtn_->onClicked = [] { sdkBridge().changeAcc(); };
    } else {
        changeBtn_->onClicked = [this] { showInput(); };
    }
}

void Login::buildCorner() {
    // The caption lies under the medallion, within the touch area.
    const ButtonOptions corner{.title = heading(18, CLR_ITEM_WHITE), .size = kCornerButton};
    sound_ = add<QButton>(LoginSettings::sound.get() ? Resource::RES_LOGIN_SOUND_OPEN : Resource::RES_LOGIN_SOUND_CLOSE,
                          "声音", corner)
                 .z(7)
                 .hidden()
                 .at(sw() - kCornerInset, kCornerRow);
    sound_->title->setPos(sound_->w() / 2, kCaptionRow);
    sound_->onClicked = [this] {
        // The press goes by the audio manager's present state, not by the saved setting. The
        // result is saved so that the next screen opens with the matching picture.
        const bool on = !AudioManager::isOpen();
        sound_->setPushUpImage(on ? Resource::RES_LOGIN_SOUND_OPEN : Resource::RES_LOGIN_SOUND_CLOSE);
        on ? AudioManager::open() : AudioManager::close();
        LoginSettings::sound.set(on);
    };
    kefu_ = add<QButton>(Resource::RES_LOGIN_KEFU, "客服", corner)
                .z(7)
                .hidden()
                .at(sw() - kCornerInset, kCornerRow + kCornerPitch);
    kefu_->title->setPos(kefu_->w() / 2, kCaptionRow);
    kefu_->onClicked = [this] { add<KeFuUI>().z(100); };
}

void Login::initMaskLayer(bool accountSwitch) {
    // Clears an earlier mask first, so this can be called again, as for an account switch, without
    // stacking two.
    removeMask();
    masklayer_ = add<QLayer>().z(kMaskZ);
    if (SDKBridge::isQQ()) {
        masklayer_->setEnableTouch(true, true);
        auto& strip = masklayer_->add<QLayer>(Color{0, 0, 0, 128}, Size{sw(), kStripHeight}).at(0, kStripRow);
        // The sides -1 and 1 put WeChat 160 units left of the middle and QQ 160 right.
        for (const auto& [platform, picture, side] :
             {std::tuple{TencentPlatform::WeChat, std::string_view(Resource::RES_PLAY_WITH_WX), -1.0f},
              std::tuple{TencentPlatform::QQ, std::string_view(Resource::RES_PLAY_WITH_QQ), 1.0f}}) {
            auto& button = strip.add<QButton>(picture).at(sw() / 2 + side * kStripPitch, kStripHeight / 2);
            // Captures the platform and the mode by value, since the press comes long after the
            // loop's variables are gone.
            button.onClicked = [platform, accountSwitch] {
                sdkBridge().tencentPlatform = platform;
                if (accountSwitch) return handset().switchTencentAccount(platform);
                loginSequence().startChannelLogin();
            };
        }
        // Returns before the pending result is fetched, so a switch of account does not take up an
        // earlier login.
        if (accountSwitch) return hideBtns();
        // A login that the handset finished while the client could not take it. Only a successful one is taken: a
        // failed result carries no account that the account centre could accept.
        if (const std::string pending = handset().fetchPendingLoginResult(); !pending.empty()) {
            loginSequence().acceptPendingLogin(pending);
        }
        return;
    }
    // Hidden until the backdrop's entry is over. onBackgroundDone() shows it and, unless an update
    // screen is up, opens the mask to touches at the same moment.
    tapToStart_ = masklayer_->add<QLabel>(strings::logo_point_begin, heading(30, COLOR_TITLE).outlined())
                      .hidden()
                      .at(sw() / 2, rowOf(kTapRow));
    masklayer_->onClicked = [this] {
        // Without a channel account the mask goes at once, so a second tap cannot start the game
        // again. With one it stays up after the tap, until showBtns() or another removal.
        if (!SDKBridge::isChannelAccount()) removeMask();
        loginSequence().startGame(*this);
    };
}

void Login::removeMask() {
    if (masklayer_) masklayer_->removeFromParent();
}

// False during the slide-in and after hideBtns(). It does not look at the layer's position, so it
// can be true while the server list covers the screen; buttonsOnScreen() answers that.
bool Login::buttonsShown() const {
    return lastBtn_->isVisible() && layerBtn_->isVisible();
}

void Login::showBtns() {
    removeMask();
    layerBtn_->setVisible(true);
    const float middle = sw() / 2;
    // Keeps the button's current y, because buildButtons() may have given it a different row.
    changeBtn_->runAction(act::moveTo(kButtonsSlide, {middle, changeBtn_->y()}));
    // The arrival hangs on the enter button's move alone. On a repeated call the buttons have no
    // way to go, yet afterButtonsArrive() still runs a second later, login checks included.
    enterBtn_->runAction(act::sequence(
        {act::moveTo(kButtonsSlide, {middle, rowOf(kEnterRow)}), act::call([this] { afterButtonsArrive(); })}));
}

void Login::afterButtonsArrive() {
    lastBtn_->setVisible(true);
    backpanel_->runAction(act::fadeIn(1));
    enterBtn_->setEnableTouch(true);
    lastBtn_->setEnableTouch(true);
    if (changeBtn_->isVisible()) changeBtn_->setEnableTouch(true);
    showCorner(true);

    // A channel account logs in here only if the bridge has no login yet. On other builds an empty
    // saved user name means a new player, who gets the register panel and an automatic
    // registration; with a saved name nothing more is sent from here.
    if (SDKBridge::isChannelAccount()) {
        if (!sdkBridge().getLoginState()) sdkBridge().loginGameServer();
    } else if (LoginSettings::userName.get().empty()) {
        showRegisterInput();
        loginSequence().sendAutoRegister(*this);
    }
}

void Login::hideBtns() {
    layerBtn_->setVisible(false);
}

void Login::showInput() {
    layerInput_->setVisible(true);
    layerBtn_->setVisible(false);
    // What was typed wins, and each field falls back to its saved value separately. The texts are
    // copied out first because renewBoxes() removes the boxes they come from.
    const std::string name = input_->account().empty() ? LoginSettings::userName.get() : input_->account();
    const std::string password = input_->password().empty() ? LoginSettings::password.get() : input_->password();
    input_->renewBoxes(name, password);
    inputRegister_->renewBoxes(inputRegister_->account(), inputRegister_->password());
}

void Login::showRegisterInput() {
    layerInput_->stopAllActions();
    // Jumps to the register side without a slide. Running actions are stopped first, or an
    // unfinished slide would carry the layer away again.
    layerInput_->setX(-sw());
    showInput();
}

void Login::slideInput(float by) {
    layerInput_->stopAllActions();
    // Only the sign of the argument counts; the target is absolute. A slide reversed at -0.6 of
    // the width therefore returns to exactly 0, where a relative move would overshoot to 0.4.
    const float to = by < 0 ? -sw() : 0;
    layerInput_->runAction(act::eased(ease::out(kSlideRate), act::moveTo(SWITCH_TIME, {to, 0})));
}

void Login::showBtnsFromInput() {
    layerInput_->stopAllActions();
    // Back to the login side, so that the next showInput() opens there even if the register panel
    // was the last one used.
    layerInput_->setX(0);
    layerInput_->setVisible(false);
    layerBtn_->setVisible(true);
}

void Login::slideLayers(float by) {
    // A call during a slide is dropped, not queued. The moves are relative, so a second one begun
    // midway would add to the first. The callers' work on the list still happens when the slide is
    // dropped.
    if (moving_) return;
    moving_ = true;
    layerBtn_->runAction(slide(SWITCH_TIME, by));
    layerServer_->runAction(act::sequence({slide(SWITCH_TIME, by), act::call([this] { moving_ = false; })}));
}

void Login::showList() {
    serverlist_->releaseFocusHolds();
    slideLayers(-sw());
}

void Login::showBtnsFromList() {
    serverlist_->armFirstShow();
    slideLayers(sw());
}

void Login::onServerSelected(const ServerInfo& server) {
    // A server under maintenance changes neither the label nor the saved name. Its message appears
    // only if the list has fully arrived, so a selection made while the list is away stays quiet.
    if (server.isMaintain) {
        if (listOnScreen()) LoginSequence::showMaintain(server.maintainMsg);
        return;
    }
    // A choice made while the buttons already stand on the screen needs no slide and only renews
    // the name.
    if (!buttonsOnScreen()) {
        showBtnsFromList();
        showCorner(true);
    }
    LoginSettings::serverName.set(server.name);
    setServerLabel(server.name);
}

bool Login::listOnScreen() const {
    // True only once the list has fully arrived. Halfway through a slide on a screen 1000 wide,
    // the list is at 500 and the buttons at -500, so this and buttonsOnScreen() are both false.
    return layerServer_->x() <= 0;
}

bool Login::buttonsOnScreen() const {
    return layerBtn_->x() >= 0;
}

void Login::showCorner(bool shown) {
    sound_->setVisible(shown);
    kefu_->setVisible(shown);
}

void Login::showWelcome(std::string_view name) {
    // Takes down an earlier banner, which hides itself after its run but is not removed by it.
    if (welcome_) welcome_->removeFromParent();
    welcome_ = add<WelcomeBanner>(name).z(8).at(0, 0);
}

void Login::setServerLabel(std::string_view name) {
    lastServerName_->setString(name);
}

void Login::setBadge(Badge badge) {
    lastPic_->setVisible(badge != Badge::None);
    if (badge != Badge::None) {
        lastPic_->setPicture(badge == Badge::LastLogin ? Resource::RES_LOGIN_LAST_LOGIN : Resource::RES_LOGIN_COMMAND);
    }
}

}  // namespace velmoran
