/*
 * Draws one daily prize into a panel that the caller supplies. The prize's kind decides between
 * rows of picture and amount, stacked by a Rows object that lives for the one call, and a single
 * cell with a caption below it. A kind without a case, or a record or bundle that is absent, adds
 * nothing. The panel is not emptied first, so a second call on it draws over the first.
 */
#include "features/rewards/daily_prize/daily_prize_view.h"

#include "content/amount.h"
#include "content/util.h"
#include "shell/widgets/prize_cell.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kRowHeight = 44;
constexpr float kCompanionScale = 0.8f;

using enum PlayerPrize::Type;

/// Stacks rows downwards from the middle.
class Rows {
public:
    explicit Rows(QWidget& panel) : panel_(panel) {}

    void add(std::string_view picture, int64_t amount) {
        // Only rows really added are counted. In a panel 140 high they stand at 92, 48 and 4: two
        // straddle the middle, and a lone one sits 22 above it.
        const float y = panel_.h() / 2 + kRowHeight / 2 - placed_++ * kRowHeight;
        auto& icon = panel_.add<QImage>(picture).at(panel_.w() / 2 - 10, y, ANCHOR_RIGHTCENTER);
        panel_.add<QLabel>(returnResNum(amount), plain(24, COLOR_YELLOW).shadowed())
            .at(icon.right() + 16, y, ANCHOR_LEFTCENTER);
    }

private:
    QWidget& panel_;
    int placed_ = 0;
};

/// A sign-in's item is framed in gold while its tip is open; an online gift's record is not.
void addRecord(QWidget& panel, const Prize& prize, Color colour, bool plated, int64_t count = 1, bool framed = false) {
    const Point middle = panel.middle() + Point{0, 16};
    PrizeCellOptions options{.counted = false};
    if (!plated) options.background = std::string{};
    auto& cell = panel.add<PrizeCell>(prize, options).at(middle);
    // The handler holds its own copy of the prize, since a tap can come after the caller's
    // reference has gone.
    if (!framed) cell.onClicked = [prize] { showPrizeTip(prize); };
    if (prize.companion()) cell.icon->setScale(kCompanionScale);
    panel.add<QLabel>(prize.name() + " X" + std::to_string(count), plain(20, colour).shadowed())
        .at(middle.x, cell.bottom() - 18);
}

}  // namespace

void showDailyPrize(QWidget& panel, const DailyPrizeShown& prize) {
    Rows rows(panel);
    switch (prize.kind) {
        case PRIZE_EVERYDAY_TYPE_COIN: return rows.add(Resource::RES_TONGBI_TEXT, prize.amount);
        case PRIZE_EVERYDAY_TYPE_CURRENCY_NOVIP:
        case PRIZE_EVERYDAY_TYPE_CURRENCY: return rows.add(Resource::RES_TIANBI_TEXT, prize.amount);
        case PRIZE_EVERYDAY_TYPE_CREDIT: return rows.add(Resource::RES_SHENGWANG_TEXT, prize.amount);
        case PRIZE_EVERYDAY_TYPE_PHYSICALPOWER:
            if (prize.showsStamina) rows.add(Resource::RES_TILI_TEXT, prize.amount);
            return;
        case PRIZE_EVERYDAY_TYPE_RESOURCE: {
            if (!prize.bundle) return;
            const auto& [copper, premium, credit] = *prize.bundle;
            // An amount of zero or less takes no place: {500, 0, 20} gives copper and then credit
            // directly below it.
            if (copper > 0) rows.add(Resource::RES_TONGBI_TEXT, copper);
            if (premium > 0) rows.add(Resource::RES_TIANBI_TEXT, premium);
            if (credit > 0) rows.add(Resource::RES_SHENGWANG_TEXT, credit);
            return;
        }
        case PRIZE_EVERYDAY_TYPE_ITEM:
            if (!prize.item) return;
            if (prize.signInItem) {
                return addRecord(panel, *prize.item, Util::getCompNameQualityColor(prize.item->quality), prize.plated,
                                 prize.item->count, true);
            }
            // The count is left at its default, so the caption says X1 even for an item whose own
            // count is 5.
            return addRecord(panel, *prize.item, Util::getQualityColor(prize.item->quality), prize.plated);
        case PRIZE_EVERYDAY_TYPE_FATE:
            if (prize.fate) addRecord(panel, *prize.fate, Util::getQualityColor(prize.fate->quality), prize.plated);
            return;
        case PRIZE_EVERYDAY_TYPE_COMPANION:
            if (prize.companion) {
                addRecord(panel, *prize.companion, Util::getCompNameQualityColor(prize.companion->compQuality),
                          prize.plated);
            }
            return;
        default: return;
    }
}

}  // namespace velmoran
