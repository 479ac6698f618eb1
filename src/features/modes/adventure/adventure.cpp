#include "features/modes/adventure/adventure.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "content/util.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/hand_tip.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/line.h"
#include "ui/notice_ui.h"
#include "ui/panel.h"
#include "ui/screen_stack.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

constexpr float kPanelHeight = 90;
constexpr float kDeskGap = 40;
constexpr float kRowFoot = kPanelHeight + 90;
constexpr int kBackdrops = 4;
constexpr float kClickSlop = 10;
constexpr float kCaptionRoom = 8;
/// A guardian's name stands this far above its desk, over its head.
constexpr float kNameRise = 128;
constexpr Color kBackdrop{14, 12, 24, 255};
constexpr Color kPanel{24, 14, 16, 240};

Size deskSize() {
    return pictureSize(Resource::RES_ADVENTURE_DESK);
}

/// A desk answers for what stands on it as well: its box or its guardian rises above the stone.
bool isOnDesk(const Node& desk, Point world) {
    const auto covers = [world](const Node& piece) { return piece.isVisible() && piece.containsWorldPoint(world); };
    return covers(desk) ||
           std::ranges::any_of(desk.children(), [&](const Owned<Node>& piece) { return covers(*piece); });
}

}  // namespace

Adventure::Adventure() : QLayer(kBackdrop) {
    publishAs(inst);
    setEnableTouch(true, true);
    // A refused or unanswered opening leaves nothing to show: the still empty layer goes.
    whenUnanswered<passworldGate_AllRequest>(*this, [this] {
        if (isFirstIn_) removeFromParent();
    });
    request();
}

void Adventure::request() {
    sendAndWait(passworldGate_AllRequest{});
}

void Adventure::init() {
    isFirstIn_ = false;
    const AdventureData& data = adventureData();
    restartCount_ = data.count(3);
    vipForReset_ = vipTables().getVipLevel(VIP_ID_ADVENTURE, 0);

    add<QFunctionTitle>("闯天关").z(5);
    auto& back = add<QButtonBackArrow>("返回").z(5).get();
    back.onClicked = [this] {
        removeFromParent();
        inst = {};
    };
    const Player& self = player();
    add<QLabel>(strings::shop_tianBi(returnResNum(self.currency)), heading(20, COLOR_GOLD).outlined())
        .z(5)
        .at(20, sh() - 30, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::shop_tongBi(std::to_string(self.money)), heading(20, COLOR_GOLD).outlined())
        .z(5)
        .at(20, sh() - 60, ANCHOR_LEFTCENTER);
    buildPanel();
    refreshMainInterface();
}

void Adventure::buildPanel() {
    auto& panel = add<QLayer>(kPanel, Size{sw(), kPanelHeight}).z(5).at(0, 0, ANCHOR_BOTTOMLEFT);
    panel.add<QLine>(sw()).at(sw() / 2, kPanelHeight);
    panel.setEnableTouch(true, true);
    // Its caption hangs under the medallion, so it stands higher than the ranking's, clear of the screen's foot.
    auto& help = panel.add<QButton>(Resource::RES_XUNBAO_EXPLAIN_BTN, strings::xunbao_show)
                     .at(70, kPanelHeight / 2 + kCaptionRoom);
    help.putTitleOnRim();
    help.setDefaultEffect();
    help.onClicked = [this] { showHelp(); };
    auto& ranking = panel.add<QButton>(Resource::RES_ADVENTURE_LISTBUTTON).at(200, kPanelHeight / 2);
    ranking.setDefaultEffect();
    ranking.onClicked = [this] {
        clickId = -1;
        sendAndWait(BATTLE_RankListPassWorldRequest{});
    };
    panel.add<QLabel>("当前成绩", heading(20, COLOR_YELLOW).outlined()).at(400, kPanelHeight / 2 + 18);
    result_ = panel.add<QLabel>("", plain(20)).at(400, kPanelHeight / 2 - 14);
    buildResetArea(panel);
}

void Adventure::buildResetArea(QWidget& panel) {
    const float left = sw() - 420;
    if (player().vipLevel < vipForReset_) {
        panel.add<QLabel>(fmt::format("VIP{}级可重置活动，获得更多宝石", vipForReset_), heading(20, COLOR_YELLOW))
            .at(left + 200, kPanelHeight / 2);
        return;
    }
    auto& reset = panel.add<QButtonGreen>("重新开始").at(sw() - 90, kPanelHeight / 2);
    reset.onClicked = [this] {
        if (restartCount_ <= 0) return Dialog::openErrorMessage("今日重置次数已用完，请明天再来吧");
        if (adventureData().isHaveBox()) return Dialog::openErrorMessage("还有奖励未领取，请领取奖励");
        sendReset();
    };
    auto& cost = panel.add<QLabel>("花费", plain(20, COLOR_YELLOW)).at(left, kPanelHeight / 2 + 16, ANCHOR_LEFTCENTER);
    resetCost_ = panel.add<QTianbiLabel>(Words{std::to_string(adventureData().resetCost())})
                     .at(cost.x() + cost.w() + 8, cost.y(), ANCHOR_LEFTCENTER);
    auto& left_ = panel.add<QLabel>("今日剩余重置次数:", plain(20, COLOR_YELLOW))
                      .at(left, kPanelHeight / 2 - 16, ANCHOR_LEFTCENTER);
    resetCount_ =
        panel.add<QLabel>("", plain(20, COLOR_GREEN)).at(left_.x() + left_.w() + 6, left_.y(), ANCHOR_LEFTCENTER);
}

