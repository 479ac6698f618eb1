/*
 * Builds a two-sided hub from a copy of the player's activity list, with rows on the left and
 * details of the focused row on the right. Selecting a row runs setInfo, which fills the details
 * and enables the button according to the player's stage progress. The button runs join, which
 * checks the focused row again and hands it to enter to open its destination. List positions count
 * from 1 and listdata_ from 0, so each crossing between them shifts by one.
 */
#include "features/modes/sky_activity/sky_activity.h"

#include <algorithm>
#include <memory>

#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"
#include "shell/routes.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/panel.h"
#include "ui/screen_stack.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr Size kRow{216, 62};
constexpr float kListWidth = 232;
constexpr float kGap = 12;
constexpr float kDescHeight = 84;
constexpr float kTextGap = 8;
/// The activity stages are known by their place in the list alone.
constexpr int kActivityStageRow = 5;

std::string pictureOf(SkyActivityId id) {
    return Resource::RES_SKY_ACTIVITY_PIC(static_cast<int>(id));
}

/// Opens a window over the hub; false when nobody builds it yet.
template <class R>
bool openWindow() {
    return open(R{}) != nullptr;
}

}  // namespace

SkyActivity::SkyActivity() : QWindow(strings::skyact_title) {
    publishAs(inst);
    setEnableTouch(true, true);
    listdata_ = player().activityInfos;
    buildList();
    buildDetails();
    // The focus moves only after both halves exist, since a selection ends in setInfo, which
    // dereferences the handles of the details.
    list_->setFocusIndex(1);
    // With no entry, index 1 is out of range, so this call takes setInfo's blank branch.
    if (listdata_.empty()) setInfo(1);
}

void SkyActivity::buildList() {
    const Point top = inner(ANCHOR_TOPLEFT);
    auto& list = add<QList>(kListWidth, contentHeight() - kGap).at(top.x + 4, top.y - kGap / 2, ANCHOR_TOPLEFT);
    list_ = list;
    list.setMargin(6);
    // The rows keep the titles that they were built with; each is made as it comes into view, so that however many
    // activities the server lists, the hub holds only the rows that it shows.
    auto titles = std::make_shared<std::vector<std::string>>();
    // The row maker holds its own shared copy of the titles, so a row made after refreshActivity
    // has replaced listdata_ still indexes a vector of the length given to addLazy. Position 1
    // reads element 0.
    for (const ActivityData& entry : listdata_) titles->push_back(entry.title);
    list.addLazy(int(titles->size()), kRow, [titles](int position) {
        auto row = make<QListItemYellow>(kRow.width, kRow.height);
        row->add<QLabel>((*titles)[size_t(position - 1)], heading(24).shadowed()).centered();
        return row;
    });
    list.onSelected = [this](int position) { setInfo(position); };
}

