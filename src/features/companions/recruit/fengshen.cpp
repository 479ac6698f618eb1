/*
 * Shows the recruitable companions as pages of cards, one of them selected and described in the
 * detail. The constructor only asks for the list; init needs that list in growthTables, and builds
 * the pages and the detail before it sets the first focus, which uses both. Rows count from 1 and
 * serve as the cards' ids. The page view and the row of dots keep each other in step, and
 * findWidget reads the dots to learn which page is in front.
 */
#include "features/companions/recruit/fengshen.h"

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "features/companions/recruit/recruit_reveal.h"
#include "features/companions/recruit/token_counters.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "native/base_layer.h"
#include "protocol/credit.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

constexpr float kCardGap = 2;
constexpr float kPagesBottom = 44;
constexpr float kDotsRow = 22;
constexpr float kLightRoom = 36;  // above and below the cards, where the lights of the selected one show
constexpr int kBackZ = 10;
constexpr int kRevealZ = 1000;

const std::vector<RecruitableCompanion>& rows() {
    return growthTables().companionData;
}

// Does not check its argument: callers must keep `row` between 1 and the size of the list.
const RecruitableCompanion& rowAt(int row) {
    return rows()[static_cast<size_t>(row - 1)];
}

// With four to a page, say, rows 1 to 4 give page 1 and row 5 gives page 2.
int pageOf(int row) {
    return (row - 1) / Fengshen::COUNT_PER_PAGE + 1;
}

}  // namespace

Fengshen::Fengshen(bool goToJianbaoge) : goToJianbaoge(goToJianbaoge) {
    publishAs(inst);
    announceHost(PopupHost::RecruitHall, *this);
    setEnableTouch(true, true);
    add<QBackground>(Resource::RES_FENGSHEN_BG).z(-1);
    // The way back is there before the list comes, so that a hall that is never answered can still be left.
    backButton = add<QButtonBackToSky>().z(kBackZ);
    backButton->onClicked = [this] { backToSky(); };
    whenEntering([] {
        AudioManager::playBgMusic(Resource::RES_MUSIC_BG_FENGSHEN, false);
        guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
        gc();
    });
    whenExiting([] { gc(); });
    sendRequest(USER_CompanionListRequest{});
}

void Fengshen::init() {
    add<QFunctionTitle>(strings::fengshen_title);
    if (rows().empty()) {
        // The hall may be gone by the time the message is closed, so the callback holds a handle
        // and goes home only if the hall is still there.
        const Handle<Fengshen> hall = inst;
        return Dialog::openMessage("封神殿里没有伙伴，通关更多副本可获得新伙伴", {.onDone = [hall] {
                                       if (hall) open(route::Home{});
                                   }});
    }
    res = addTokenCounters(*this);
    buildPages();
    buildDetail();
    waitingTurnpage = false;
    setFocusIndex(recruit::initialFocus(rows(), player().jadeBrand, player().level));
    // The wish to go on to the pavilion is used up here, so a later init does not open it again.
    if (std::exchange(goToJianbaoge, false)) openPavilion(findGuideParent());
}

void Fengshen::buildPages() {
    // Rounds up: nine rows at four to a page would make (9 + 3) / 4 = 3 pages.
    const int pages = (static_cast<int>(rows().size()) + COUNT_PER_PAGE - 1) / COUNT_PER_PAGE;
    const Size size{COUNT_PER_PAGE * CompanionCard::kSize.width + (COUNT_PER_PAGE - 1) * kCardGap,
                    CompanionCard::kSize.height + 2 * kLightRoom};
    const float middle = detailLeft() / 2;
    // The view reaches 36 below the cards for their lights. It is 222 high with its middle at 119,
    // so its foot is at 8 and the cards stand at 44.
    pageview = add<QPageView>(size).at(middle, kPagesBottom - kLightRoom + size.height / 2);
    pageview->setClippingEnabled(true);
    for (int page = 1; page <= pages; ++page) createPage(page);
    pagenum = add<QRadioButtonGroup>(pages).at(middle, kDotsRow);
    pagenum->onSelected = [this](int page) {
        // The dots turn the page and a turned page moves the dots; this check keeps them from
        // answering each other in a circle.
        if (pageview->getCurPageIndex() != page) pageview->QScrollToPage(page);
    };
    pageview->onTurned = [this](int page) {
        pagenum->setFocusIndex(page);
        waitingTurnpage = false;
    };
}

