/*
 * Builds the arena's two dialogs: the top list and the table of prizes by rank band.
 * showDoushenList closes a list already open, has createListDialog build the new one and keeps it
 * in dialog, which the closing handler empties again. The rows are made later from a shared copy
 * of the reply, and choosing one opens that player's page. createRule draws its whole table at
 * once from doushenData().
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "features/modes/arena/doushen_temple.h"
#include "shell/routes.h"
#include "ui/image.h"
#include "ui/image_number.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/screen_stack.h"
#include "ui/text.h"
#include "ui/vip_label.h"
#include "ui/window.h"

// The arena's top list and its rules of reward.
namespace velmoran {
namespace {

constexpr Size kDialog{600, 500};
constexpr float kHeader = 40;
constexpr int kRowsInView = 6;
constexpr int kBands = 10;
/// The middle of each column of the top list, as a share of its width.
constexpr std::array<float, 6> kColumns{0.08F, 0.27F, 0.46F, 0.61F, 0.76F, 0.92F};
// Paired with kColumns by index. The row builder in createListDialog places its cells by the same
// indexes 0 to 5, so a column moved here has to move there too.
constexpr std::array<std::string_view, 6> kCaptions{"排名", "名称", "VIP等级", "等级", "胜率", "趋势"};

std::string_view trendPicture(int8_t trend) {
    if (trend < 0) return Resource::RES_DOUSHEN_TREND_DOWN;
    return trend > 0 ? Resource::RES_DOUSHEN_TREND_UP : Resource::RES_DOUSHEN_TREND_NORMAL;
}

}  // namespace

void DoushenTemple::showDoushenList(const BATTLE_RankListTopTenResponse& list) {
    // A list that comes unasked over an open one takes its place, so that one close leaves the hall clear.
    if (dialog) dialog->popClose();
    auto& shown = add(createListDialog(list)).z(999).get();
    dialog = shown;
}

Owned<QDialog> DoushenTemple::createListDialog(const BATTLE_RankListTopTenResponse& list) {
    // The dialog's backdrop is the dim mask under it, and goes with it.
    auto window = make<QDialog>(strings::skylist_doushen, kDialog, COLOR_MASK);
    QPanelT1& panel = window->add<QPanelT1>(window->contentWidth(), window->contentHeight())
                          .at(window->inner(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
    const float width = panel.contentWidth();
    const Point top = panel.inner(ANCHOR_TOPLEFT);
    auto& header = panel.add<QPanelS>(width, kHeader).at(top, ANCHOR_TOPLEFT);
    for (size_t c = 0; c < kColumns.size(); ++c) {
        header.add<QLabel>(kCaptions[c], heading(20, COLOR_GOLD)).at(width * kColumns[c], kHeader / 2);
    }

    // Each list holds one entry a player; rows stop at the shortest.
    const size_t count = std::min({list.ids.size(), list.names.size(), list.levels.size(), list.trends.size(),
                                   list.winRates.size(), list.vipLevels.size()});
    // The 6 is the gap under the header. It comes off the height here and off the top edge in the
    // next line, so the list still ends at the panel's bottom.
    const float height = panel.contentHeight() - kHeader - 6;
    auto& rows = panel.add<QList>(width, height).at(top.x, top.y - kHeader - 6, ANCHOR_TOPLEFT);
    topList_ = rows;
    const float rowHeight = height / kRowsInView;
    // The rows are made as they come into view, so that a long list from the server costs no more than a short one.
    auto shown = std::make_shared<const BATTLE_RankListTopTenResponse>(list);
    rows.addLazy(int(count), {width, rowHeight}, [shown, width, rowHeight](int position) {
        // Positions count from 1 and the reply's lists from 0, so position 1 reads entry 0 and is
        // shown as rank 1.
        const auto i = size_t(position - 1);
        auto row = make<QListItem>(Size{width, rowHeight}, Resource::RES_BUZHEN_SELECTED, Resource::RES_BUZHEN_DOWN);
        const float middle = rowHeight / 2;
        const auto at = [&](size_t column) { return Point{width * kColumns[column], middle}; };
        row->add<QLabel>(std::to_string(i + 1), heading(24, COLOR_YELLOW).outlined()).at(at(0));
        row->add<QLabel>(shown->names[i], plain(20)).at(at(1));
        row->add<QVipLabel>(shown->vipLevels[i]).at(at(2));
        row->add<QLabel>(strings::sys_level(shown->levels[i]), plain(20)).at(at(3));
        row->add<QLabel>(fmt::format("胜率{}%", shown->winRates[i]), plain(20, COLOR_GREEN)).at(at(4));
        // The cast makes the trend a signed byte, so that a stored 255 reads as -1 and gets the
        // falling picture. Only the sign matters to the choice.
        row->add<QImage>(trendPicture(static_cast<int8_t>(shown->trends[i]))).at(at(5));
        row->add<QLine>(width - 10).at(width / 2, 1);
        return row;
    });
    // Keeps its own copies of the ids and VIP levels, since the reply is merely borrowed and the
    // tap comes later. The bound is count, as either list may run longer than the rows shown.
    rows.onSelected = [ids = list.ids, vips = list.vipLevels, count](int position) {
        if (position < 1 || static_cast<size_t>(position) > count) return;
        const auto at = static_cast<size_t>(position - 1);
        open(route::OtherPlayer{.playerId = ids[at], .vipLevel = vips[at]});
    };
    window->onClosed = [this] {
        if (dialog) dialog->removeFromParent();
        dialog = {};
    };
    return window;
}

QWidget* DoushenTemple::firstListRow() const {
    // The closing handler empties dialog but leaves topList_ as it is, so both are checked before
    // the list is asked for its row 1.
    return dialog && topList_ ? topList_->get(1) : nullptr;
}

void DoushenTemple::createRule() {
    const DoushenData& data = doushenData();
    auto& window = pop(make<QDialog>(strings::doushen_rewardRules, kDialog, COLOR_MASK), *this);
    auto& panel = window.add<QPanelT1>(window.contentWidth(), window.contentHeight())
                      .at(window.inner(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
    const Point top = panel.inner(ANCHOR_TOPLEFT);
    auto& intro = panel.add<QText>(strings::doushen_ruleTitle, panel.contentWidth(), plain(20, COLOR_YELLOW))
                      .at(top, ANCHOR_TOPLEFT);
    float y = top.y - intro.h() - 24;
    // The room below the intro is cut into ten steps, with band 1 at its top edge. With 300 units
    // left a step is 30, and band 10 stands 30 above the bottom.
    const float step = (y - panel.inner(ANCHOR_BOTTOMLEFT).y) / kBands;
    for (int band = 1; band <= kBands; ++band, y -= step) {
        panel.add<QLabel>(bandCaption(band), plain(20, COLOR_GOLD)).at(top.x + 10, y, ANCHOR_LEFTCENTER);
        std::string prize = band == 1 ? "极为丰厚" : "";
        // Band 1 has a fixed text, so band 2 reads entry 0 and band 10 entry 8. For band 1 the
        // subtraction wraps to a huge index, which the test of band below keeps from being used. A
        // band without an entry in both lists shows an empty prize.
        const auto entry = static_cast<size_t>(band - 2);
        if (band > 1 && entry < data.prizeCredit.size() && entry < data.prizeCoin.size()) {
            prize = strings::doushen_rulePrizeContent(data.prizeCredit[entry], returnResNum(data.prizeCoin[entry]));
        }
        panel.add<QLabel>(prize, plain(20)).at(panel.w() / 2, y, ANCHOR_LEFTCENTER);
    }
}

}  // namespace velmoran
