#pragma once

#include <array>
#include <optional>

#include "protocol/money_tree.h"
#include "ui/window.h"

namespace velmoran {

class QImage;
class QLabel;

/// The money tree: premium currency shaken into copper a few times a day, once or, with five shakes or more left,
/// several in one go. Coins rain while the server answers; the copper and a word on the luck show when the rain ends
/// or the player collects, and after 2.5 s the tree may be shaken again.
class MoneyTree : public QDialog {
public:
    static inline Handle<MoneyTree> inst;

    MoneyTree();

    /// Re-reads the counters, and brings the texts, the count and the button up to date.
    void refurbishWord();
    void processRock(const USER_RockResponse& reply);
    /// The server's price of a batch: asks the player whether to shake.
    void processRockMore(const USER_RockNotifyMsg& reply);

    /// The count chosen for a batch.
    int temp() const { return batchCount_; }

    Handle<QButton> rockOneBtn;
    Handle<QButton> addBtn;
    Handle<QButton> subBtn;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    enum class Mode { Single, Batch, Collect };

    void buildTree();
    void buildPicker();
    void buildTexts();
    void addStars();
    void setMode(Mode mode);
    void stepCount(int by);
    void press();
    void shake(int32_t count);
    /// What a shake locks.
    std::array<QButton*, 4> controls() const;
    void setBtnState();
    void unlock();
    void wobblePhone();
    void dropCoin();
    void stopEffects();
    void stopRain();
    void rockResult();
    void clearResult();
    /// The next VIP level that shakes more often, and how often; both 0 when there is none.
    std::pair<int, int32_t> nextVip() const;

    int32_t spareTime_ = 0;
    int batchCount_ = 5;
    Mode mode_ = Mode::Single;
    /// The face that the press under way began on.
    std::optional<Mode> pressedMode_;
    bool locked_ = false;
    std::optional<int32_t> money_;
    std::string gotMessage_;

    Handle<QLabel> rockTime_;
    Handle<QImage> inputBg_;
    Handle<QLabel> tipText_;
    Handle<QLabel> spareText_;
    Handle<QLabel> useText_;
    Handle<QLabel> vipText_;
    Handle<QImage> imageView_;
    Handle<QWidget> bgNode_;
    Handle<QImage> phoneImg_;
    Handle<QWidget> showLayer_;
    Timer moneyFall_;
    Timer clearScreen_;
};

}  // namespace velmoran
