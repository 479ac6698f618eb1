/*
 * Follows a sweep from its request to its finish. awaitFirstResult raises the waiting dialog and a
 * shared flag; each result then goes through listOver, which adds it to the sums and appends its
 * drop to the list, while a missing or final one leads to finish. The single button has two roles,
 * told apart by stopping_: the first press or the finish sets it, and from then on a press closes
 * the window.
 */
#include "features/story/stage_window/stage_tao_fa.h"

#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "model/activity_marks.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "ui/activity_mark.h"
#include "ui/audio_manager.h"
#include "ui/bag/bag_cell.h"
#include "ui/dialog.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kSize{QDialog::STD_SIZE.width + 40, QDialog::STD_SIZE.height};
constexpr int kCellsAcross = 5;
constexpr float kSumGap = 8;
constexpr auto kStop = "停  止";
constexpr auto kBack = "返  回";

std::string sum(int64_t amount) {
    return "：" + std::to_string(amount);
}

}  // namespace

// The layers go by z: the cell, the icon at 1, the gold frame at 2 and the count at 3, so the
// frame cannot cover the number. The frame starts hidden.
SweepDrop::SweepDrop(const ItemRecord& dropped)
    : QListItem(Size{QBagCell::STD_WIDTH, QBagCell::STD_HEIGHT}), item(dropped) {
    add<QImage>(Resource::RES_BAG_UNLOCK).centered();
    add<QImage>(getItemResName(item.iconId)).z(1).centered();
    sel = add<QImage>(Resource::RES_SELECTED_GOLD).z(2).hidden().centered();
    add<QLabel>(std::to_string(item.count), plain(20).outlined(CLR_EDGE, 1)).z(3).at(w() - 5, 2, ANCHOR_BOTTOMRIGHT);
}

StageTaoFa::StageTaoFa(int /*fights*/) : QWindow("讨伐", kSize), holdTutorial_(shell().holds.take(Hold::Tutorial)) {
    publishAs(inst);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    diban_ = add<QPanel>(Resource::RES_TEXT_BG, contentWidth(), contentHeight() * 0.8f)
                 .at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    QWidget& panel = *diban_;
    battleNum_ = panel.add<QLabel>(" ", heading(40, COLOR_YELLOW).shadowed()).at(panel.w() / 2, panel.h() - 34);
    // Above the finish's glow.
    auto& reward = panel.add<QLineTitle>("累计获得奖励：", panel.w() - 20).z(1).at(panel.w() / 2, panel.h() * 0.58f);
    reward.titlelabel->setTextColor(COLOR_YELLOW);
    reward.titlelabel->setBlackShadow();
    const float row = panel.h() * 0.43f;
    auto& exp = panel.add<QImage>(Resource::RES_BATTLE_RESULT_WIN_EXP).at(panel.w() / 6, row);
    expValue_ = panel.add<QLabel>(sum(0), plain(22)).at(exp.right() + 4, row, ANCHOR_LEFTCENTER);
    actMarkExp_ = exp.add<QActivityMark>().at(exp.w(), exp.h());
    copper_ = panel.add<QImage>(Resource::RES_FUBEN2_TONGMONEY).at(panel.w() / 2, row);
    QImage& copper = *copper_;
    moneyValue_ = panel.add<QLabel>(sum(0), plain(22)).at(copper.right() + 4, row, ANCHOR_LEFTCENTER);
    actMarkExp1_ = copper.add<QActivityMark>().at(copper.w(), copper.h());

    auto& drops =
        panel.add<QPanelSeparateLine>(panel.w(), panel.h() / 4 + 30).at(panel.w() / 2, 0, ANCHOR_BOTTOMCENTER);
    // Five cells fit across; further drops are reached by scrolling sideways.
    list_ =
        drops.add<QList>(Size{QBagCell::STD_WIDTH * kCellsAcross, QBagCell::STD_HEIGHT}, ScrollDirection::Horizontal)
            .centered();
    // The list's focus frames the chosen drop in gold, and only that one.
    list_->onSelected = [this](int position) {
        const SweepDrop* drop = list_->get<SweepDrop>(position);
        if (drop) ItemTips::showTips(drop->item, *this, {NONE_SCENE}, [](TipAction) {});
    };

    stopBtn_ = add<QButtonGreen>(kStop).at(inner(ANCHOR_BOTTOMCENTER), ANCHOR_BOTTOMCENTER);
    stopBtn_->onClicked = [this] { pressStop(); };
    onClosed = [] {
        // Set before the stop request goes out, so the flag is already up when the answer comes.
        isOut = true;
        send(BATTLE_AutoBattleStopRequest{});
    };
}

