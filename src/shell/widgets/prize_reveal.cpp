#include "shell/widgets/prize_reveal.h"

#include <deque>

#include "content/amount.h"
#include "content/util.h"
#include "core/format.h"
#include "engine/actions.h"
#include "model/model.h"
#include "shell/widgets/prize_cell.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

constexpr Color kBackdrop{0, 0, 0, 200};
constexpr float kAxis = -5.5f;  // from the centre line
constexpr float kRibbonGap = 10;
constexpr float kIconRise = 30;
constexpr float kCaptionDrop = 65;
constexpr float kIconWidth = 64;
constexpr int kStandZ = 5;
constexpr int kCaptionZ = 10;
constexpr Seconds kTurnTime = 4;
constexpr Seconds kHoldTime = 3;

std::string captionOf(const Prize& prize) {
    if (prize.companion()) return {};
    if (prize.item() && prize.item()->type == ITEM_TYPE_RESOUSE) return returnResNum(prize.count()) + prize.name();
    return format("%sx%d", prize.name(), prize.count());
}

/// One prize on its stand. It removes itself.
class PrizeReveal : public QLayer {
public:
    explicit PrizeReveal(const Prize& prize) : QLayer(kBackdrop) {
        setEnableTouch(true, true);
        onClicked = [this] { removeFromParent(); };

        const QImage& stand = add<QImage>(Resource::RES_ACTIVE_AWARDDC).z(kStandZ).centered();
        QImage& ribbon = add<QImage>(Resource::RES_ACTIVE_AWARDBG).z(kStandZ).get();
        ribbon.setPos(middle().x + kAxis, stand.top() + ribbon.h() + kRibbonGap);

        QImage& frame =
            add<QImage>(Resource::RES_DIALOG_ICON).z(kStandZ).scale(3).at(middle() + Point{kAxis, kIconRise});
        QImage& icon = frame.add<QImage>(pictureOf(prize)).centered();
        if (icon.w() > kIconWidth) icon.setScale(kIconWidth / icon.w());
        frame.runAction(act::sequence({act::scaleTo(0.5, 0.2f), act::eased(ease::elasticOut, act::scaleTo(0.2, 1)),
                                       act::call([this, prize] { shine(prize); })}));
    }

private:
    void shine(const Prize& prize) {
        QImage& ray = add<QImage>(Resource::RES_ACTIVE_ROTATE).scale(1.5f).opacity(150).centered();
        ray.runAction(act::forever(act::rotateBy(kTurnTime, 360)));
        // A companion is shown by his head alone.
        if (const std::string caption = captionOf(prize); !caption.empty()) {
            add<QLabel>(caption, plain(30, Util::getQualityColor(prize.quality())).shadowed({2, -2}))
                .z(kCaptionZ)
                .at(middle() + Point{kAxis, -kCaptionDrop});
        }
        runCallFunc([this] { removeFromParent(); }, kHoldTime);
    }
};

/// Shows one prize at a time, and moves on however its reveal leaves the stage.
class RevealQueue : public QObject {
public:
    /// Each reveal holds the screen until a tap or its time: past these, a flood of prizes would hold it for hours.
    static constexpr size_t kMostWaiting = 20;

    void push(Prize prize, Callback<> onDone) {
        if (showItems_.size() >= kMostWaiting) return onDone();
        showItems_.push_back({std::move(prize), std::move(onDone)});
        if (showItems_.size() == 1) showFirst();
    }

private:
    struct Entry {
        Prize prize;
        Callback<> onDone;
    };

    void showFirst() {
        // Shown over the loading screen, it would go with the old scene before the player saw it.
        if (findHost(PopupHost::Loading)) {
            scheduleFuncOnce([this] { showFirst(); }, 0);
            return;
        }
        shown_ = pushUI(make<PrizeReveal>(showItems_.front().prize));
        // A step later, since its whole scene may be on the way out.
        shown_->whenExiting(whileAlive([this] { scheduleFunc(&RevealQueue::moveOn, 0); }));
    }

    void moveOn() {
        if (shown_) shown_->removeFromParent();
        unscheduleFunc(&RevealQueue::moveOn);
        const Callback<> onDone = showItems_.front().onDone;
        showItems_.pop_front();
        const bool more = !showItems_.empty();
        onDone();
        if (more) showFirst();
    }

    std::deque<Entry> showItems_;
    Handle<PrizeReveal> shown_;
};

}  // namespace

void Dialog::showNewGetItem(Prize prize, Callback<> onDone) {
    runState<RevealQueue>().push(std::move(prize), std::move(onDone));
}

}  // namespace velmoran
