#pragma once

#include <array>

#include "features/modes/gem_hunt/gem_seek_data.h"
#include "ui/window.h"

namespace velmoran {

class GemDoubling;
class PurseLabel;
class QActivityCell;
class QButtonGreen;
class QLabel;

/// The gem hunt: a find reveals one of six gems, which the player picks when the VIP level allows it. The find's gems
/// may then be doubled tier by tier for premium currency on the doubling panel, and are finally taken. More uses are
/// bought with a token from the bag.
class GemSeek : public QWindow {
public:
    static inline Handle<GemSeek> inst;
    static constexpr int kGems = 6;

    GemSeek();

    /// Builds the window from the open reply; a pending find goes straight to its doubling panel.
    void init();
    bool getInitEndState() const { return initEnded_; }
    void setInitEndState(bool ended) { initEnded_ = ended; }

    /// A find has come: the chosen gem flies into the seek button, then the doubling panel opens.
    void seekResponse();
    /// The selection view: the gems, the seek button and the hints.
    void refreshMainUI();
    void refreshUseTimes();
    void refreshResData();

    GemDoubling& doubling() { return *doubling_; }
    bool isFirstMulUI() const;

    /// The tip of a gem of a kind and level, as the gem table tells it.
    void showStoneTip(GemKind kind, int32_t level, int32_t iconId);

protected:
    void onExit() override;

private:
    struct GemSlot {
        Handle<QActivityCell> cell;
        Handle<QLabel> name;
    };

    void buildHeader();
    void buildCounter();
    void initGem();
    void clickGem(int position);
    void showGem(int position);
    void resetSeekEnabel();
    void startSeek();
    void refreshSeekUI();
    void resetMainUIVisible(bool visible);
    void BuyUseTimes();
    Point gemPlace(int position) const;

    bool isFirst_ = true;
    bool initEnded_ = false;
    bool isClickGemIcon_ = false;
    int clickGemIconIndex_ = 0;
    bool clickGemIconLock_ = false;

    std::array<GemSlot, kGems> gems_;
    std::array<Handle<QLabel>, 3> hints_;
    Handle<QButtonGreen> seekButton_;
    Handle<QLabel> useTimes_;
    Handle<QWidget> selection_;
    Handle<GemDoubling> doubling_;
    std::array<Handle<PurseLabel>, 2> purses_;
};

}  // namespace velmoran
