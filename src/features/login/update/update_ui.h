#pragma once

#include "ui/layer.h"

namespace velmoran {

class QArmature;
class QImage;
class QLabel;
class QProgressBar;

/// The screen of the start-up's hot update: over the login's backdrop the title drops in, the site is asked for newer
/// files, the player is offered them, and a bar follows the download. When the updater has finished, the caches are
/// dropped, a login screen is put beneath, and the connection starts; the screen goes once its title has landed and
/// the login's backdrop has played through.
class UpdateUI : public QLayer {
public:
    static inline Handle<UpdateUI> inst;

    UpdateUI();

    /// Asks the site, with a retry dialog for as long as the check cannot start.
    void downloadVersion();
    /// Hands over to the login screen beneath, once both animations have ended.
    void dismiss();

    /// Both animations that the hand-over waits for.
    bool logoAnimationFinished() const { return logoAnimationFinished_; }

private:
    void onEnter() override;
    void buildLogo();
    void updateBar();
    void onFinished();
    void offer();
    /// A check or download that failed: the retry asks again, and offers again what it finds; the other button goes on
    /// with the files in use.
    void offerRetry();

    Handle<QArmature> bg_;
    Handle<QImage> logo_;
    Point logoPos_;
    Handle<QProgressBar> bar_;
    Handle<QLabel> status_;
    Timer updateBar_;
    bool hadReload_ = false;
    bool updateDialogShown_ = false;
    bool logoAnimationFinished_ = false;
    bool retryShown_ = false;
};

}  // namespace velmoran
