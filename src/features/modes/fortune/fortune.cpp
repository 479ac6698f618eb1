#include "features/modes/fortune/fortune.h"

#include "features/modes/fortune/fortune_history.h"
#include "features/modes/fortune/fortune_result.h"
#include "model/common_data.h"
#include "model/player.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kWindow{QWindow::STD_SIZE.width, QWindow::STD_SIZE.height - 50};
constexpr float kStickGap = 15;
constexpr float kStickHeight = 250;
constexpr float kRowHeight = 30;
constexpr uint8_t kBandOpacity = 204;
/// The band behind a stick's reward stands higher than a plain band.
constexpr float kRewardBandRise = 1.5f;
constexpr Seconds kShakeTime = 1.5;
/// Both pictures of the bucket in turn.
constexpr Seconds kBucketRound = 0.5;
constexpr float kBucketScale = 2;
/// Where the bust stands in the desk picture, well below the table top.
constexpr float kFaceFoot = 40;

struct Stick {
    const char* caption;  // until the stall's answer names the price
    const char* reward;
};
constexpr Stick kSticks[kStickTypes] = {
    {"花费:1天币", "声望+50"}, {"花费:20天币", "声望+300"}, {"花费:88天币", "声望+1000"}};

/// The teller's face darkens as his count rises.
std::string_view faceFor(int32_t count) {
    if (count < 3000) return Resource::RES_FORTUNE_FACE0;
    if (count < 7000) return Resource::RES_FORTUNE_FACE1;
    return Resource::RES_FORTUNE_FACE2;
}

std::string costCaption(int32_t cost, std::string_view unchanged) {
    if (cost > 0) return format("花费%d天币", cost);
    if (cost < 0) return format("花费%d金币", cost);
    return std::string(unchanged);
}

QImage& band(Node& parent, float width, float height) {
    auto& line = parent.add<QLineTitle>("", width).get();
    line.setSize(width, height);
    line.setOpacity(kBandOpacity);
    return line;
}

}  // namespace

Fortune::Fortune() : QWindow(strings::fortune_title, kWindow) {
    publishAs(inst);
    request();
}

void Fortune::request() {
    isBroken = false;
    sendAndWait(FORTUNE_InitRequest{});
    Dialog::openWaiting(*this, strings::fortune_open);
}

void Fortune::init() {
    if (!std::exchange(isFirst_, false)) return;
    buildSticks();
    buildDesk();
    onClosed = [] { sendRequest(FORTUNE_LeaveRequest{}); };
    // A refused or unanswered draw is a failed one.
    whenUnanswered<FORTUNE_SignRequest>(*this, [this] { stopAnimation(false); });
}

void Fortune::buildSticks() {
    const float width = (contentWidth() - 2 * kStickGap) / kStickTypes;
    const Point corner = inner(ANCHOR_BOTTOMLEFT);
    for (int type = 0; type < kStickTypes; ++type) {
        auto& panel =
            add<QPanelT1>(width, kStickHeight).at(corner.x + type * (width + kStickGap), corner.y, ANCHOR_BOTTOMLEFT);
        const Point middle = panel.middle();
        panel.add<QImage>(Resource::RES_FORTUNE_QIAN_PRE(type)).at(middle.x, panel.h() - 6, ANCHOR_TOPCENTER);
        Bucket& bucket = buckets_[size_t(type)];
        auto& reward = panel.add<QLabel>(kSticks[type].reward, heading(28, COLOR_GOLD).outlined()).z(1).get();
        const float bandY = 110;
        band(panel, width * 0.75f, pictureSize(Resource::RES_SEPERATOR_TITLE).height * kRewardBandRise)
            .setPos(middle.x, bandY);
        reward.setPos(middle.x, bandY);
        bucket.shengwang = reward;
        bucket.cost =
            panel.add<QLabel>(kSticks[type].caption, plain(20).shadowed({1, -1}, {5, 34, 96})).at(middle.x, 72);
        auto& button = panel.add<QButtonGreen>(strings::fortune_qiuyiqian).at(middle.x, 30);
        button.onClicked = [this, type] { drawStick(type + 1); };
        bucket.button = button;
    }
}

void Fortune::buildDesk() {
    const Point top = inner(ANCHOR_TOPLEFT);
    const float deskHeight = pictureSize(Resource::RES_FORTUNE_DESK).height;
    const float width = contentWidth();
    const float height = deskHeight + 10;
    auto& panel = add<QPanelText>(width, height).at(top, ANCHOR_TOPLEFT);

    auto& desk = add<QImage>(Resource::RES_FORTUNE_DESK).z(1).at(top.x + 4, top.y - 5, ANCHOR_TOPLEFT);
    desk_ = desk;
    // The teller sits behind his table.
    head_ = desk.add<QImage>(Resource::RES_FORTUNE_FACE0).z(-1).at(desk.w() * 0.55f, kFaceFoot, ANCHOR_BOTTOMCENTER);
    maming_ = desk.add<QLabel>("", plain(20).shadowed({1, -1}, {40, 20, 10})).at(desk.w() * 0.55f, 34);

    const float listWidth = width * 2 / 3;
    list_ = panel.add<QList>(listWidth - 12, height - 16).at(width - 6, height / 2, ANCHOR_RIGHTCENTER);
}

