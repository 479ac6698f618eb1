#include "ui/notice_ui.h"

#include <memory>

#include "core/utf8.h"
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

    // A server's notice may be of any length: what is read of it is far more than a notice says.
    text = utf8Prefix(text, kMostBytes);
    if (text.find('|') == std::string_view::npos) {
        list.add<QText>(text, list.w() - kBlockMargins);
        return;
    }
    // Each section is measured once, and made again only while it is near the view, so that a long notice opens at
    // once and holds no more rows than a short one.
    auto sections = std::make_shared<std::vector<std::string>>();
    std::vector<LazyItem> rows;
    for (std::string& section : splitString(text, "||")) {
        if (section.find_first_not_of("| \r\n") == std::string::npos) continue;
        const Size measured = makeSection(section, list.w())->size();
        sections->push_back(std::move(section));
        rows.push_back({measured, [sections, at = sections->size() - 1, width = list.w()] {
                            return Owned<Node>(makeSection((*sections)[at], width));
                        }});
    }
    list.addLazy(std::move(rows));
}

}  // namespace velmoran