void Adventure::showHelp() {
    Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [self = Handle<Adventure>(*this)] {
        if (self) pushUI(make<NoticeUI>("玩法说明", adventureData().helpMessage));
    });
}

void Adventure::sendReset() {
    const int32_t cost = adventureData().resetCost();
    if (player().currency < cost) return Dialog::showTianbi();
    sendAndWait(passworldGate_RestartRequest{});
}

float Adventure::deskX(int place) const {
    const float width = deskSize().width;
    return kDeskGap + width / 2 + static_cast<float>(place - 1) * (width + kDeskGap);
}

float Adventure::leastOffset() const {
    // Desks move at twice the offset. A bound that grew with the desks' width alone would leave the last desks of a
    // long row out of reach: it is set so that the last desk comes fully into view, and no further.
    const float end = deskX(static_cast<int>(desks_.size())) + deskSize().width / 2 + kDeskGap;
    return -std::max(0.0F, end - sw()) / 2;
}

void Adventure::refreshMainInterface() {
    const AdventureData& data = adventureData();
    if (backStrip_) backStrip_->removeFromParent();
    if (deskStrip_) deskStrip_->removeFromParent();
    desks_.clear();
    auto& backs = add<QWidget>().z(1).get();
    backStrip_ = backs;
    // A screen taller than the road's pictures has them grown to its height.
    const Size back = pictureSize(Resource::RES_ADVENTURE_BACK);
    const float grown = std::max(1.0F, sh() / back.height);
    for (int i = 0; i < kBackdrops; ++i) {
        backs.add<QImage>(Resource::RES_ADVENTURE_BACK)
            .scale(grown)
            .at(static_cast<float>(i) * back.width * grown, 0, ANCHOR_BOTTOMLEFT);
    }
    deskStrip_ = add<QWidget>().z(2).get();
    // The desks are made as they come into view, so that a long row holds no more widgets than the window shows.
    desks_.reserve(data.deskState.size());
    for (const AdventureDeskState& state : data.deskState) desks_.push_back({.state = state});

    // The row opens with the gate to fight in the middle of the screen: an offset of one desk's width a gate, at the
    // desks' double pace, would carry that gate out of the window to the left.
    const int current = std::clamp<int>(data.count(1), 1, std::max<int>(1, static_cast<int>(desks_.size())));
    scrollTo(-(deskX(current) - sw() / 2) / 2);

    restartCount_ = data.count(3);
    if (resetCount_) resetCount_->setString(std::to_string(restartCount_));
    if (resetCost_) resetCost_->setTitle(std::to_string(data.resetCost()), Glint::None);
    result_->setString(fmt::format("第{}关 共用{}回合", data.count(1), data.count(2)));
}

void Adventure::scrollTo(float offset) {
    offset_ = std::clamp(offset, leastOffset(), 0.0F);
    backStrip_->setPos(offset_, 0);
    deskStrip_->setPos(2 * offset_, 0);
    showDesksInView();
}

void Adventure::showDesksInView() {
    if (desks_.empty()) return;
    // The desks within a screen's width of the window, either way; the others go.
    const float step = deskSize().width + kDeskGap;
    const float first = (-2 * offset_ - sw() - deskX(1)) / step + 1;
    const float last = (-2 * offset_ + 2 * sw() - deskX(1)) / step + 1;
    const int most = static_cast<int>(desks_.size());
    const int from = std::clamp(static_cast<int>(std::floor(first)), 1, most);
    const int to = std::clamp(static_cast<int>(std::ceil(last)), 1, most);
    for (int place = madeFrom_; place <= madeTo_ && place <= most; ++place) {
        Handle<QWidget>& desk = desks_[static_cast<size_t>(place - 1)].made;
        if ((place < from || place > to) && desk) {
            desk->removeFromParent();
            desk = nullptr;
        }
    }
    for (int place = from; place <= to; ++place) {
        if (!desks_[static_cast<size_t>(place - 1)].made) createOneDesk(place);
    }
    madeFrom_ = from;
    madeTo_ = to;
}

