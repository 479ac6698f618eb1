/*
 * Answers a payment that the player cannot make with one of two popups. The one for copper reuses
 * the common confirm box, with `openMoneyTree` as the fallback for its callback. The one for
 * premium currency builds its own frame with a host figure, a headline and a close button.
 */
#include "shell/widgets/shortage.h"

#include "model/badges.h"
#include "model/game_function.h"
#include "shell/routes.h"
#include "ui/audio_manager.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr float kFrameSink = 40;
constexpr float kHostOffset = -40;
constexpr float kWarriorScale = 1.1f;

void openMoneyTree() {
    if (!gameFunction().isFunctionOpened(FUNCTION_YAOQIANSHU)) {
        return Dialog::openErrorMessage(strings::sys_moneyTreeClosed);
    }
    // An empty result from `create` opens nothing.
    if (auto tree = Routes::current().create(route::MoneyTree{}))
        findGuideParent().add(std::move(tree)).z(ZORDER_DIALOG);
}

class TianbiShortage : public Popup {
public:
    TianbiShortage() {
        auto& frame = add<ConfirmFrame>().at(middle() - Point{0, kFrameSink});
        addHost(frame);

        QLabel& headline = frame.add<QLabel>(strings::sys_tianbiShort, heading(37, COLOR_GRAY)).centered();
        // Raised from the frame's centre by one and a half times its own height, so a headline 40
        // high moves up by 60.
        headline.moveBy({0, 1.5f * headline.h()});

        // Removes the whole popup, not just the frame that holds the button.
        frame.add<QButtonClose>().at(frame.bounds().at(ANCHOR_TOPRIGHT)).onClicked = [this] { removeFromParent(); };
    }

private:
    static void addHost(Node& frame) {
        const bool warrior = badges().firstShown();
        QImage& host = frame.add<QImage>(warrior ? Resource::RES_LVBU : Resource::RES_CHANGE)
                           .at(kHostOffset, 0, ANCHOR_BOTTOMCENTER);
        // The negative horizontal scale mirrors the picture while both factors enlarge it to 1.1.
        if (warrior) host.setScale(-kWarriorScale, kWarriorScale);
    }
};

}  // namespace

Confirm& Dialog::showTongbi(std::string_view text, Callback<> onOk, Node& parent) {
    if (!onOk) onOk = openMoneyTree;
    return openConfirm(text, std::move(onOk), {}, parent);
}

void Dialog::showTianbi(Node& parent) {
    AudioManager::playEffect(Resource::RES_SOUND_TIANBILACK);
    TianbiShortage& shortage = parent.add<TianbiShortage>().z(ZORDER_DIALOG).get();
    setTouchEnable(shortage, true);
    popDialog(shortage);
}

}  // namespace velmoran