void Fengshen::createPage(int page) {
    QWidget& sheet = pageview->addPage<QWidget>(pageview->size());
    const int first = (page - 1) * COUNT_PER_PAGE + 1;
    const int last = std::min(page * COUNT_PER_PAGE, static_cast<int>(rows().size()));
    for (int row = first; row <= last; ++row) {
        const RecruitableCompanion& each = rowAt(row);
        const CompanionCard::Face face{.name = each.name,
                                       .portraitId = each.portrait,
                                       .starCount = each.quality,
                                       .quality = each.quality,
                                       .companionId = each.id};
        CompanionCard& card = sheet.add<CompanionCard>(row, face).at(
            static_cast<float>(row - first) * (CompanionCard::kSize.width + kCardGap), kLightRoom, ANCHOR_BOTTOMLEFT);
        card.page = page;
        // Follows the placing of the card, since the lights take its centre.
        card.roleBg(sheet);
        card.onClicked = [this, &card] {
            if (!card.getState()) select(card);
        };
    }
}

CompanionCard* Fengshen::getPortrait(int row) const {
    if (!pageview || row < 1) return nullptr;
    for (int page = 1; page <= pageview->getPageCount(); ++page) {
        for (const auto& child : pageview->getPage(page)->children()) {
            // A page also holds the lights that roleBg laid on it, which the cast leaves out.
            auto* card = dynamic_cast<CompanionCard*>(child.get());
            if (card && card->id == row) return card;
        }
    }
    return nullptr;
}

// The old card is cleared before the new one is marked; the other way round, the search could meet
// the new card first and clear that. It stops at the first hit, as no more than one card should be
// selected.
void Fengshen::select(CompanionCard& card) {
    for (int row = 1; row <= std::ssize(rows()); ++row) {
        CompanionCard* each = getPortrait(row);
        if (each && each->getState()) {
            each->setState(false);
            break;
        }
    }
    card.setState(true);
    selectId = card.id;
    setInfo(card.id);
    AudioManager::playEffect(Resource::RES_SOUND_LISTITEM);
}

// Marks a card without clearing another, so it suits fresh pages on which none is selected yet.
void Fengshen::setFocusIndex(int row) {
    if (CompanionCard* card = getPortrait(row)) {
        card->setState(true);
        selectId = row;
        setInfo(row);
    }
    pagenum->setFocusIndex(pageOf(row));
}

CompanionCard* Fengshen::cardOf(int32_t companionId) const {
    for (int row = 1; row <= std::ssize(rows()); ++row) {
        CompanionCard* card = getPortrait(row);
        if (card && card->companionId == companionId) return card;
    }
    return nullptr;
}

// Gives the card only when its page is in front and at rest. For a card on another page it starts
// the turn and gives null, so the caller has to ask again; onTurned moves the dots and clears
// waitingTurnpage, after which a call can find the card.
CompanionCard* Fengshen::findWidget(int32_t companionId) {
    if (!pageview) return nullptr;
    CompanionCard* card = cardOf(companionId);
    if (!card) return nullptr;
    // The hall's own turn to the first focus is not one that a guide asked for, but it moves the card all the same.
    if (card->page == pagenum->focusIndex()) return waitingTurnpage || pageview->scrolling() ? nullptr : card;
    waitingTurnpage = true;
    pageview->QScrollToPage(card->page);
    return nullptr;
}

void Fengshen::refresh() {
    refreshRes();
    // A hall whose list came empty shows no row, and so has none to reveal.
    if (index < 1 || index > std::ssize(rows())) return;
    reveal = add<RecruitReveal>(rowAt(index)).z(kRevealZ);
    if (CompanionCard* card = getPortrait(selectId)) card->setName(strings::fengshen_recruited);
}

void Fengshen::backToSky() {
    GuideManager& guides = guideManager();
    if (guides.hasGuide()) guides.setNextState(GuideManager::STATE_SHOW_GUIDE);
    open(route::Home{});
}

}  // namespace velmoran
