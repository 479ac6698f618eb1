/*
 * Lets the player pick one guild member to guard a treasure run. The candidates are copied once
 * into a shared vector when the dialog is built, and both the row maker and the tap handler hold
 * that copy, so a row and a tap on it mean the same member even if the escort data changes
 * meanwhile. A tap on a member with guard runs left hands that member to the treasure dialog and
 * closes the list.
 */
#include "features/modes/escort/escort_lists.h"

#include "features/modes/escort/escort_data.h"
#include "features/modes/escort/xun_bao.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kRowHeight = 60;
constexpr Size kPicker{QDialog::STD_SIZE.width + 150, QDialog::STD_SIZE.height};

}  // namespace

EscortLists::EscortLists() : QDialog("护送列表", kPicker) {
    publishAs(inst);
    auto& list = add<QList>(contentWidth() - 16, contentHeight() - 16).at(inner(ANCHOR_CENTER));
    const float width = list.w();
    // The rows are made as they come into view, so that a guild of any size opens at once, from the candidates as
    // they were when the list opened.
    auto shown = std::make_shared<const std::vector<EscortCandidate>>(escortState().escortDatas);
    list.addLazy(int(shown->size()), {width, kRowHeight}, [shown, width](int position) {
        // Positions count from 1, so position 1 reads element 0.
        const EscortCandidate& member = (*shown)[size_t(position - 1)];
        auto row = make<QListItemLine>(width, kRowHeight);
        const float y = row->h() / 2;
        const LabelStyle white = plain(20).shadowed();
        const LabelStyle yellow = plain(20, COLOR_YELLOW).shadowed();
        row->add<QLabel>(member.name, white).at(10, y, ANCHOR_LEFTCENTER);
        row->add<QLabel>(format("%d级", member.level), white).at(width * 0.2f, y, ANCHOR_LEFTCENTER);
        row->add<QLabel>(format("Torvan%d级", member.vipLevel), yellow).at(width * 0.3f, y, ANCHOR_LEFTCENTER);
        row->add<QLabel>(format("战斗力：%d", member.power), white).at(width * 0.5f, y, ANCHOR_LEFTCENTER);
        row->add<QLabel>(format("今日还可护送%d次", member.guardsLeft), yellow).at(width - 10, y, ANCHOR_RIGHTCENTER);
        return row;
    });
    list.onSelected = [this, shown](int position) {
        const std::vector<EscortCandidate>& rows = *shown;
        // The sign is tested before the cast: a negative position turned into size_t would become
        // a huge number.
        if (position < 1 || size_t(position) > rows.size()) return;
        const EscortCandidate& member = rows[size_t(position - 1)];
        // The list stays open after this message, so that another member can be chosen.
        if (member.guardsLeft <= 0) return Dialog::openErrorMessage("护送次数已经用完啦！");
        // The treasure dialog may have closed in the meantime; then the choice goes nowhere and
        // the list just closes.
        if (XunBao* dialog = XunBao::inst.get()) dialog->chooseGuard(member);
        popClose();
    };
}

void EscortLists::onEnter() {
    QDialog::onEnter();
    // onExit clears inst, so entering again has to publish the dialog anew.
    publishAs(inst);
}

void EscortLists::onExit() {
    QDialog::onExit();
    inst = nullptr;
}

}  // namespace velmoran
