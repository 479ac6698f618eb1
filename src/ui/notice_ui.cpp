#include "ui/notice_ui.h"

#include "ui/line.h"
#include "ui/list.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr Color kBackdrop{0, 0, 0, 150};
constexpr float kPaperOverhang = 16;
constexpr float kPaperBorder = 10;
constexpr float kBlockMargins = 30;
constexpr float kGap = 5;

Owned<QWidget> makeSection(std::string_view section, float width) {
    const std::vector<std::string> pieces = splitString(section, "|");
    auto row = make<QWidget>();
    auto& heading = row->add<QLineTitle>(pieces.front(), width).get();
    heading.titlelabel->setTextColor(COLOR_YELLOW);
    heading.titlelabel->setBlackShadow();
    if (pieces.size() > 1 && !pieces[1].empty()) {
        for (const std::string& paragraph : splitString(pieces[1], "\n")) {
            row->add<QText>(format("    %s    ", paragraph), width, plain(16));
        }
    }

    float height = 2 * kGap;
    for (const Owned<Node>& item : row->children()) height += item->h() + kGap;
    row->setSize(width, height);

    float top = height - kGap;
    for (const Owned<Node>& item : row->children()) {
        Placing(*item).at(width / 2, top, ANCHOR_TOPCENTER);
        top -= item->h() + (item.get() == &heading ? kGap : 0);
    }
    return row;
}

}  // namespace

NoticeUI::NoticeUI(std::string_view heading, std::string_view text, Size size) : QDialog(heading, size, kBackdrop) {
    panel = add<QPanelT1>(contentBox().size).inside(ANCHOR_CENTER);
    auto& paper =
        panel->add<QPanelText>(panel->contentWidth() + kPaperOverhang, panel->contentHeight() + kPaperOverhang)
            .centered();
    paper.setBorder(Borders::all(kPaperBorder));
    QList& list = paper.add<QList>(paper.contentBox().size).centered();

    if (text.find('|') == std::string_view::npos) {
        list.add<QText>(text, list.w() - kBlockMargins);
        return;
    }
    for (const std::string& section : splitString(text, "||")) {
        if (section.find_first_not_of("| \r\n") != std::string::npos) list.add(makeSection(section, list.w()));
    }
}

}  // namespace velmoran
