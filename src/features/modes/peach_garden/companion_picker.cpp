/*
 * Lists the player's companions one to a row and, when one is picked, records the choice in the
 * shared garden state, asks the server for the seed quality of that companion and field, and
 * closes. Rows are built from the live team rather than a copy, so building a row and picking one
 * both check the position against the team's present size.
 */
#include "features/modes/peach_garden/companion_picker.h"

#include "features/modes/peach_garden/farm_field.h"
#include "model/player.h"
#include "shell/requests.h"
#include "ui/gives_way.h"
#include "ui/list.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kDialog{520, 440};
constexpr float kRowHeight = 86;
constexpr float kTextLeft = 24;

}  // namespace

void PanTaoExpTree::open(int8_t fieldId) {
    pushUI(make<PanTaoExpTree>(fieldId));
}

PanTaoExpTree::PanTaoExpTree(int8_t fieldId) : QDialog(strings::pantao_selectRole, kDialog), fieldId_(fieldId) {
    publishAs(inst);
    // As tall as a window: the garden's title and way back give way to it.
    add<StandsOverScreen>();
    auto& list = add<QList>(contentWidth(), contentHeight()).at(inner(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
    list.setMargin(6);
    list_ = list;
    // A row is made as it comes into view, however many companions the player has.
    list.addLazy(int(player().pets.size()), {list.w(), kRowHeight}, [this, width = list.w()](int position) {
        // Positions count from 1 and the team from 0, so position 1 shows pets[0]; a position past
        // the end yields a blank row.
        auto row = make<QListItemYellow>(width, kRowHeight);
        // The team may have shrunk since the picker opened.
        if (size_t(position) > player().pets.size()) return row;
        const Pet& companion = player().pets[size_t(position - 1)];
        row->add<QLabel>(companion.name, heading(24, COLOR_GOLD).outlined())
            .at(kTextLeft, row->h() * 0.7f, ANCHOR_LEFTCENTER);
        row->add<QLabel>(strings::pantao_chuZhan(companion.level), plain(20).shadowed())
            .at(kTextLeft, row->h() * 0.3f, ANCHOR_LEFTCENTER);
        row->add<QLabel>(format("经验：%d/%d", companion.exp, companion.levelUpExp), plain(20, COLOR_GREEN).shadowed())
            .at(row->w() - 16, row->h() * 0.3f, ANCHOR_RIGHTCENTER);
        if (position == 1) guideItem = *row;
        return row;
    });
    list.onSelected = [this](int position) {
        // The lower bound matters too: position 0 less one would wrap to a huge unsigned index.
        if (position >= 1 && size_t(position) <= player().pets.size()) choose(player().pets[size_t(position - 1)].id);
    };
}

void PanTaoExpTree::choose(int32_t companionId) {
    const Pet* companion = player().getPet(companionId);
    if (!companion) return;
    // Equality is refused as well: for a player at level 30, a companion at 30 gets the message
    // and one at 29 passes.
    if (companion->level >= player().level) return Dialog::openErrorMessage(strings::pantao_text1);
    PeachGardenState& garden = peachGarden();
    // Stored before the request goes out, so the choice is in place by the time an answer is
    // handled.
    garden.fieldId = fieldId_;
    garden.playerId = companionId;
    sendAndWait(FINCA_GetSeedQualityRequest{.companionId = companionId, .fieldId = fieldId_});
    popClose();
}

void PanTaoExpTree::onCleanup() {
    QDialog::onCleanup();
    gc();
}

}  // namespace velmoran
