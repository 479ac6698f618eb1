/*
 * Shows the VIP pages in one layer that stays empty until its data comes: the constructor sends
 * the request, and the reply leads to init, which builds the progress row, the pages and the
 * portrait. Pages are built in level order, and state1, btnDesc and repeatList share one index,
 * level - 1. The dots and the page view drive each other, and either may call for more pages.
 * Purchases and top-ups later change the states and buttons in place, without a rebuild.
 */
#include "features/rewards/vip/vip_intro.h"

#include "content/res_names.h"
#include "features/rewards/vip/vip_level_page.h"
#include "model/gain_report.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "ui/page_view.h"
#include "ui/progress_bar.h"
#include "ui/radio_button.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kBarWidth = 330;
// Places on the background, from its bottom left.
constexpr Point kPages{250, 86};
constexpr Point kPortrait{28, 150};
constexpr Point kDetails{113, 122};
constexpr float kProgressRow = 62;  // below the top
constexpr float kNextRow = 100;
constexpr float kProgressLeft = 400;
constexpr float kDotPitch = 26;
constexpr int kPagesAtOnce = 2;

/// A page and its dot for each level of the table from 1, up to the levels that there are: a dot of a level that
/// has no page would lead nowhere.
int pageCount() {
    int levels = 0;
    // Rows are counted, not compared for the highest level, so the result is the last level only
    // while the table has no gaps from 1 on. A row for level 0 adds nothing.
    for (const auto& [level, row] : vipTables().vipLevels) levels += level >= 1 ? 1 : 0;
    return std::min(levels, MAX_VIP_LEVEL);
}

}  // namespace

VipIntro::VipIntro() {
    setEnableTouch(true, true);
    publishAs(inst);
    listen(signals().gains, [this](const GainReport& report) {
        if (report.totalChargeGrew) refreshVip();
    });
    // Until its pages come the screen is an empty sheet that swallows every touch, so it goes if they never do.
    whenUnanswered<IOS_VIP_OpenRequest>(*this, [this] {
        if (children().empty()) removeFromParent();
    });
    requestVip();
}

void VipIntro::requestVip() {
    Dialog::close();
    sendAndWait(IOS_VIP_OpenRequest{});
}

void VipIntro::onEnter() {
    QLayer::onEnter();
    gc();
}

void VipIntro::onCleanup() {
    QLayer::onCleanup();
    gc();
}

void VipIntro::init(const VipChargeData& record) {
    removeAllChildren();
    // These lists must empty together with the pages: buildPage takes the next level from the size
    // of repeatList, and a stale entry would make it start past level 1.
    btnDesc.clear();
    repeatList.clear();
    isRepeatList = false;
    // Needed before any page is built, since a page whose level has no entry in state1 leaves out
    // its gift pack.
    state1 = record.stateArr;
    auto& back = add<QImage>(Resource::RES_CHARGE_VIP_BACK).at(middle());
    bg = back;
    back.add<QImage>(Resource::RES_CHARGE_VIP_CLOUD).at(back.w() / 2, back.h() - 6, ANCHOR_TOPCENTER);
    auto& close = back.add<QButton>(Resource::RES_CHARGE_VIP_CLOSE).z(10).at(back.w() - 10, back.h() - 10);
    close.onClicked = [this] { removeFromParent(); };
    buildProgress();
    buildPages();
    showPortrait(record.animationId);
    if (record.isShown == IOS_VIP_OpenResponse::kWithDetails) {
        // The details lead to the page of the player's own level.
        auto& details = back.add<QButton>(Resource::RES_CHARGE_VIP_CHECK).z(4).at(kDetails);
        // The clamp gives a player of level 0 the first page, and one above the last page that
        // last page.
        details.onClicked = [this] { pagenum->setFocusIndex(std::clamp<int>(player().vipLevel, 1, pageCount())); };
    }
    hide();
    pagenum->setFocusIndex(1);
    // Nothing is built yet, so this builds pages 1 and 2.
    refreshList1(1);
}

void VipIntro::buildProgress() {
    QImage& back = *bg;
    const float top = back.h() - kProgressRow;
    // Placed first because the caption is set from its left edge and the bar from its right edge.
    vipAni = back.add<QVipLabel>(player().vipLevel).z(2).at(kProgressLeft, top, ANCHOR_LEFTCENTER);
    back.add<QLabel>(strings::charge_vip_nowVipLevel2, plain(20).outlined())
        .z(2)
        .at(vipAni->left() - 6, top, ANCHOR_RIGHTCENTER);
    progress = back.add<QProgressBar>(Resource::RES_CHARGE_VIP_PRO_FG, Resource::RES_CHARGE_VIP_PRO_BG, kBarWidth, 3)
                   .z(2)
                   .at(vipAni->right() + 16, top, ANCHOR_LEFTCENTER);
    progressStr = progress->add<QLabel>("", plain(16).outlined()).z(1).centered();
    const float next = back.h() - kNextRow;
    vipStr2 = back.add<QLabel>(strings::intro_vip_des5, plain(20).outlined())
                  .z(2)
                  .at(progress->left(), next, ANCHOR_LEFTCENTER);
    tianbi = back.add<QLabel>("", plain(20, COLOR_YELLOW).outlined()).z(2);
    tianbiImg = back.add<QImage>(Resource::RES_TIANBI).z(2);
    vipAni1 = back.add<QVipLabel>(player().vipLevel + 1).z(2);
    // Comes last, as it writes to every label made above and places the next-level row.
    showProgress();
}

void VipIntro::showPortrait(std::string_view name) {
    if (people) people->removeFromParent();
    const std::string portrait = getNamedResName(Resource::RES_CHARGE_VIP_PORTRAIT, name);
    if (!portrait.empty()) people = bg->add<QImage>(portrait).z(3).at(kPortrait, ANCHOR_BOTTOMLEFT);
}