void Fortune::setInitData(const FORTUNE_InitResponse& data) {
    maming_->setString(strings::fortune_maming(data.count, data.maximum));
    head_->setPicture(faceFor(data.count));
    for (size_t stick = 0; stick < buckets_.size(); ++stick) {
        Bucket& bucket = buckets_[stick];
        // Only the day's draw greys a stick; the stall opens anew to offer it again.
        if (data.drawnToday) bucket.button->setEnabled(false);
        // A stick whose price the answer leaves out keeps the one it had.
        if (stick < data.costs.size()) bucket.price = data.costs[stick];
        bucket.cost->setString(costCaption(bucket.price, bucket.cost->getString()));
    }
    list_->clear();
    // The rows are made as they come into view, from the history as it came: a history of thousands of draws would
    // otherwise be laid out whole before the stall could be seen.
    auto lines = std::make_shared<const std::vector<std::string>>(data.history);
    auto rights = std::make_shared<const std::vector<std::string>>(data.historyRight);
    list_->addLazy(int(lines->size()), {list_->w(), kRowHeight}, [this, lines, rights](int number) {
        const auto line = size_t(number - 1);
        // A line without its right-hand text shows none.
        return makeResult(number, (*lines)[line], line < rights->size() ? (*rights)[line] : std::string());
    });
}

Owned<Node> Fortune::makeResult(int number, const std::string& text, const std::string& right) const {
    auto made = make<QListItem>(list_->w(), kRowHeight);
    QListItem& row = *made;
    if (number % 2 == 1) band(row, row.w(), row.h()).setPos(row.middle());
    const LabelStyle style = plain(20).shadowed();
    const std::optional<HistoryLine> line = parseHistoryLine(text);
    if (!line) {
        // A line in another form is the server's own words.
        row.add<QLabel>(text, style).at(6, row.h() / 2, ANCHOR_LEFTCENTER);
        if (!right.empty()) row.add<QLabel>(right, style).at(row.w() - 6, row.h() / 2, ANCHOR_RIGHTCENTER);
        return made;
    }
    float x = 6;
    const auto put = [&](const std::string& words, Color color) {
        if (words.empty()) return;
        auto& label = row.add<QLabel>(words, plain(20, color).shadowed()).at(x, row.h() / 2, ANCHOR_LEFTCENTER);
        x += label.w();
    };
    put(line->first, COLOR_WHITE);
    put(line->firstRun, line->firstColor);
    put(line->middle, COLOR_WHITE);
    put(line->secondRun, line->secondColor);
    if (!right.empty()) {
        row.add<QLabel>(right, plain(20, line->secondColor).shadowed())
            .at(row.w() - 6, row.h() / 2, ANCHOR_RIGHTCENTER);
    }
    return made;
}

void Fortune::drawStick(int stick) {
    Bucket& bucket = buckets_[size_t(stick - 1)];
    if (!bucket.button->enabled()) return Dialog::openErrorMessage(strings::fortune_onlyonce);
    // One draw at a time: a tap while the bucket shakes would pay again.
    if (running_) return;
    if (player().currency < bucket.price) return Dialog::showTianbi();
    lastFortuneType_ = stick;
    startAnimation();
    // The shaking bucket is the draw's wait: no waiting dialog covers it.
    send(FORTUNE_SignRequest{StickType(stick - 1)},
         {spent(bucket.price, currency::kTianbi, "大仙解签", std::to_string(bucket.price) + "档")});
}

void Fortune::startAnimation() {
    if (running_) return;
    running_ = true;
    isPrepare_ = false;
    saved_.reset();
    if (!colorlayer_) colorlayer_ = add<QLayer>(COLOR_MASK, size()).z(50).at({});
    colorlayer_->setVisible(true);
    bucket_ = add<QFrameAnimate>(Resource::RES_FORTUNE_BUCKET_PRE, kBucketRound, 2, FrameOptions{.startIndex = 1})
                  .scale(kBucketScale)
                  .z(51)
                  .centered();
    bucket_->runCallFunc([this] { stopAnimation(); }, kShakeTime);
}

void Fortune::saveResult(FORTUNE_SignResponse sign) {
    if (running_) saved_ = std::move(sign);
}

void Fortune::stopAnimation(bool succeeded) {
    if (!running_) return;
    if (!succeeded) return endAnimation();
    // The bucket's time and the sign: the first only says that it came.
    if (!std::exchange(isPrepare_, true)) return;
    endAnimation();
    popResultDialog();
}

void Fortune::endAnimation() {
    running_ = false;
    if (colorlayer_) colorlayer_->setVisible(false);
    if (bucket_) bucket_->removeFromParent();
}

void Fortune::popResultDialog() {
    if (!saved_) return;
    auto& dialog = add<FortuneResult>(*saved_, lastFortuneType_ - 1).z(100).get();
    dialog.setPos(middle());
    saved_.reset();
    resultDialog = dialog;
}

void Fortune::onEnter() {
    QWindow::onEnter();
    gc();
}

void Fortune::onCleanup() {
    QWindow::onCleanup();
    gc();
}

}  // namespace velmoran
