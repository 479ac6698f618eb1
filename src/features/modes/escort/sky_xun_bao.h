#pragma once

#include <cstdint>
#include <optional>

#include "ui/layer.h"

namespace velmoran {

class PurseLabel;
class QButtonGreen;
class QLabel;
class QPanel;
struct TotalPlayerInfo;

/// The seed of the carriers' heights: the seconds of the clock with their digits read backwards, so that the fast
/// digits lead.
uint64_t boardSeed(int64_t secondsSince1970);
/// Seeds the shared dice from the clock, the first time a run opens a board.
void seedBoardDice();

/// The escort board: carriers cross from left to right, each as far as its twenty minutes have gone. From here the
/// player sets out with a treasure, robs another's carrier, reads the rules, asks for another batch, and follows the
/// newest chat lines and the escort's news. Three one-second clocks run while it is up: the player's own run, every
/// carrier's time, and the robbery's cool-down.
class SkyXunBao : public QLayer {
public:
    static inline Handle<SkyXunBao> inst;

    SkyXunBao();

    /// Asks for a batch of carriers.
    void request();
    /// Builds the screen, on the first batch.
    void init();
    bool isFirst() const { return isFirst_; }
    void setFirst(bool first) { isFirst_ = first; }
    /// Drops the carriers, which the next batch draws anew.
    void dropCarriers();
    /// The carriers and the counters, from the board's record.
    void yunBaoRefurbish();
    /// The chat strip, built afresh once a frame at most, however many lines come within one.
    void refreshChatInfo();
    /// News lines: they are kept for every later board too.
    void setChatMsg(const std::vector<std::string>& lines);
    void refreshResources();

    Handle<QButtonGreen> yunBaoBtn;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    void buildChatInfo();
    void buildStrip();
    void buildButtons();
    /// Draws the carriers of the list in order, at most `kMostCarriers` of them besides the player's own.
    void initBaoWu();
    void yunBao(const TotalPlayerInfo& carrier, int position);
    void carrierArrived(bool own);
    void rob(int position);
    void startCarry();
    void showRules();
    void refreshYunBaoInfo();
    void stopClocks();
    void tickAll();
    void tickOwnRun();
    void tickCoolDown();

    bool isFirst_ = true;
    int daJieTime_ = -1;
    std::optional<int> myId_;
    Handle<QWidget> layer_;
    Handle<QPanel> bgImg_;
    Handle<QPanel> btImg_;
    Handle<QLabel> xunBaoNum_;
    Handle<QLabel> daJieNum_;
    Handle<QLabel> yunBaoTime_;
    Handle<QWidget> touchLayer_;
    Timer chatInfoDue_;
    Handle<QWidget> rightLayer_;
    Handle<PurseLabel> tianbi_;
    Handle<PurseLabel> tongbi_;
    Timer timeAni_;
    Timer allBaoTime_;
    Timer canDaJieTime_;
};

}  // namespace velmoran
