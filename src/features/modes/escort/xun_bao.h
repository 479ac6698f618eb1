#pragma once

#include <array>
#include <optional>

#include "features/modes/escort/xun_bao_card.h"
#include "ui/window.h"

namespace velmoran {

class QLabel;
class QButtonGreen;

/// The treasure for the next run: five cards of the qualities with their rewards, the one on offer lit. Premium
/// currency refreshes it, a VIP privilege refreshes it straight to 财, a guild member may guard 喜 and 财, and the
/// start button sets out. A free roll that the server offers plays as a roulette over the cards.
class XunBao : public QDialog {
public:
    static inline Handle<XunBao> inst;
    static constexpr int kCards = 5;

    XunBao();

    /// A refresh's answer: the new quality, and its words in green for a raise, in red otherwise.
    void RefreshQuality(int8_t result, TreasureQuality quality, const std::string& message);
    /// The picker's choice.
    void chooseGuard(const EscortCandidate& guard);

    Handle<QButtonGreen> yunbaoBtn;

protected:
    void onExit() override;

private:
    void buildGuardPanel(float x, float y);
    void buildRunPanel(float x, float y);
    void setButtonStates(TreasureQuality quality);
    void highlight(int index);
    void refreshCost();
    void dropGuard();
    void putBestEffect();
    void removeBestEffect();
    /// The lowest VIP level above the player's that lists the refresh to 财; 0 for none.
    int bestLevel() const;
    void refresh();
    void refreshToBest();
    void guard();
    void start();
    void startRoll();
    void rollTick();
    void setRolling(bool on);

    TreasureQuality quality_{};
    std::optional<EscortCandidate> escort_;
    std::array<Handle<XunBaoCard>, kCards> xunbaoUnits_;
    Handle<QButtonGreen> huSongBtn_;
    Handle<QLabel> huSongName_;
    Handle<QLabel> huSongPrize_;
    Handle<QButtonGreen> shuXinBtn_;
    Handle<QLabel> shuXinCost_;
    Handle<QWidget> guideArrow_;

    bool refreshing_ = false;
    bool movingLeft_ = false;
    int refreshTime_ = 1;
    int refreshIndex_ = 0;
    int step_ = 20;
    Timer roll_;
};

}  // namespace velmoran
