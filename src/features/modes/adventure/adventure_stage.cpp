/*
 * Shows one gate's dialog and turns the ticks under the heads into a fight request.
 * createStageInfo builds the dialog from adventureData() and lets loadHead fill the row of heads;
 * a changed tick passes through changeSelect, and fight sends the heroes still ticked. The
 * record's counts drive this: place 1 is how many may fight, place 2 the tries left, and the
 * places from 3 on hold the ids that start ticked. heroes_ runs parallel to the row of heads, the
 * player in front, so the two are rebuilt together.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/resource.h"
#include "content/util.h"
#include "features/modes/adventure/adventure.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "shell/fights.h"
#include "shell/routes.h"
#include "shell/widgets/prize_cell.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/line.h"
#include "ui/panel.h"
#include "ui/screen_stack.h"
#include "ui/window.h"

// The stage dialog of the gates: who may fight, the gate's prizes and its tries, the formation and the fight.
namespace velmoran {
namespace {

constexpr Size kDialog{650, 450};
constexpr float kHeadGap = 96;
constexpr float kBelowTitle = 24;
constexpr Color kDim{0, 0, 0, 125};

}  // namespace

void Adventure::createStageInfo(const std::string& title) {
    const AdventureData& data = adventureData();
    heroes_.clear();
    if (stageDialog_) stageDialog_->popClose();
    auto& dialog = add<QDialog>(title, kDialog, kTransparent).z(20).get();
    // Below the gates' own title plate.
    dialog.setPos(dialog.pos() - Point{0, kBelowTitle});
    stageDialog_ = dialog;
    dialog.addButtons({"布阵", "破关"});
    dialog.buttons[0]->onClicked = [this] { openFormation(); };
    dialog.buttons[1]->onClicked = [this] { fight(); };

    QPanelT1& panel = *dialog.panel;
    const float width = panel.contentWidth();
    const Point top = panel.inner(ANCHOR_TOPLEFT);
    auto& limit =
        panel.add<QLabel>("本关上阵武将上限", heading(20, COLOR_YELLOW)).at(top.x, top.y - 14, ANCHOR_LEFTCENTER);
    panel.add<QLabel>(fmt::format("{}人", data.count(1)), plain(20, COLOR_GREEN))
        .at(limit.x() + limit.w() + 8, limit.y(), ANCHOR_LEFTCENTER);
    heroRow_ = panel.add<QWidget>(width, 130).at(top.x, top.y - 36, ANCHOR_TOPLEFT);
    loadHead();

    // y runs down the panel from here: each label lowers it first and the parts beside it read the
    // lowered value. The prizes' caption stands at top.y - 204, the tries at top.y - 274.
    float y = top.y - 180;
    panel.add<QLine>(width).at(top.x + width / 2, y);
    auto& prizes = panel.add<QLabel>("破关奖励", heading(20, COLOR_YELLOW)).at(top.x, y -= 24, ANCHOR_LEFTCENTER);
    // The dialog does not scroll: the prizes stop at its edge.
    const float prizesLeft = prizes.x() + prizes.w() + 16;
    const PrizeCellOptions framed{.counted = false, .background = std::string(Resource::RES_SELECTED_GOLD)};
    panel.add<PrizeRow>(data.prizeItem, framed, 10, top.x + width - prizesLeft)
        .at(prizesLeft, y - 4, ANCHOR_LEFTCENTER);
    auto& tries = panel.add<QLabel>("剩余挑战次数", heading(20, COLOR_YELLOW)).at(top.x, y -= 70, ANCHOR_LEFTCENTER);
    panel.add<QLabel>(fmt::format("{}次", data.count(2)), plain(20, COLOR_GREEN))
        .at(tries.x() + tries.w() + 8, tries.y(), ANCHOR_LEFTCENTER);
}

void Adventure::loadHead() {
    // A formation reply also calls this, perhaps with no stage dialog open. The ticks are then
    // taken from the record again, so changes made in the dialog since it opened are dropped.
    if (!stageDialog_ || !heroRow_) return;
    QWidget& row = *heroRow_;
    row.removeAllChildren();
    const AdventureData& data = adventureData();
    // With counts of 3, 2, 501 and 502, the limit is 3, the tries are 2, and heroes 501 and 502
    // start ticked. Starting at place 3 keeps the first two numbers from being taken for ids.
    const auto firstTicked = [&](int32_t id) {
        for (size_t place = 3; place <= data.countData.size(); ++place) {
            if (data.count(place) == id) return true;
        }
        return false;
    };
    Player& self = player();
    std::vector<const AbstractUnit*> units{&self};
    for (const int32_t id : self.getAlreadyOnPets()) {
        if (const Pet* pet = self.getPet(id)) units.push_back(pet);
    }
    heroes_.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        const AbstractUnit& unit = *units[i];
        // Heroes are numbered from 1 and the player is always 1: changeSelect relies on that to
        // keep the player in, and fight to skip the first entry.
        const int hero = static_cast<int>(i) + 1;
        const int32_t id = unit.isPlayer() ? self.id : unit.id;
        // The player fights every gate, whatever the gate's last team said.
        const bool ticked = unit.isPlayer() || firstTicked(id);
        const float x = kHeadGap / 2 + static_cast<float>(i) * kHeadGap;
        auto& frame = row.add<QImage>(Resource::RES_BUZHEN_HEAD_BEIJING).scale(0.7F).at(x, 80);
        frame.add<QImage>(Figure(unit.isPlayer() ? Figure::kPlayer : unit.iconId).head()).centered();
        row.add<QLabel>(unit.name, heading(16, Util::getCompNameQualityColor(unit.quality)).outlined()).at(x, 36);
        auto& check = row.add<QCheckBox>(ticked).at(x, 12);
        heroes_.push_back({id, ticked, check});
        check.onStateChanged = [this, hero](bool state) { changeSelect(state, hero); };
        frame.setEnableTouch(true);
        frame.onClicked = [this, hero] {
            const auto at = static_cast<size_t>(hero - 1);
            // Going through the check box lets its callback run changeSelect, so a tap on the head
            // obeys the same limits as a tap on the box.
            if (at < heroes_.size() && heroes_[at].check) heroes_[at].check->setState(!heroes_[at].ticked);
        };
    }
}

bool Adventure::changeSelect(bool state, int hero) {
    if (ticking_ || hero < 1 || static_cast<size_t>(hero) > heroes_.size()) return false;
    Hero& chosen = heroes_[static_cast<size_t>(hero - 1)];
    const auto undo = [&](bool back) {
        // Setting the box calls changeSelect again through onStateChanged. ticking_ turns that
        // inner call away, or the undo would be judged as a new choice.
        ticking_ = true;
        chosen.ticked = back;
        if (chosen.check) chosen.check->setState(back);
        ticking_ = false;
    };
    if (hero == 1 && !state) {
        undo(true);
        Dialog::openErrorMessage("主角不能下阵");
        return false;
    }
    // Stored before counting, so that the count includes this hero as well as the player. With a
    // limit of 3 and three ticked, a fourth tick makes 4 and is taken back.
    chosen.ticked = state;
    const int32_t limit = adventureData().count(1);
    const auto ticked = std::ranges::count_if(heroes_, &Hero::ticked);
    if (ticked > limit) {
        undo(false);
        Dialog::openErrorMessage(fmt::format("本关只能上阵{}人！", limit));
        return false;
    }
    return true;
}

void Adventure::fight() {
    const int32_t tries = adventureData().count(2);
    // When restartCount_ is 0 as well, no reset may be offered, so this test has to come before
    // the one on the tries alone.
    if (restartCount_ == 0 && tries == 0) return Dialog::openErrorMessage("挑战次数已用完，请明日再挑战");
    if (tries == 0) {
        Dialog::openConfirm("挑战次数已用完，重新开始可获得更多宝石。现在重新开始吗？",
                            [self = Handle<Adventure>(*this)] {
                                // The question may outlive the screen, so the handle is tested
                                // before use.
                                if (!self) return;
                                if (adventureData().isHaveBox())
                                    return Dialog::openErrorMessage("还有奖励未领取，请领取奖励");
                                self->sendReset();
                            });
        return;
    }
    Player& self = player();
    passworldGate_BattleRequest request{.stage = static_cast<int8_t>(clickIndex_), .heroes = {self.id}};
    const std::vector<int32_t> onBoard = self.getAlreadyOnPets();
    for (size_t i = 1; i < heroes_.size(); ++i) {
        // The formation is read again: a hero who has left it meanwhile does not fight.
        if (heroes_[i].ticked && std::ranges::find(onBoard, heroes_[i].id) != onBoard.end()) {
            request.heroes.push_back(heroes_[i].id);
        }
    }
    startFight({.battleResultType = BattleResultType::Adventure}, request);
}

void Adventure::openFormation() {
    // The shade goes up before the window so that it lies beneath it. It has to go again when the
    // window closes, or at once if no window came, or it would stay over the gates.
    auto& dim = pushUI(make<QLayer>(kDim));
    dim.setEnableTouch(true, true);
    const Handle<QLayer> shade = dim;
    auto* window = dynamic_cast<QWindow*>(open(route::Formation{}));
    if (!window) {
        dim.removeFromParent();
        return;
    }
    window->onClosed = [shade] {
        if (shade) shade->removeFromParent();
    };
}

}  // namespace velmoran