void Adventure::createOneDesk(int place) {
    const AdventureData& data = adventureData();
    Desk& entry = desks_[static_cast<size_t>(place - 1)];
    const AdventureDeskState& state = entry.state;
    const Size size = deskSize();
    const float foot = kRowFoot + (place % 2 == 1 ? size.height : 0);
    auto& desk = deskStrip_->add<QWidget>(size).at(deskX(place), foot, ANCHOR_BOTTOMCENTER);
    auto& stone = desk.add<QImage>(Resource::RES_ADVENTURE_DESK).at(0, 0, ANCHOR_BOTTOMLEFT);
    stone.setGrey(state.value == AdventureDeskState::Locked);

    const auto guardian = data.deskData.find(state.type);
    const bool standing = state.value == AdventureDeskState::Current || state.value == AdventureDeskState::Locked;
    if (standing && guardian != data.deskData.end()) {
        auto& figure = desk.add<QAnimation>(Figure(guardian->second.imageId), CtnAnimate::LEFT_WAIT)
                           .at(size.width / 2, size.height * 0.7F);
        if (state.value == AdventureDeskState::Locked) figure.stop();
        desk.add<QLabel>(guardian->second.name,
                         heading(18, Util::getCompNameQualityColor(guardian->second.quality)).outlined())
            .z(2)
            .at(size.width / 2, size.height + kNameRise);
    } else if (state.value == AdventureDeskState::Box && !entry.boxOpened) {
        desk.add<QImage>(Resource::RES_ADVENTURE_BOX)
            .scale(0.8F)
            .at(size.width / 2, size.height * 0.6F, ANCHOR_BOTTOMCENTER);
    }
    // The stage title stays readable over the hand that points at the desk.
    desk.add<QLabel>(stageTitle(state.type), heading(20, COLOR_GOLD).outlined())
        .z(HandTip::kZ + 1)
        .at(size.width / 2, -14);
    const bool pointed = state.value == AdventureDeskState::Current || state.value == AdventureDeskState::Box;
    if (pointed && !entry.handTapped) {
        HandTip& hand = HandTip::over(desk, HandTip::Look::Hand);
        // A desk made again as the row scrolls back keeps a hand that was tapped away gone.
        hand.onClicked = [this, place, gone = Handle<HandTip>(hand)] {
            if (static_cast<size_t>(place) <= desks_.size()) desks_[static_cast<size_t>(place - 1)].handTapped = true;
            if (gone) gone->removeFromParent();
        };
    }
    entry.made = desk;
}

bool Adventure::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.point;
    return QLayer::onTouchBegan(touch);
}

void Adventure::onTouchMoved(const Touch& touch) {
    const float next = offset_ + touch.delta().x;
    // A drag that would leave the row's range is dropped whole.
    if (deskStrip_ && next >= leastOffset() && next <= 0) scrollTo(next);
}

void Adventure::onTouchEnded(const Touch& touch) {
    QLayer::onTouchEnded(touch);
    const Point travel = touch.point - touch.start;
    if (std::abs(travel.x) >= kClickSlop || std::abs(travel.y) >= kClickSlop) return;
    for (int place = madeFrom_; place <= madeTo_ && place <= static_cast<int>(desks_.size()); ++place) {
        const Handle<QWidget>& desk = desks_[static_cast<size_t>(place - 1)].made;
        if (desk && isOnDesk(*desk, touch.point)) return tapDesk(place);
    }
}

void Adventure::tapDesk(int place) {
    using enum AdventureDeskState::Value;
    const AdventureData& data = adventureData();
    Desk& desk = desks_[static_cast<size_t>(place - 1)];
    const AdventureDeskState state = desk.state;
    switch (state.value) {
        case Current:
            clickStageName_ = stageTitle(state.type);
            clickIndex_ = state.type;
            return sendAndWait(USER_PassWorldFormationModifyRequest{.stage = state.type});
        case Box: {
            sendAndWait(passworldGate_BoxRequest{.stage = state.type});
            // The desk keeps its box's part, without the picture, until the row is built again.
            desk.boxOpened = true;
            if (desk.made) {
                std::vector<Node*> boxes;
                for (const Owned<Node>& child : desk.made->children()) {
                    if (child->picture() == Resource::RES_ADVENTURE_BOX) boxes.push_back(child.get());
                }
                for (Node* box : boxes) box->removeFromParent();
            }
            return;
        }
        case Locked: return Dialog::openErrorMessage("请按顺序完成前面关卡的挑战");
        case Done:
            if (!data.isAllDone()) return Dialog::openErrorMessage("已经战胜了，想鞭尸啊，去挑战后边的关卡吧");
            if (restartCount_ <= 0) return Dialog::openErrorMessage("已经通关了，请明天再来");
            if (data.isHaveBox()) return Dialog::openErrorMessage("还有奖励未领取，请领取奖励");
            Dialog::openConfirm("是否重置关卡获得更多宝石", [self = Handle<Adventure>(*this)] {
                if (self) self->sendReset();
            });
    }
}

void Adventure::onExit() {
    QLayer::onExit();
    inst = {};
}

}  // namespace velmoran
