#pragma once

#include <array>

#include "ui/widget.h"

namespace velmoran {

class GemSeek;
class QActivityCell;
class QArmature;
class QButtonGreen;
class QIconLabel;
class QImage;
class QLabel;

/// The doubling panel of a find: the six multiplier tiers, the found gems and their multiplier, the odds and the
/// price of the next double, and the buttons to double or to take the gems.
class GemDoubling : public QWidget {
public:
    GemDoubling(GemSeek& window, Size size);

    /// The tiers and the found gem, which stay for the whole find.
    void refreshMultipleInitData();
    /// The target, the multiplier, the odds and the price; the panel is up from now.
    void refreshMultipleUI();
    /// Takes the panel down after the gems are taken.
    void resetMulUI();
    /// Plays the outcome of a double: 0 succeeded, -1 failed.
    void showMulFontAni(int result);
    void releaseArmatures();

    /// Gem taps are ignored and the panel's controls act only while it is up.
    bool isShowMulUI = false;
    /// Until the first double request of the find.
    bool isFirstOpenMulUI = true;
    bool showEnding = false;

private:
    struct Tier {
        Handle<QImage> picture;
        Handle<QLabel> number;
        Handle<QImage> glyph;
    };

    void clickMultiple();
    void clickGain();
    void playOutcome(Handle<QArmature>& armature);
    void setControls(bool on);

    GemSeek& window_;
    std::array<Tier, 6> tiers_;
    Handle<QActivityCell> gem_;
    Handle<QImage> cross_;
    Handle<QLabel> current_;
    Handle<QImage> target_;
    Handle<QLabel> targetNumber_;
    Handle<QLabel> basicRate_;
    Handle<QLabel> bonusRate_;
    Handle<QLabel> addRate_;
    Handle<QLabel> costCaption_;
    Handle<QIconLabel> cost_;
    Handle<QButtonGreen> doubleButton_;
    Handle<QButtonGreen> gainButton_;
    Handle<QArmature> succeeded_;
    Handle<QArmature> failed_;
};

}  // namespace velmoran
