/*
 * Fills the events window's page area with reward tiers, exchange rows, a board's description or a
 * gift code form, each time after clearPage. For the two row pages, loadLevel and loadExchange
 * copy the reply and put every row's state in btnArr under its number from 1. The row makers read
 * that state as rows come into view and leave their button and label handles beside it. A tap
 * notes its number in onClick and may send a request, and refreshLevelExchange applies a new state
 * and count to that number.
 */
#include "features/rewards/campaigns/fantastic_active.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/widgets/prize_cell.h"
#include "ui/edit_box.h"
#include "ui/text.h"
#include "ui/widgets.h"

// The pages of the events window that list rows, and those of a board's description and of a gift code.
namespace velmoran {
namespace {

constexpr float kRowHeight = 105;
constexpr float kCellGap = 12;
constexpr float kSignGap = 30;
constexpr int kMostCodeLength = 30;
/// More prize cells than a row has room for.
constexpr size_t kMostCells = 16;

const std::vector<PrizeItemData>& rowsOf(const ActivityJoinData& page) {
    switch (page.type) {
        case CampaignPage::SingleTopUp:
        case CampaignPage::LoginDays:
        case CampaignPage::Level:
        case CampaignPage::TotalTopUp: return page.tiersOf(page.type);
        // loadPrizeInfo files nothing under None, so a page of another kind, such as Ranking, gets
        // an empty list and no rows.
        default: return page.tiersOf(CampaignPage::None);
    }
}

std::string tierTitle(CampaignPage kind, int32_t key) {
    std::string amount = std::to_string(key);
    switch (kind) {
        case CampaignPage::SingleTopUp:
            return std::string(strings::fantastic_singlePay) + amount + strings::getitem_tianbi;
        case CampaignPage::LoginDays: return std::string(strings::fantastic_di) + amount + strings::fantastic_landing;
        case CampaignPage::Level: return std::string(strings::fantastic_upGra) + amount + strings::fengshen_series;
        case CampaignPage::TotalTopUp:
            return std::string(strings::fantastic_addupPay) + amount + strings::getitem_tianbi;
        default: return amount;
    }
}

bool hidesUnearned(CampaignPage kind) {
    return kind == CampaignPage::SingleTopUp || kind == CampaignPage::TotalTopUp;
}

/// A strip at the row's top left, as wide as its words.
QLabel& titleStrip(QWidget& row, const std::string& words) {
    const LabelStyle style = plain(18, COLOR_YELLOW).shadowed();
    // The label is made before its strip so that its width can size the strip: words 100 wide give
    // a strip of 140, with 20 free on either side. Callers reach the strip through the label's
    // parent to add more to it.
    auto label = make<QLabel>(words, style);
    auto& strip = row.add<QPanel>(Resource::RES_ACTIVE_XTITLE, label->w() + 40, 32).at(6, row.h() - 6, ANCHOR_TOPLEFT);
    return strip.add(std::move(label)).at(20, strip.h() / 2, ANCHOR_LEFTCENTER);
}

}  // namespace

void FantasticActive::loadLevel() {
    clearPage();
    const std::optional<ActivityJoinData>& reply = campaignData().prizeData;
    if (!reply) return;
    // The rows are made as they come into view, from the page as it came.
    auto page = std::make_shared<const ActivityJoinData>(*reply);
    // This refers into the shared copy, which the row maker keeps alive, so a newer reply in
    // campaignData does not change rows that are made later.
    const std::vector<PrizeItemData>& tiers = rowsOf(*page);
    // The state of all rows is laid down before the list gets its row maker, because makeTierRow
    // reads its count from btnArr and a refresh may concern a row that is not made yet.
    for (size_t at = 0; at < tiers.size(); ++at) {
        btnArr[int(at) + 1] = {.kind = page->type,
                               .key = tiers[at].prizeData,
                               .state = tiers[at].getPrizeState,
                               .timesDone = tiers[at].getPrizeTimes};
    }
    list->addLazy(int(tiers.size()), {list->w(), kRowHeight},
                  [this, page](int number) { return makeTierRow(*page, number); });
}

Owned<Node> FantasticActive::makeTierRow(const ActivityJoinData& page, int number) {
    const PrizeItemData& tier = rowsOf(page)[size_t(number - 1)];
    auto row = make<QListItemLine>(list->w(), kRowHeight);
    QLabel& title = titleStrip(*row, tierTitle(page.type, tier.prizeData));
    // The count comes from btnArr and not from the page: the page keeps the number that the reply
    // brought, while refreshLevelExchange may have changed the one in btnArr since.
    RowButton& look = btnArr[number];
    if (page.type == CampaignPage::SingleTopUp) {
        const LabelStyle style = plain(18, COLOR_YELLOW).shadowed();
        auto& caption = title.parent()
                            ->add<QLabel>("  " + std::string(strings::fantastic_drawtime), style)
                            .at(title.right(), title.y(), ANCHOR_LEFTCENTER);
        // The counter is split into two labels, such as "(1" and "/3)", so that a refresh can
        // rewrite the first and leave the total alone.
        auto& times = title.parent()
                          ->add<QLabel>("(" + std::to_string(look.timesDone), style)
                          .at(caption.right(), title.y(), ANCHOR_LEFTCENTER);
        auto& rest = title.parent()
                         ->add<QLabel>("/" + std::to_string(tier.getPrizeAllTimes) + ")", style)
                         .at(times.right(), title.y(), ANCHOR_LEFTCENTER);
        if (auto* strip = dynamic_cast<QPanel*>(title.parent())) strip->setSize(rest.right() + 20, strip->h());
        look.times = times;
    }
    // The button comes before the cells because its left edge is where they begin.
    QButton& button = addRowButton(*row, number);
    addCells(*row, page.prizesOf(tier, kMostCells), button.left() - kCellGap, false);
    return row;
}

void FantasticActive::loadExchange() {
    clearPage();
    const std::optional<ActivityJoinData>& reply = campaignData().prizeDataExchange;
    if (!reply) return;
    auto page = std::make_shared<const ActivityJoinData>(*reply);
    const std::vector<PrizeItemData>& exchanges = page->exchangeData;
    for (size_t at = 0; at < exchanges.size(); ++at) {
        // No kind is given here: relabel and tapRow take None to mean an exchange. Tier rows
        // cannot be mistaken for one, because a tier page of type None has no rows.
        btnArr[int(at) + 1] = {.key = exchanges[at].prizeData,
                               .state = exchanges[at].getPrizeState,
                               .timesDone = exchanges[at].getPrizeTimes};
    }
    list->addLazy(int(exchanges.size()), {list->w(), kRowHeight},
                  [this, page](int number) { return makeExchangeRow(*page, number); });
}

Owned<Node> FantasticActive::makeExchangeRow(const ActivityJoinData& page, int number) {
    // Row 3 reads exchangeData[2], but its records lie under key 3, because the maps by row count
    // from 1.
    const PrizeItemData& exchange = page.exchangeData[size_t(number - 1)];
    auto row = make<QListItemLine>(list->w(), kRowHeight);
    QLabel& title = titleStrip(*row, strings::fantastic_excTime);
    RowButton& look = btnArr[number];
    const LabelStyle style = plain(18, COLOR_YELLOW).shadowed();
    auto& times = title.parent()
                      ->add<QLabel>("(" + std::to_string(look.timesDone), style)
                      .at(title.right(), title.y(), ANCHOR_LEFTCENTER);
    auto& rest = title.parent()
                     ->add<QLabel>("/" + std::to_string(exchange.getPrizeAllTimes) + ")", style)
                     .at(times.right(), title.y(), ANCHOR_LEFTCENTER);
    if (auto* strip = dynamic_cast<QPanel*>(title.parent())) strip->setSize(rest.right() + 20, strip->h());
    look.times = times;
    QButton& button = addRowButton(*row, number);
    addCells(*row, page.recordsOfRow(number, kMostCells), button.left() - kCellGap, true);
    return row;
}

QButton& FantasticActive::addRowButton(QWidget& row, int number) {
    auto& button = row.add<QButtonGreen>("").at(row.w() - 16, row.h() / 2 - 8, ANCHOR_RIGHTCENTER);
    button.onClicked = [this, number] { tapRow(number); };
    RowButton& kept = btnArr[number];
    // relabel dereferences the stored handle, so the button must be kept before the call. relabel
    // also sets the title, which is why the button starts with an empty one.
    kept.button = button;
    relabel(kept);
    return button;
}

void FantasticActive::relabel(RowButton& row) {
    using enum PrizeState;
    const bool exchange = row.kind == CampaignPage::None;
    QButton& button = *row.button;
    const bool open = row.state == Claimable || row.state == ClaimableAgain;
    button.setEnabled(open);
    // An exchange's button stays visible in every state. An unearned tier hides its button on the
    // two top-up kinds but shows it disabled on, say, a Level page.
    button.setVisible(exchange || row.state != NotEarned || !hidesUnearned(row.kind));
    switch (row.state) {
        case NotEarned:
        case Claimable: button.setTitle(exchange ? strings::fantastic_exc : strings::online_award); break;
        case ClaimableAgain: button.setTitle(exchange ? strings::fantastic_exc : strings::fantastic_drawAgain); break;
        case Claimed: button.setTitle(exchange ? strings::fantastic_finishExc : strings::fantastic_receive); break;
    }
}

void FantasticActive::tapRow(int number) {
    using enum PrizeState;
    const auto found = btnArr.find(number);
    if (found == btnArr.end()) return;
    // Noted before the checks, since refreshLevelExchange is given a state and a count but no row
    // number.
    onClick = number;
    const RowButton& row = found->second;
    const bool exchange = row.kind == CampaignPage::None;
    // A claimed or unearned row ends in a message here, so only the two claimable states reach the
    // requests below.
    if (row.state == Claimed) return Dialog::openErrorMessage(strings::fantastic_DES1);
    if (row.state == NotEarned)
        return Dialog::openErrorMessage(exchange ? strings::fantastic_DES3 : strings::fantastic_DES2);
    const CampaignData& data = campaignData();
    if (exchange) {
        if (data.prizeDataExchange) sendAndWait(Campaign_ExchangeRequest{data.prizeDataExchange->id, row.key});
    } else if (data.prizeData) {
        sendAndWait(Campaign_AwardRequest{.campaignId = data.prizeData->id, .prizeIndex = 1, .tierKey = row.key});
    }
}

void FantasticActive::refreshLevelExchange(PrizeState state, int32_t times) {
    // The row meant is the one tapped last; a number that btnArr does not hold changes nothing.
    const auto found = btnArr.find(onClick);
    if (found == btnArr.end()) return;
    RowButton& row = found->second;
    row.state = state;
    row.timesDone = times;
    // A row that is not made takes both when it is.
    if (row.button) relabel(row);
    if (row.times) row.times->setString("(" + std::to_string(times));
}

// Places the cells from the button leftwards, so the first prize sits nearest to it. With `joined`
// that is the exchange's reward when it has one, and a sign goes between neighbours: one picture
// between the first and second cell, another between the rest.
void FantasticActive::addCells(QWidget& row, const std::vector<Prize>& prizes, float right, bool joined) {
    float x = right;
    const float y = row.h() / 2 - 12;
    for (size_t place = 0; place < prizes.size(); ++place) {
        auto cell = make<PrizeCell>(prizes[place]);
        Handle<QImage> sign;
        if (joined && place > 0) {
            // With the previous cell's left edge at 500, x is 488 and the sign is put at 488 - 15
            // + 6 = 479; the next cell then ends 6 to the left of the sign.
            sign = row.add<QImage>(place == 1 ? Resource::RES_DENGHAO : Resource::RES_JIA)
                       .at(x - kSignGap / 2 + kCellGap / 2, y);
        }
        const float cellRight = sign ? sign->left() - kCellGap / 2 : x;
        // A cell that would reach past the row's left edge is never seen, nor are those after it.
        if (cellRight - cell->w() < 0) {
            // The sign is already in the row and has to be taken out, while the cell has not been
            // added and goes with its local owner.
            if (sign) sign->removeFromParent();
            return;
        }
        PrizeCell& placed = row.add(std::move(cell)).at(cellRight, y, ANCHOR_RIGHTCENTER);
        // The handler keeps its own copy of the prize, because both callers pass `prizes` as a
        // temporary that is gone by the time of a tap.
        placed.onClicked = [this, prize = prizes[place], frame = placed.sel] {
            // The page has one selection, which stays on the cell tapped last.
            if (isCell) isCell->setVisible(false);
            isCell = frame;
            frame->setVisible(true);
            showPrizeTip(prize);
        };
        x = placed.left() - kCellGap;
    }
}

void FantasticActive::rechargeAndList(int32_t board, int32_t poster) {
    clearPage();
    textPanel->setVisible(false);
    const Size area = textPanel->size();
    auto& page = bg->add<QWidget>(area).at(textPanel->pos(), ANCHOR_BOTTOMLEFT);
    content = page;
    const float stripHeight = 110;
    auto& plate = page.add<QPanel>(Resource::RES_GUILD_DONATE_TITLE_BG, 200, 40).at(page.w() / 2, page.h() - 22);
    plate.add<QLabel>(strings::fantastic_actDes, heading(22, COLOR_GOLD).outlined()).at(plate.middle());
    // A tab without a tied event gives a page with empty text. `board` picks the words and the tab
    // that the button opens, `poster` only the picture.
    const ActivityMainData* tied = campaignData().boardEntry(board);
    auto& words = page.add<QText>(tied ? tied->activityContent : "", page.w() - 40, plain(18))
                      .at(20, page.h() - 48, ANCHOR_TOPLEFT);
    words.pack();
    auto& picture = page.add<QImage>(Resource::RES_ACTIVE_BG(poster)).at(page.w() / 2, (page.h() - stripHeight) / 2);
    auto& go = page.add<QButtonGreen>(strings::task_leaveFor)
                   .at(picture.right() - 16, picture.bottom() + 16, ANCHOR_BOTTOMRIGHT);
    go.onClicked = [board] { open(route::Rankings{.tab = board}); };
}

void FantasticActive::CDkey() {
    clearPage();
    const Size area = textPanel->size();
    auto& page = textPanel->add<QWidget>(area).at({}, ANCHOR_BOTTOMLEFT);
    content = page;
    auto& banner = page.add<QImage>(Resource::RES_ACTIVE_CHENTU).at(page.w() / 2, page.h() - 10, ANCHOR_TOPCENTER);
    const ActivityMainData* focused = loadDataMain(currActId);
    auto& words = banner.add<QText>(focused ? focused->activityContent : "", banner.w() * 0.6f, plain(16))
                      .at(16, 12, ANCHOR_BOTTOMLEFT);
    words.pack();
    // The form hangs from the banner's bottom edge: the labels 40 below it, the input 60 below
    // those and the button 40 under the input's frame, so a taller banner pushes all of them down.
    const float rowY = banner.bottom() - 40;
    page.add<QLabel>(strings::fantastic_cdKey, plain(18).wrapped(page.w() / 2 - 30)).at(24, rowY, ANCHOR_LEFTCENTER);
    page.add<QLabel>(strings::fantastic_eyeCDKey, plain(16, COLOR_YELLOW)).at(page.w() - 24, rowY, ANCHOR_RIGHTCENTER);
    auto& frame = page.add<QPanelInput>(Size{360, QEditBox::STD_HEIGHT}).at(page.w() / 2, rowY - 60);
    auto& box = frame.add<QEditBox>(frame.w() - 16, frame.h(), 20, kMostCodeLength).at(frame.middle());
    box.setPlaceHolder(strings::fantastic_cdKeyNum);
    editBox = box;
    auto& claim = page.add<QButtonGreen>(strings::fantastic_drawAward).at(page.w() / 2, frame.bottom() - 40);
    claim.onClicked = [this] {
        // The event is looked up at the tap instead of being captured, and the box is reached
        // through its handle; when either is missing, nothing is sent.
        const ActivityMainData* entry = loadDataMain(currActId);
        if (entry && editBox) sendAndWait(Campaign_SerialAwardRequest{entry->id, editBox->getText()});
    };
}

}  // namespace velmoran
