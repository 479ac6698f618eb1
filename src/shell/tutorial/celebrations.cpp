#include "shell/tutorial/celebrations.h"

#include <fmt/format.h>

#include "content/strings.h"
#include "engine/actions.h"
#include "ui/armature.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr int kArmatureZ = 30;
constexpr int kFigureZ = 20;
constexpr int kLightZ = 10;
constexpr float kBorder = 20;
constexpr float kButtonMargin = 12;
/// The title of the fairy's dance lies at her feet, as the level-up's animation does.
constexpr float kTitleDrop = -120;
/// The scale from which pictures grow, and at which they vanish.
constexpr float kSeed = 0.1f;
constexpr Seconds kGrowTime = 0.5;

/// One row of a stage's rewards.
struct RewardKind {
    int32_t PassStageUI::Amounts::*amount;
    const TableText* picture;
    std::string_view name;
};
constexpr RewardKind kRewardKinds[] = {
    {&PassStageUI::Amounts::exp, &Resource::RES_TASK_BONUS_NEWEXP, "经验"},
    {&PassStageUI::Amounts::copper, &Resource::RES_TONGBI, "铜钱"},
    {&PassStageUI::Amounts::yueli, &Resource::RES_YUELI_TEXT, "阅历"},
    {&PassStageUI::Amounts::prestige, &Resource::RES_SHENGWANG, "声望"},
};
constexpr float kFirstRowDrop = 40;
constexpr float kRowStep = 60;
/// How much smaller than a standard dialog the stage-clear popup is, and what its panel leaves below the rows.
constexpr Size kStageClearShrink{50, 80};
constexpr float kUnderRows = 105;
constexpr float kStandardRowsHeight = QDialog::STD_SIZE.height - kStageClearShrink.height - 2 * kBorder - kUnderRows;

Action grow(float scale = 1) {
    return act::scaleTo(kGrowTime, scale);
}

/// The level-up's figure: it bounces in, stands 1.5 s and vanishes, 2.1 s in all; then `end`.
Action figureDance(Callback<> end = {}) {
    return act::sequence({act::scaleTo(0.3, 1.1f), act::scaleTo(0.1, 0.9f), act::scaleTo(0.1, 1), act::delay(1.5),
                          act::scaleTo(0.1, kSeed), act::call(std::move(end))});
}

/// The light behind it, which turns half a round meanwhile.
void addLight(QWidget& content) {
    auto& light = content.add<QImage>(Resource::RES_NOTIFY_LIGHT).z(kLightZ).scale(kSeed).at({});
    light.runAction(act::sequence({act::scaleTo(0.3, 2.1f), act::scaleTo(0.1, 1.8f), act::scaleTo(0.1, 2),
                                   act::rotateBy(1.5, 180), act::scaleTo(0.1, kSeed)}));
}

}  // namespace

Celebration::Celebration() {
    // Beneath the content: nothing under the popup can be pressed while it is up.
    setEnableTouch(true, true);
}

void Celebration::finish() {
    if (std::exchange(isFinish_, true)) return;
    onFinished();
}

QWidget& Celebration::addPanel(Size shrink, float drop) {
    const Size size{QDialog::STD_SIZE.width - shrink.width, QDialog::STD_SIZE.height - shrink.height};
    auto& panel = add<QPanelDialog>(size).at(middle() - Point{0, drop}, ANCHOR_CENTER);
    panel.setBorder(Borders::all(kBorder));
    return panel;
}

void Celebration::addButton(QWidget& panel, std::string_view text) {
    auto& button = panel.add<QButtonGreen>(text).z(1).get();
    Placing(button).at(panel.w() / 2, button.h() / 2 + kButtonMargin, ANCHOR_CENTER);
    button.onClicked = [this] { finish(); };
}

NotifyCenterArmatureUI::NotifyCenterArmatureUI(AniId kind) : aniId(kind) {
    auto& content = add<QWidget>().at(middle());
    const bool isLevelUp = aniId == ANI_ID_LEVELUP;
    // Each popup has an armature of its own, so that two of one kind cannot take each other's end.
    armature = content.add<QArmature>(isLevelUp ? Resource::RES_NOTIFY_LEVELUP : Resource::RES_NOTIFY_TASK_ARM_FINISH)
                   .z(kArmatureZ)
                   .at(0, isLevelUp ? kTitleDrop : 0);
    armature->onMovementEvent = [this](MovementEvent event) {
        // Its start comes at once, and would end the popup before it is seen.
        if (event != MovementEvent::Start) finish();
    };
    armature->play();
    if (isLevelUp) createDiaoChan(content);
}

void NotifyCenterArmatureUI::createDiaoChan(QWidget& content) {
    auto& figure = content.add<QImage>(Resource::RES_GUILD_GIRL).z(kFigureZ).scale(kSeed).at({0, -50}, {0.5f, 0.2f});
    figure.runAction(figureDance([this] {
        finish();
        Dialog::close();
    }));
    addLight(content);
}