// Touches only static state, also in its time-out handler, so it can be called before the sweep's
// window exists, as the path through the full-bag warning does.
void StageTaoFa::awaitFirstResult() {
    awaitsFirstResult = true;
    // A result after the time-out finds the modal slot holding something else, and leaves it.
    Dialog::openWaiting(findGuideParent(), strings::sys_pleaseWaiting, [] { awaitsFirstResult = false; });
}

// The first press only asks the server to stop and leaves the sums and drops on show; the second
// closes the window. After a finish the very first press closes it, and no stop request is sent
// from here.
void StageTaoFa::pressStop() {
    if (stopping_) return popClose();
    stopping_ = true;
    stopBtn_->setTitle(kBack);
    send(BATTLE_AutoBattleStopRequest{});
}

// The first mark belongs to the experience, the second to the copper. The marks are used up only
// when both are there; a single one is shown and left for the next call.
void StageTaoFa::showMarks() {
    const auto& marks = activityMark();
    if (marks.empty()) return;
    if (!marks[0].icon.empty()) actMarkExp_->setMark(marks[0].icon);
    if (marks.size() < 2) return;
    if (!marks[1].icon.empty()) actMarkExp1_->setMark(marks[1].icon);
    useUpActivityMarks();
}

void StageTaoFa::listOver(const std::optional<BATTLE_AutoBattleResponse>& result, bool finished) {
    showMarks();
    if (finished || !result) return finish();
    // An item with a count of 0 is no drop: it gets no flying text, sound or cell, while the
    // fight's experience and copper still count.
    const bool dropped = result->item && result->item->count != 0;
    if (dropped) {
        const ItemRecord& item = *result->item;
        Dialog::showFlyString({.message = "获得" + item.name,
                               .color = Util::getQualityColor(item.quality),
                               .icon = getItemResName(item.iconId),
                               .count = item.count,
                               .quality = item.quality});
        AudioManager::playEffect(Resource::RES_SOUND_RANDOM);
    }
    // The counter rises before it is printed, so the first result reads 第1战. finish removes this
    // label, hence the test.
    if (battleNum_) battleNum_->setString("第" + std::to_string(++fightsShown_) + "战");
    expV_ += result->exp;
    value_ += result->copper;
    expValue_->setString(sum(expV_));
    moneyValue_->setString(sum(value_));
    // A long sum of experience narrows rather than run into the copper beside it.
    const float room = copper_->left() - kSumGap - expValue_->left();
    // With a room of 120, a label 160 wide is scaled to 0.75, while one 100 wide stays at 1, as
    // the minimum keeps it from growing.
    expValue_->setScale(std::min(1.0f, room / expValue_->w()));
    if (dropped) addDrop(*result->item);
}

void StageTaoFa::addDrop(const ItemRecord& item) {
    list_->add<SweepDrop>(item);
}

void StageTaoFa::finish() {
    // Set here too, so that a sweep which ends by itself also turns the button into the way back.
    stopping_ = true;
    stopBtn_->setTitle(kBack);
    if (battleNum_) battleNum_->removeFromParent();
    QWidget& panel = *diban_;
    const Point place{panel.w() / 2, panel.h() * 0.75f};
    auto& shine = panel.add<QImage>(Resource::RES_FUBEN2_SHINE).scale(1.5f).at(place);
    shine.setVisible(false);
    auto& badge = panel.add<QImage>(Resource::RES_FUBEN2_TAOFA_FINISH).z(2).scale(5).opacity(0).at(place);
    // The animation may outlast the window, so the callback holds a handle and tests it instead of
    // keeping a reference.
    Handle<QImage> glow = shine;
    // The badge shrinks from 5 to 1 and fades in at the same time, and only when both are done
    // does the glow appear behind it and start to turn.
    badge.runAction(act::sequence({act::spawn({act::scaleTo(0.5, 1), act::fadeIn(0.5)}), act::call([glow] {
                                       if (!glow) return;
                                       glow->setVisible(true);
                                       glow->runAction(act::forever(act::rotateBy(1, 360)));
                                   })}));
}

}  // namespace velmoran