void VipIntro::showProgress() {
    const VipProgress figures = vipProgress();
    progress->setPercent(figures.share);
    progressStr->setString(figures.text);
    vipAni->changeLevel(player().vipLevel);
    vipAni1->changeLevel(player().vipLevel + 1);
    tianbi->setString(std::to_string(figures.needed));
    // The words stay to the left of the amount, whatever its width.
    const float y = vipStr2->y();
    const auto follow = [y](Node& node, float x) {
        node.setAnchor(ANCHOR_LEFTCENTER);
        node.setPos(x, y);
    };
    // Each piece starts at the right edge of the one before, so the new texts and level have to be
    // set first and this order kept.
    follow(*tianbi, vipStr2->right() + 6);
    follow(*tianbiImg, tianbi->right() + 4);
    follow(*vipAni1, tianbiImg->right() + 8);
}

void VipIntro::buildPages() {
    QImage& back = *bg;
    back.add<QPanelText>(Size{listWidth + 20, listHeight + 16})
        .at(kPages.x + listWidth / 2, kPages.y + listHeight / 2, ANCHOR_CENTER);
    auto& pages = back.add<QPageView>(listWidth, listHeight).z(1).at(kPages, ANCHOR_BOTTOMLEFT);
    list = pages;
    const int count = pageCount();
    auto& dots = back.add<QRadioButtonGroup>(count, kDotPitch).z(2).at(pages.centerX(), pages.bottom() - 18);
    pagenum = dots;
    dots.onSelected = [this](int page) {
        // Ends the echo between dots and pages: a turned page sets the dot, and a selection coming
        // back from that finds the list already there.
        if (list->getCurPageIndex() == page) return;
        // The pages up to the chosen one must exist before the list can scroll to it. Page 1 is
        // left to refreshList1.
        if (page != 1) refreshList2(page);
        list->QScrollToPage(page);
    };
    pages.onTurned = [this](int page) {
        refreshList1(page);
        pagenum->setFocusIndex(page);
    };
}

// Keeps one page ready beyond the one shown. With 2 pages built, turning to page 2 builds page 3;
// turning back to page 1 then builds nothing, as 1 is neither the last built page nor the first
// call.
void VipIntro::refreshList1(int page) {
    if (isRepeatList) return;
    const int built = std::ssize(repeatList);
    if (built == 0 && page == 1) {
        for (int i = 0; i < kPagesAtOnce; ++i) buildPage();
    } else if (page == built) {
        buildPage();
    }
}

// Fills the gap for a jump: with 2 pages built, choosing page 5 builds 3, 4 and 5. The flag also
// ends the loop when the levels run out.
void VipIntro::refreshList2(int page) {
    while (!isRepeatList && std::ssize(repeatList) < page) buildPage();
}

void VipIntro::buildPage() {
    const int level = std::ssize(repeatList) + 1;
    if (level > pageCount()) {
        // Reached when the table yields no levels at all; otherwise the check at the end sets the
        // flag along with the last page.
        isRepeatList = true;
        return;
    }
    VipLevelPage& page = list->addPage<VipLevelPage>(level, *this);
    // Pushed even when the page has no pack and its handle is empty, or the later buttons would
    // slip to the wrong level. Readers therefore test the handle.
    btnDesc.push_back(page.button);
    repeatList.push_back(level);
    if (std::ssize(repeatList) >= pageCount()) isRepeatList = true;
}

void VipIntro::refresh(int level) {
    // Level 0 has to stop here, because 0 - 1 as a size_t would be a huge index.
    if (level < 1 || level > std::ssize(state1)) return;
    state1[size_t(level - 1)] = kPackBought;
    // A page not built yet needs no more than the new state, which it reads when it is built.
    if (level <= std::ssize(btnDesc) && btnDesc[size_t(level - 1)]) {
        QButton& button = *btnDesc[size_t(level - 1)];
        button.setTitle(strings::intro_vip_buyfin);
        button.setPushUpImage(Resource::RES_CHARGE_VIP_AWARDHS);
    }
}

void VipIntro::refreshVip() {
    // A gain can arrive while the open reply is still awaited; there is no progress bar to update
    // before init.
    if (!progress) return;
    showProgress();
    // Every pack up to the new level that was still locked can be bought now; one bought stays bought.
    const int reached = std::min<int>(player().vipLevel, std::ssize(state1));
    // With states 1, 2, 2, 2 and a new level of 3, levels 2 and 3 turn to 0, level 1 stays bought
    // and level 4 stays locked.
    for (int level = 1; level <= reached; ++level) {
        int& state = state1[size_t(level - 1)];
        if (state != kPackLocked) continue;
        state = kPackBuyable;
        if (level <= std::ssize(btnDesc) && btnDesc[size_t(level - 1)]) {
            // Only the face changes, since a locked pack's button already carries the buy title.
            btnDesc[size_t(level - 1)]->setPushUpImage(Resource::RES_CHARGE_VIP_AWARD);
        }
    }
    // The portrait follows the servers' word on the top-ups; before they have named one it stays as it is.
    if (!vipPacks().CZUrl.empty()) showPortrait(vipPacks().CZUrl);
    hide();
}

void VipIntro::hide() {
    // Without a next level there is nothing left to reach either.
    if (std::ssize(vipPacks().vip_state) != player().vipLevel && vipProgress().next) return;
    for (Node* shown : std::initializer_list<Node*>{vipStr2.get(), tianbi.get(), tianbiImg.get(), vipAni1.get()}) {
        if (shown) shown->setVisible(false);
    }
}

}  // namespace velmoran
