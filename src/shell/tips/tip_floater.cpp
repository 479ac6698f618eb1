#include "shell/tips/tip_floater.h"

#include "core/lookup.h"
#include "ui/image.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr float kMargin = 16;
constexpr float kRowsTop = 10;  // the first row alone starts at kMargin
constexpr float kWrapWidth = 250;
constexpr float kSpareWidth = 20;
constexpr float kPictureColumn = 95;
constexpr float kPictureInset = 10;
constexpr float kPictureWidth = 64;
constexpr float kButtonScale = 1.2f;
constexpr int kFirstColumnButtons = 3;

Size buttonSize() {
    return pictureSize(Resource::RES_DIALOG_BTN) * kButtonScale;
}

bool isOnRightHalf(Point point) {
    return point.x >= sw() / 2;
}

}  // namespace

TipFloater::TipFloater(const Tip& tip, Point point, Callback<TipAction> answer) : answer_(std::move(answer)) {
    setTouchListener({.began = [](const Touch&) { return true; },
                      .ended = [this](const Touch&) { close(TipAction::None); },
                      .swallows = true});
    buildPanel(tip);
    placePanel(point, static_cast<int>(tip.actions.size()));
    addButtons(tip.actions, isOnRightHalf(point));
}

QButton* TipFloater::button(TipAction action) const {
    return valueIn(buttons_, action).get();
}

void TipFloater::buildPanel(const Tip& tip) {
    panel = add<QPanel>(Resource::RES_DIALOG_INFO);

    // The rows hang from y = 0 until the panel's height is known.
    float widest = 0;
    float depth = kRowsTop;
    std::vector<QWidget*> rows;
    for (const TipRow& row : tip.rows) {
        QWidget& item = Placing(addItem(row)).at(kMargin, rows.empty() ? -kMargin : -depth, ANCHOR_TOPLEFT);
        widest = std::max(widest, item.w());
        depth += item.h() + row.gap;
        rows.push_back(&item);
    }

    const bool pictured = !tip.picture.empty();
    const Size least = pictured ? pictureSize(Resource::RES_DIALOG_ICON) : Size{};
    panel->setSize(std::max(least.width, widest + kSpareWidth + (pictured ? kPictureColumn : 0)) + kMargin,
                   std::max(least.height, depth) + kMargin);
    for (QWidget* row : rows) row->moveBy({0, panel->h()});
    if (pictured) addPicture(tip.picture);
}

QWidget& TipFloater::addItem(const TipRow& row) {
    const LabelStyle style = plain(row.size, row.color);
    Owned<QLabel> made = make<QLabel>(row.text, style);
    // The time row stays a label even when long, since a wrapped one could not be rewritten every second.
    if (made->w() > kWrapWidth && !row.ticking) return panel->add<QText>(row.text, kWrapWidth, style).get();

    QLabel& label = panel->add(std::move(made)).get();
    if (row.glint) label.setGlint(row.text);
    if (row.ticking) label.scheduleFunc([&label, text = row.ticking] { label.setString(text()); }, 1);
    return label;
}

void TipFloater::addPicture(const std::string& picture) {
    const Point corner = panel->bounds().at(ANCHOR_TOPRIGHT) - Point{kPictureInset, kPictureInset};
    QImage& frame = panel->add<QImage>(Resource::RES_DIALOG_ICON).at(corner, ANCHOR_TOPRIGHT);
    QImage& image = frame.add<QImage>(picture).at(frame.middle() + Point{0, 1});
    if (image.w() > kPictureWidth) image.setScale(kPictureWidth / image.w());
}

void TipFloater::placePanel(Point point, int buttonCount) {
    const Size button = buttonSize();
    const bool right = isOnRightHalf(point);

    // One column of buttons lies between the point and the nearer side, if there is room for it.
    const int columns = buttonCount == 0 ? 0 : buttonCount <= kFirstColumnButtons ? 1 : 2;
    const bool roomy = (right ? sw() - point.x : point.x) >= button.width;
    const float shift = button.width * static_cast<float>(std::max(columns - (roomy ? 1 : 0), 0));

    const int buttonRows = std::max(std::min(buttonCount, kFirstColumnButtons), buttonCount - kFirstColumnButtons);
    // The buttons hang from the panel's top, and a column taller than a low panel would fall off the screen's foot.
    const float top = std::max({point.y, panel->h(), button.height * static_cast<float>(buttonRows)});
    Placing(*panel).at(right ? point.x - shift - panel->w() : point.x + shift, top, ANCHOR_TOPLEFT);
}

void TipFloater::addButtons(const std::vector<TipAction>& actions, bool onTheRight) {
    const Size size = buttonSize();
    const ButtonOptions look{.title = heading(20, CLR_ITEM_WHITE), .swallow = true, .faceSize = size};
    const float outwards = onTheRight ? size.width : -size.width;
    const Point first = (onTheRight ? panel->topRight() : panel->topLeft()) + Point{outwards / 2, -size.height / 2};

    for (int index = 0; const TipAction action : actions) {
        const bool outer = index >= kFirstColumnButtons;
        const auto row = static_cast<float>(outer ? index - kFirstColumnButtons : index);
        ++index;
        QButton& made = add<QButton>(Resource::RES_DIALOG_BTN, titleOf(action), look)
                            .tag(index)
                            .at(first + Point{outer ? outwards : 0, -row * size.height});
        made.onClicked = [this, action] { close(action); };
        buttons_[action] = made;
    }
}

void TipFloater::close(TipAction action) {
    // Gone first, so that what the answer opens cannot take the tip for its parent.
    removeFromParent();
    std::exchange(answer_, nullptr)(action);
}

}  // namespace velmoran