DiaochanUI::DiaochanUI() {
    auto& content = add<QWidget>().at(middle());
    auto& title = content.add<QImage>(Resource::RES_NOTIFY_LEVEL_UP).z(kArmatureZ).scale(kSeed).at({0, kTitleDrop});
    title.runAction(figureDance());
    auto& figure = content.add<QImage>(Resource::RES_NOTIFY_DIAOCHAN).z(kFigureZ).scale(kSeed).at({}, {0, 0.5f});
    figure.runAction(figureDance([this] { finish(); }));
    addLight(content);
}

NewFunctionUI::NewFunctionUI(FunctionId /*id*/, const std::string& icon) {
    QWidget& panel = addPanel({50, 100});
    auto& text = panel.add<QPanelText>(panel.contentWidth(), panel.contentHeight() - 100).inside(ANCHOR_TOPCENTER);
    addButton(panel, strings::sys_gotit);

    auto& light = text.add<QImage>(Resource::RES_FENGSHEN_ZHUANGUANG).centered();
    const Action breathe = act::sequence({act::scaleTo(0.7, 1.7f), act::scaleTo(0.7, 2)});
    light.runAction(act::forever(act::spawn({act::rotateBy(1.4, 180), breathe})));
    if (!icon.empty()) {
        const bool hasCaption = icon.find("home_") == std::string::npos;
        std::string picture = icon;
        if (const size_t suffix = picture.rfind(".pvr.ccz"); hasCaption && suffix != std::string::npos) {
            picture.replace(suffix, std::string_view(".pvr.ccz").size(), "_notitle.pvr.ccz");
        }
        auto& face = text.add<QImage>(picture).z(10).scale(kSeed).centered();
        // A building is taller than an icon, and must keep inside the panel.
        face.runAction(grow(std::min(1.0f, text.h() / face.h())));
    }
    panel.add<QArmature>(Resource::RES_NOTIFY_NEWFUNC_OPEN).z(kArmatureZ).at(panel.w() / 2, panel.h()).play();
}

PassStageUI::PassStageUI(const Amounts& amounts) {
    std::vector<const RewardKind*> rows;
    for (const RewardKind& kind : kRewardKinds) {
        if (amounts.*kind.amount > 0) rows.push_back(&kind);
    }
    // Two rows fit the standard panel; more make it taller, so that none runs under the button.
    const float rowsHeight = 2 * kFirstRowDrop + kRowStep * float(std::max<size_t>(rows.size(), 1) - 1);
    const float growth = std::max(0.0f, rowsHeight - kStandardRowsHeight);
    QWidget& panel = addPanel({kStageClearShrink.width, kStageClearShrink.height - growth});
    auto& text = panel.add<QPanelText>(panel.contentWidth(), panel.contentHeight() - kUnderRows).inside(ANCHOR_TOPLEFT);
    addButton(panel, amounts.isCon ? std::string_view(strings::information_receive) : "确 定");

    const float x = text.w() / 4;
    float y = text.h() - kFirstRowDrop;
    for (const RewardKind* kind : rows) {
        text.add<QImage>(*kind->picture).scale(1.4f).at(x, y, ANCHOR_CENTER);
        text.add<QLabel>(kind->name, plain(28).shadowed()).at(x + 50, y, ANCHOR_LEFTCENTER);
        text.add<QLabel>(fmt::format("+{}", amounts.*kind->amount), plain(30, COLOR_YELLOW).shadowed())
            .at(x + 130, y, ANCHOR_LEFTCENTER);
        // The middle of a panel grown for more rows would cross one: there, a line parts each row from the next.
        if (rows.size() > 2 && kind != rows.back()) text.add<QLine>(text.w()).at(text.w() / 2, y - kRowStep / 2);
        y -= kRowStep;
    }
    if (rows.size() <= 2) text.add<QLine>(text.w()).centered();
    panel.add<QImage>(Resource::RES_NOTIFY_STAGE_CLEAR).z(1).at(panel.w() / 2, panel.h(), ANCHOR_CENTER);
}

NewPetUI::NewPetUI(int32_t portraitId, std::string_view name) {
    QWidget& panel = addPanel({40, 60}, 20);
    addButton(panel, strings::sys_gotit);

    auto& frame = panel.add<QImage>(Resource::RES_LOADING_PANEL).at(panel.w() / 2, panel.h(), ANCHOR_CENTER);
    auto& portrait = frame.add<QImage>(Figure(portraitId).portrait()).scale(kSeed).centered();
    portrait.runAction(grow());
    auto& strip = portrait.add<QLineTitle>("", portrait.w()).at(portrait.w() / 2, 0, ANCHOR_BOTTOMCENTER);
    strip.add<QLabel>(name, heading(22).shadowed()).centered();

    auto& news = panel.add<QImage>(Resource::RES_NOTIFY_NEW_PET).at(panel.middle(), ANCHOR_CENTER);
    panel.add<QLabel>(strings::information_gotoFengshen, plain(25, COLOR_YELLOWY).shadowed())
        .at(news.x(), news.bottom() - 10, ANCHOR_TOPCENTER);
}

}  // namespace velmoran
