#pragma once

#include "features/login/screen/account_panel.h"
#include "features/login/servers/server_info.h"
#include "shell/scene_manager.h"
#include "ui/layer.h"

namespace velmoran {

class QArmature;
class QButton;
class QImage;
class QLabel;
class ServerListWindow;
class UpdateUI;

/// The first screen a player can touch: the title, the tap to begin, the server, the enter and change-account buttons,
/// the two account panels and the server list. What its controls send is `LoginSequence`'s; this is what it shows.
class Login : public QLayer, public Preparing {
public:
    static inline Handle<Login> inst;

    Login();

    /// The scene waits behind the loading screen until the connection is up.
    bool isPrepared() override;

    /// The scale at which the title backdrop covers the window. Its figures stay whole from 16:9 to 4:3.
    static float backdropScale();

    /// The update screen that still covers this one, which goes once both have played their entry.
    Handle<UpdateUI> UPDATE;
    bool updateAnimationFinished() const { return backgroundDone_; }
    void playKnifeLight();
    /// The start mask takes touches from now on, while it is there.
    void enableStartMask();

    // The views.
    /// The start mask and the tap label go; the buttons slide in, and the login goes on when they arrive.
    void showBtns();
    void hideBtns();
    void showInput();
    /// Opens the account panels on the register side.
    void showRegisterInput();
    void showBtnsFromInput();
    void showList();
    void showBtnsFromList();
    /// The service and sound buttons, which the server list hides.
    void showCorner(bool shown);

    void showWelcome(std::string_view name);
    void setServerLabel(std::string_view name);
    enum class Badge { LastLogin, Recommended, None };
    void setBadge(Badge badge);
    /// The start mask: the tap to begin, or on the Tencent build the WeChat and QQ strip, which in account-switch mode
    /// only changes the handset's account.
    void initMaskLayer(bool accountSwitch = false);
    /// Takes the start mask away, if it is still there.
    void removeMask();
    bool hasMask() const { return static_cast<bool>(masklayer_); }
    bool buttonsShown() const;

    AccountPanel& loginPanel() { return *input_; }
    AccountPanel& registerPanel() { return *inputRegister_; }
    ServerListWindow& serverList() { return *serverlist_; }
    /// Whether the list stands on the screen, and whether the buttons do.
    bool listOnScreen() const;
    bool buttonsOnScreen() const;

private:
    void onEnter() override;

    void buildBackground();
    void buildButtons();
    void buildCorner();
    void onBackgroundDone();
    /// What the server list's choice of a cell shows.
    void onServerSelected(const ServerInfo& server);
    void afterButtonsArrive();
    void slideLayers(float by);
    void slideInput(float by);

    Handle<QArmature> bg_;
    Handle<QArmature> knifeLight_;
    Handle<QLayer> layerBtn_;
    Handle<QButton> lastBtn_;
    Handle<QImage> lastPic_;
    Handle<QLabel> lastServerName_;
    Handle<QImage> backpanel_;
    Handle<QButton> changeBtn_;
    Handle<QButton> enterBtn_;
    Handle<QLayer> layerInput_;
    Handle<AccountPanel> input_;
    Handle<AccountPanel> inputRegister_;
    Handle<QLayer> layerServer_;
    Handle<ServerListWindow> serverlist_;
    Handle<QButton> sound_;
    Handle<QButton> kefu_;
    Handle<QLayer> masklayer_;
    Handle<QLabel> tapToStart_;
    Handle<Node> welcome_;
    bool backgroundDone_ = false;
    bool moving_ = false;
};

}  // namespace velmoran
