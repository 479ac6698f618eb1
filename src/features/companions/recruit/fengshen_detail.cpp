/*
 * Builds the hall's detail panel and rewrites it in place for whichever row is shown. buildDetail
 * makes blank labels and placeholder pictures and keeps handles to them, so it has to run before
 * setInfo, which fills them from the row in growthTables(). setInfo leaves index, plateEnabled and
 * levelEnabled behind it. refreshRes tests that same row again against the tokens now held, and
 * tapRecruit reads the two flags to choose between sending a request and explaining what is
 * lacking.
 */
#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "content/util.h"
#include "features/companions/recruit/fengshen.h"
#include "features/companions/recruit/job_badge.h"
#include "features/companions/recruit/recruit_reveal.h"
#include "features/companions/recruit/token_counters.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "protocol/credit.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "ui/animation.h"
#include "ui/audio_manager.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/panel.h"

// The hall's detail panel: the selected companion, its terms, and the buttons that act on it.
namespace velmoran {
namespace {

constexpr Size kPanel{450, 480};
constexpr float kPanelRight = 20;
constexpr float kPanelBottom = 30;
constexpr float kFigureFoot = 225;
constexpr float kFigureScale = 1.5f;
constexpr float kStatsColumn = 210;
constexpr float kTextWidth = 390;
constexpr int kFigureZ = 2;

// Rows count from 1 and the list from 0, so row 1 reads element 0. The row is not checked here: it
// must lie within 1 and the list's size, which setInfo and refreshRes test before they call.
const RecruitableCompanion& rowAt(int row) {
    return growthTables().companionData[static_cast<size_t>(row - 1)];
}

Color termColor(bool met) {
    return met ? COLOR_GREEN : COLOR_RED;
}

std::string_view termMark(bool met) {
    return met ? Resource::RES_CHECKBOX : Resource::RES_ERROR;
}

}  // namespace

// On a screen 960 wide this is 960 - 20 - 450 = 490. buildDetail halves it to stand the figure in
// the middle of the space left of the panel, here at 245.
float Fengshen::detailLeft() {
    return sw() - kPanelRight - kPanel.width;
}

void Fengshen::buildDetail() {
    figureSpot_ = {detailLeft() / 2, kFigureFoot};
    add<QImage>(Resource::RES_BATTLE_SHADOW).scale(kFigureScale).at(figureSpot_);
    jianbao = add<QButton>(Resource::RES_FENGSHEN_JIANBAO, strings::fengshen_treasure,
                           ButtonOptions{.title = heading(20, COLOR_TITLE)})
                  .at(detailLeft() - 80, kFigureFoot + 60);
    Placing(*jianbao->title).at(jianbao->w() / 2, 0, ANCHOR_TOPCENTER);
    jianbao->setDefaultEffect();
    jianbao->onClicked = [this] { openPavilion(findParent()); };

    QPanelT1& panel = add<QPanelT1>(kPanel).at(detailLeft(), kPanelBottom, ANCHOR_BOTTOMLEFT);
    const float top = panel.inner(ANCHOR_TOPLEFT).y;
    const float left = panel.inner(ANCHOR_TOPLEFT).x + 10;
    detail_.badge = panel.add<QImage>(Resource::RES_TIANSHIX).at(left, top - 24, ANCHOR_LEFTCENTER);
    detail_.name =
        panel.add<QLabel>("", heading(26).outlined()).at(detail_.badge->right() + 10, top - 24, ANCHOR_LEFTCENTER);
    QButton& biography =
        panel.add<QButtonGreenSmall>(strings::fengshen_biography).at(panel.inner(ANCHOR_TOPRIGHT) + Point{-50, -24});
    biography.onClicked = [this] { showBiography(); };

    // The order is shared with the values in setInfo, which fills stats[n] from its own nth value;
    // reorder one and the numbers stand under the wrong captions.
    const std::array<std::string_view, 4> captions{strings::fengshen_life, strings::fengshen_firstStrike,
                                                   strings::fengshen_magicArts, strings::fengshen_force};
    // Two captions to a row: n = 3 gives row 1 and column 1, so it stands at left + 210 and top -
    // 100, with its value 50 further right.
    for (size_t n = 0; n < captions.size(); ++n) {
        const auto [row, column] = std::div(static_cast<int>(n), 2);
        const Point place{left + static_cast<float>(column) * kStatsColumn, top - 70 - static_cast<float>(row) * 30};
        panel.add<QLabel>(captions[n], plain(20, COLOR_TITLE).outlined()).at(place, ANCHOR_LEFTCENTER);
        detail_.stats[n] = panel.add<QLabel>("", plain(20).outlined()).at(place + Point{50, 0}, ANCHOR_LEFTCENTER);
    }
    detail_.skill = panel.add<QLabel>("", plain(20, COLOR_YELLOW).outlined()).at(left, top - 140, ANCHOR_LEFTCENTER);
    detail_.desc = panel.add<QText>(Size{kTextWidth, 70}, plain(18)).at(left, top - 156, ANCHOR_TOPLEFT);
    buildTerms(panel);
}

// The term rows hang from the band, not from the panel's top: moving the band takes both rows
// along, while the recruit button keeps its own distance from the panel's bottom. Both marks share
// one x, so that they line up whatever the width of the text before them.
void Fengshen::buildTerms(QWidget& panel) {
    const float left = panel.inner(ANCHOR_TOPLEFT).x + 10;
    const float middle = panel.contentBox().center().x;
    QPanelSeparateLine& band =
        panel.add<QPanelSeparateLine>(panel.contentWidth()).at(middle, panel.inner(ANCHOR_BOTTOMLEFT).y + 200);
    band.add<QLabel>(strings::fengshen_recruitTerm, heading(22, COLOR_TITLE).outlined()).centered();
    const float brandRow = band.bottom() - 28;
    const float levelRow = brandRow - 40;
    // Colour 0 and the error marks below are only there until setInfo sets the pictures of the
    // row.
    detail_.brandIcon = panel.add<QImage>(Resource::RES_JIANBAOGE_PAIZI(0)).at(left + 20, brandRow);
    detail_.brandCount = panel.add<QLabel>("", plain(22).outlined()).at(left + 46, brandRow, ANCHOR_LEFTCENTER);
    detail_.brandMark = panel.add<QImage>(Resource::RES_ERROR).at(middle + 90, brandRow);
    detail_.levelLine = panel.add<QLabel>("", plain(22).outlined()).at(left + 4, levelRow, ANCHOR_LEFTCENTER);
    detail_.levelMark = panel.add<QImage>(Resource::RES_ERROR).at(middle + 90, levelRow);

    zhaomu = panel.add<QButtonGreen>(strings::fengshen_recruit).at(middle, panel.inner(ANCHOR_BOTTOMLEFT).y + 40);
    zhaomu->onClicked = [this] { tapRecruit(); };
}

// A row out of range returns before anything is touched, so the panel and index keep the last row
// shown.
void Fengshen::setInfo(int row) {
    // The pavilion's way back names the selected row even of a hall whose list came empty.
    if (row < 1 || row > std::ssize(growthTables().companionData)) return;
    index = row;
    const RecruitableCompanion& shown = rowAt(row);
    // The figure is made anew for each row rather than changed, so the old one has to go first or
    // both would stand on the same spot. The handle is still empty on the first call.
    if (detail_.animation) detail_.animation->removeFromParent();
    detail_.animation =
        add<QAnimation>(Figure(shown.image), CtnAnimate::RIGHT_WAIT).z(kFigureZ).scale(kFigureScale).at(figureSpot_);

    detail_.badge->setPicture(jobBadge(shown.jobTitle));
    detail_.name->setString(fmt::format("{} {}{}", shown.name, shown.level, strings::fengshen_series));
    // The item colours one step up, as a companion's are, save the top quality: red, where one step past the item
    // colours would fall back to the grey of the lowest.
    detail_.name->setTextColor(Util::getCompNameQualityColor(shown.quality));
    // The name starts where the badge ends, so it is placed again after the badge has its new
    // picture, whose width may differ. Only x changes.
    detail_.name->setPos(detail_.badge->right() + 10, detail_.name->y());
    const std::array<int32_t, 4> values{shown.hp, shown.skillValue, shown.magicValue, shown.powerValue};
    for (size_t n = 0; n < values.size(); ++n) detail_.stats[n]->setString(std::to_string(values[n]));
    detail_.skill->setString(fmt::format("{}{}", strings::fengshen_skill, shown.skill));
    detail_.desc->setText(shown.desc);

    detail_.brandIcon->setPicture(Resource::RES_JIANBAOGE_PAIZI(static_cast<int>(shown.resType)));
    detail_.levelLine->setString(fmt::format("{}{}", strings::fengshen_needlevel, shown.companionLevel));
    // With a price of 5 and 3 tokens held, the count reads 5 in red and the button's look is off.
    // The same row as a rejoin reads 0 in green, and the look is on.
    const recruit::Terms terms = recruit::termsOf(shown, player().jadeBrand, player().level);
    detail_.brandCount->setString(std::to_string(terms.shownCount));
    showBrandTerm(terms.plateEnabled);
    levelEnabled = terms.levelEnabled;
    detail_.levelLine->setTextColor(termColor(levelEnabled));
    detail_.levelMark->setPicture(termMark(levelEnabled));
    showLook(terms.active());
    zhaomu->setTitle(terms.rejoin ? strings::fengshen_reportDuty : strings::fengshen_recruit);
}

// Sets the flag together with its colour and mark, so that what tapRecruit tests agrees with what
// the panel shows.
void Fengshen::showBrandTerm(bool met) {
    plateEnabled = met;
    detail_.brandCount->setTextColor(termColor(met));
    detail_.brandMark->setPicture(termMark(met));
}

void Fengshen::showLook(bool active) {
    zhaomu->setEnabled(active);
}

void Fengshen::refreshRes() {
    showTokens(res);
    // A hall whose list came empty shows no row whose terms could be tested.
    if (index < 1 || index > std::ssize(growthTables().companionData)) return;
    // The tokens as they are now decide, even for one who would be called back; the count keeps what it shows.
    const RecruitableCompanion& shown = rowAt(index);
    const bool met = recruit::brandMet(shown, player().jadeBrand);
    showBrandTerm(met);
    // Too few tokens settle the look alone, so the level is not tested again and levelEnabled
    // keeps its last value. If the tokens fall from 8 to 3 at a price of 5, the count turns red
    // here and the look goes off.
    if (!met) return showLook(false);
    levelEnabled = recruit::levelMet(shown, player().level);
    showLook(levelEnabled);
}

void Fengshen::tapRecruit() {
    if (plateEnabled && levelEnabled) {
        // The id sent is also what addRecruit matches the answer by, and that answer closes the
        // waiting dialog opened here.
        sendAndWait(USER_CompanionRecuritRequest{rowAt(index).id});
        return Dialog::openWaiting(findParent(), strings::fengshen_recruitting);
    }
    // With both terms unmet DES3 is shown, with only the level unmet DES1, and with only the
    // tokens unmet DES2.
    Dialog::openMessage(!plateEnabled && !levelEnabled ? strings::fengshen_DES3
                        : !levelEnabled                ? strings::fengshen_DES1
                                                       : strings::fengshen_DES2);
}

void Fengshen::showBiography() {
    const RecruitableCompanion& shown = rowAt(index);
    // A figure without a voice gives an empty name, and the biography then opens in silence.
    if (const std::string voice = voiceOf(shown.image); !voice.empty()) AudioManager::playEffect(voice);
    ItemTips::showTips(Biography{shown.legend}, *this, {FENGSHEN_SCENE});
}

void Fengshen::openPavilion(Node& parent) {
    sendAndWait(CREDIT_openPanelRequest{});
    Dialog::openWaiting(parent, strings::sys_pleaseWaiting);
}

}  // namespace velmoran