// Lays the details out from the top down: y starts at the panel's top edge and drops by the height
// of the part just placed plus a gap, so a new part must lower y for what follows it.
void SkyActivity::buildDetails() {
    const Point top = inner(ANCHOR_TOPRIGHT);
    const float width = contentWidth() - kListWidth - kGap;
    auto& content = add<QPanelT1>(width, contentHeight() - kGap).at(top.x - 4, top.y - kGap / 2, ANCHOR_TOPRIGHT);
    const float inside = content.contentWidth();
    const Point corner = content.inner(ANCHOR_TOPLEFT);

    // An empty list still needs some picture here, because its scaled height places the text below
    // it; setInfo hides it afterwards.
    const SkyActivityId first = listdata_.empty() ? SkyActivityId::Escort : listdata_.front().id;
    auto& pic = content.add<QImage>(pictureOf(first)).at(corner, ANCHOR_TOPLEFT);
    // One scale for every picture: they are all drawn at one size.
    if (pic.w() > 0) pic.setScale(inside / pic.w());
    pic_ = pic;
    // For example, a picture of 500 by 200 in an inner width of 400 is scaled by 0.8 and takes up
    // 160 of height.
    float y = corner.y - pic.h() * pic.scaleY() - kTextGap;

    auto& panel = content.add<QPanelText>(inside, kDescHeight).at(corner.x, y, ANCHOR_TOPLEFT);
    auto& desc = panel.add<QText>(Size{panel.contentWidth(), panel.contentHeight()}, plain(18))
                     .at(panel.inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    desc_ = desc;
    y -= kDescHeight + kTextGap;

    auto& condition =
        content.add<QLabel>("开放条件：", heading(20, COLOR_YELLOW).outlined()).at(corner.x, y, ANCHOR_TOPLEFT);
    condition_ = condition;
    const float textLeft = corner.x + condition.w() + 4;
    infoLabel_ = content.add<QText>(Size{inside - condition.w() - 4, 50}, plain(20)).at(textLeft, y, ANCHOR_TOPLEFT);
    y -= condition.h() + kTextGap;

    reTitle_ = content.add<QLabel>("奖励", heading(20, COLOR_YELLOW).outlined()).at(corner.x, y, ANCHOR_TOPLEFT);
    rewardLabel_ = content.add<QText>(Size{inside - condition.w() - 4, 50}, plain(20)).at(textLeft, y, ANCHOR_TOPLEFT);

    auto& button = content.add<QButtonGreen>(strings::skyact_enterActivit).inside(ANCHOR_BOTTOMRIGHT, 6);
    button.onClicked = [this] { join(); };
    joinBtn = button;
}

void SkyActivity::refreshActivity() {
    // The entries are replaced before the focus moves, because the selection handler reads
    // listdata_ to fill the details.
    listdata_ = player().activityInfos;
    // The rows stay as they were built; only the entries behind them are new.
    list_->setFocusIndex(1);
}

void SkyActivity::setInfo(int index) {
    if (index < 1 || index > static_cast<int>(listdata_.size())) {
        // Nothing to show: an empty list leaves the details blank and the way in shut.
        pic_->setVisible(false);
        desc_->clear();
        infoLabel_->clear();
        rewardLabel_->clear();
        condition_->setVisible(false);
        reTitle_->setVisible(false);
        joinBtn->setEnabled(false);
        return;
    }
    const ActivityData& entry = listdata_[static_cast<size_t>(index - 1)];
    pic_->setVisible(true);
    reTitle_->setVisible(true);
    pic_->setPicture(pictureOf(entry.id));
    desc_->setText(entry.desc);
    rewardLabel_->setText(entry.prizeInfo);
    infoLabel_->setText(entry.openInfo);
    // A passed stage hides the condition and enables the button; otherwise the button is disabled
    // and the text says what opens the entry.
    const bool open = player().isStagePassed(entry.openStage);
    condition_->setVisible(!open);
    infoLabel_->setVisible(!open);
    joinBtn->setEnabled(open);
}

QListItem* SkyActivity::findWidget(SkyActivityId activityId) const {
    if (!shown_) return nullptr;
    const auto entry = std::ranges::find(listdata_, activityId, &ActivityData::id);
    if (entry == listdata_.end()) return nullptr;
    // The offset becomes a list position: an entry at offset 2 is row 3.
    return list_->get(static_cast<int>(entry - listdata_.begin()) + 1);
}

void SkyActivity::join() {
    const int row = list_->getFocusIndex();
    if (row < 1 || row > static_cast<int>(listdata_.size())) return;
    if (!joinBtn->enabled()) return Dialog::openErrorMessage("主人，级别不够，不能参加活动哟！");
    const ActivityData& entry = listdata_[static_cast<size_t>(row - 1)];
    // The stage is asked of the player again, because the button's state dates from the last
    // setInfo.
    if (!player().isStagePassed(entry.openStage)) return Dialog::openErrorMessage(entry.openInfo);
    enter(entry, row);
}

// The id is tried before the row: an entry whose id has its own case goes there even from row 5,
// and only another id in that row leads to the activity map. When a window does not open, the hub
// stays up and the result is false.
bool SkyActivity::enter(const ActivityData& entry, int row) {
    bool opened = false;
    switch (entry.id) {
        // A scene of its own: the hub goes with the home scene.
        case SkyActivityId::Escort: open(route::Escort{}); return true;
        case SkyActivityId::Fortune: opened = openWindow<route::Fortune>(); break;
        case SkyActivityId::SeizeTreasure: opened = openWindow<route::SeizeTreasure>(); break;
        case SkyActivityId::Adventure: opened = openWindow<route::Adventure>(); break;
        case SkyActivityId::GemHunt: opened = openWindow<route::GemHunt>(); break;
        default:
            if (row != kActivityStageRow) return false;
            open(route::ActivityMap{});
            return true;
    }
    if (opened) {
        // onClosed runs before the hub is taken down. Nothing after popClose touches a member, so
        // the hub need not outlive that call.
        if (onClosed) onClosed();
        popClose();
    }
    return opened;
}

void SkyActivity::onEnter() {
    QWindow::onEnter();
    shown_ = true;
    gc();
}

void SkyActivity::onExit() {
    QWindow::onExit();
    shown_ = false;
}

void SkyActivity::onCleanup() {
    QWindow::onCleanup();
    gc();
}

}  // namespace velmoran
