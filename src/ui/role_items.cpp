/*
 * Builds two kinds of list entry from a head picture and coloured text, both sized to their
 * content area. The tab places its head by its name label, and moves the two together as the focus
 * comes and goes. The row hangs its three lines of text from the top right corner, each below the
 * last.
 */
#include "ui/role_items.h"

#include "content/strings.h"
#include "content/util.h"

namespace velmoran {
namespace {

constexpr float kFocusShift = -10;
constexpr float kHeadExcess = 6;
constexpr float kHeadCropTop = 25;
constexpr float kHeadCropHeight = 13;
constexpr float kNameOverlap = 15;
constexpr float kNameMargin = 4;

constexpr float kLinesInRow = 3.5f;
constexpr float kLineGap = 1;

}  // namespace

QRoleTabItem::QRoleTabItem(const Figure& figure, std::string_view name, int quality, bool onBattle) {
    // The name lies over the head, where a shadow alone would not set it off.
    const LabelStyle style = plain(FONT_SIZE_PLAIN, Util::getCompNameQualityColor(quality)).outlined(CLR_EDGE, 1);
    roleName = add<QLabel>(name, style.shadowed()).z(1).inside(ANCHOR_BOTTOMCENTER);
    setName(name);
    roleHead = add<QImage>(figure.head()).at(roleName->x(), roleName->top() - kNameOverlap, ANCHOR_BOTTOMCENTER);
    roleHead->setScale((contentHeight() + kHeadExcess) / roleHead->h());
    roleHead->setTextureRect({{0, kHeadCropTop}, {roleHead->w(), roleHead->h() - kHeadCropHeight}});
    if (onBattle) add<QImage>(Resource::RES_OVER_ON_BATTLE).at(0, h(), ANCHOR_TOPLEFT);
}

void QRoleTabItem::setName(std::string_view name) {
    roleName->setString(name);
    // It shrinks but does not enlarge: a content width of 108 leaves 100, so a name 125 wide is
    // scaled by 0.8, and one 60 wide stays at 1.
    roleName->setScale(std::min(1.0f, (contentWidth() - 2 * kNameMargin) / roleName->w()));
}

void QRoleTabItem::setFocus(bool focused) {
    // Off to on moves by -10, on to off by 10, and a repeated call by 0. The old state has to be
    // read before the base class takes the new one.
    const Point shift{kFocusShift * (int(focused) - int(isFocused())), 0};
    if (roleHead) roleHead->moveBy(shift);
    if (roleName) roleName->moveBy(shift);
    QTabItem::setFocus(focused);
}

QRoleListItem::QRoleListItem(const Role& role, float width, float height) : QListItemYellow(width, height) {
    QImage& head = add<QImage>(role.figure.head()).inside(ANCHOR_TOPLEFT);
    head.setScale(contentHeight() / head.h());

    Point corner = inner(ANCHOR_TOPRIGHT);
    const auto addLine = [&](const std::string& text, Color color) {
        // A content height of 72 gives 20.57, rounded up to a size of 21.
        const LabelStyle style =
            plain(std::ceil(contentHeight() / kLinesInRow), color).shadowed({2, -2}, COLOR_TITLE_BG);
        // `corner` carries this line's bottom over to the next call, so the calls below run from
        // the top line down.
        corner.y = add<QLabel>(text, style).at(corner, ANCHOR_TOPRIGHT).bottom() - kLineGap;
    };
    addLine(role.name, Util::getCompNameQualityColor(role.quality));
    addLine(strings::sys_level(role.level), COLOR_WHITE);
    addLine(strings::sys_force + std::to_string(role.power), COLOR_WHITE);
}

}  // namespace velmoran
