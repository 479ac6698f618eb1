#include "features/login/create_role/create_role.h"

#include "content/strings.h"
#include "engine/actions.h"
#include "features/login/create_role/dice_button.h"
#include "features/login/create_role/job_figure.h"
#include "model/common_data.h"
#include "model/model.h"
#include "model/signals.h"
#include "native/base_layer.h"
#include "native/login_settings.h"
#include "native/platform.h"
#include "protocol/role_creation.h"
#include "shell/routes.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

constexpr float SCALE_FOCUS = 1;
constexpr float SCALE_UNFOCUS = 0.6f;
constexpr Seconds duration = JobFigure::duration;
constexpr int8_t kSexOfButton[2] = {SEX_MALE, SEX_FEMALE};

/// The carousel's slots in the container: the front, the left back and the right back.
constexpr std::array<Point, 3> coord{{{450, 123}, {150, 218}, {727, 207}}};
/// Each job's starting slot and how far its portraits stand from its middle.
constexpr int kStartSlot[kJobCount] = {0, 1, 2};
constexpr float kPortraitOffset[kJobCount] = {65, 15, 75};

struct Turn {
    int from;
    Point control1;
    Point control2;
    int to;
    int z;
};
/// Where each slot's figure goes: `DIR_CCW` brings the left one to the front, `DIR_CW` the right one.
constexpr std::array<Turn, 3> bezierCCW{
    {{0, {645, 147}, {713, 171}, 2, 20}, {1, {160, 180}, {240, 154}, 0, 30}, {2, {500, 289}, {400, 289}, 1, 10}}};
constexpr std::array<Turn, 3> bezierCW{
    {{0, {240, 154}, {160, 180}, 1, 20}, {1, {400, 289}, {500, 289}, 2, 10}, {2, {713, 171}, {645, 147}, 0, 30}}};

constexpr float kDragTurn = 10;
constexpr float kNameRow = 48;
constexpr float kSexRow = 112;
// Left of the die, which hops high.
constexpr float kSexX = -130;
constexpr float kSexPitch = 92;
constexpr Seconds kNamePatience = 30;

/// One of the two sex cells: a press is not heard, so that only a change of sex plays the button's sound.
class SexButton : public QButton {
public:
    using QButton::QButton;

protected:
    PressRules pressRules() const override {
        PressRules rules = QButton::pressRules();
        rules.sound = {};
        return rules;
    }
};

int slotAt(Point place) {
    for (int slot = 0; slot < std::ssize(coord); ++slot) {
        if (coord[slot] == place) return slot;
    }
    return -1;
}

/// Without the blanks at either end, each taken as a whole character: the wide space is three bytes, whose first and
/// last also begin and end other characters.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kNarrow = " \t\r\n";
    constexpr std::string_view kWide = "\u3000";
    for (bool more = true; more;) {
        more = false;
        if (text.starts_with(kWide)) text.remove_prefix(kWide.size()), more = true;
        if (text.ends_with(kWide)) text.remove_suffix(kWide.size()), more = true;
        if (!text.empty() && kNarrow.find(text.front()) != std::string_view::npos) text.remove_prefix(1), more = true;
        if (!text.empty() && kNarrow.find(text.back()) != std::string_view::npos) text.remove_suffix(1), more = true;
    }
    return std::string(text);
}

/// Every name that the server has suggested in this run, on any create-role screen.
struct SuggestedNames {
    std::vector<std::string> switchSexName;
};

std::vector<std::string>& switchSexName() {
    return runState<SuggestedNames>().switchSexName;
}

/// Far more names than a player rolls through in a run, each far longer than a role's name may be.
constexpr size_t kMostSuggestedNames = 256;
constexpr size_t kLongestSuggestedName = 64;

bool wasSuggested(std::string_view name) {
    return std::ranges::find(switchSexName(), name) != switchSexName().end();
}

void rememberSuggested(std::string name) {
    // A name that no role may bear is not kept: a server could send hundreds of names as long as a message.
    if (name.size() > kLongestSuggestedName || wasSuggested(name)) return;
    std::vector<std::string>& names = switchSexName();
    // The oldest goes first, so that a server that sends names without end does not grow the list without end.
    if (names.size() >= kMostSuggestedNames) names.erase(names.begin());
    names.push_back(std::move(name));
}

}  // namespace

CreateRole::CreateRole(std::string startingName)
    : defaultName_(startingName.empty() ? LoginSettings::playerName.get() : std::move(startingName)), sex_(SEX_MALE) {
    publishAs(inst);
    rememberSuggested(defaultName_);
    // Held by its bottom at the platform's scale, so that its daises stay under the figures; a narrow window shows
    // less of its sides, and a tall one more of its sky.
    auto& backdrop = add<QImage>(Resource::RES_CR_BG).at(sw() / 2, 0, ANCHOR_BOTTOMCENTER);
    backdrop.setScale(std::max(1.0f, QBackground::getBackgroundScale(backdrop.size())));
    add<QFunctionTitle>("创建角色").z(5).at(sw() / 2, sh() - 34);
    buildFigures();
    buildControls();
    setEnableTouch(true);
}

void CreateRole::buildFigures() {
    const Size platform = pictureSize(Resource::RES_CR_PLAT);
    container_ = add<QWidget>(platform).at(sw() / 2, 70, ANCHOR_BOTTOMCENTER);
    container_->setAnchor(ANCHOR_BOTTOMLEFT);
    container_->setPos(sw() / 2 - platform.width / 2, 70);
    for (int job = kJobCount - 1; job >= 0; --job) {
        const int slot = kStartSlot[job];
        auto& figure = container_->add<JobFigure>(job, kPortraitOffset[job]).z(slot == 0 ? 30 : 10).at(coord[slot]);
        figure.setScale(slot == 0 ? SCALE_FOCUS : SCALE_UNFOCUS);
        if (slot != 0) figure.fadeWords(false, 0);
        units_[job] = figure;
    }

    auto& left = container_->add<QButton>(Resource::RES_CR_ARROW).z(40).at(40, platform.height / 2 + 40);
    left.pushup->setScaleX(-1);
    left.onClicked = [this] { moveToNextSlot(DIR_CW); };
    auto& right =
        container_->add<QButton>(Resource::RES_CR_ARROW).z(40).at(platform.width - 40, platform.height / 2 + 40);
    right.onClicked = [this] { moveToNextSlot(DIR_CCW); };
}

void CreateRole::buildControls() {
    const std::string_view faces[2][2] = {{Resource::RES_CR_MAN_SMALL, Resource::RES_CR_MAN},
                                          {Resource::RES_CR_WOMAN_SMALL, Resource::RES_CR_WOMAN}};
    for (int button = 0; button < 2; ++button) {
        auto& sex = add<SexButton>(button == 0 ? faces[0][0] : faces[1][1])
                        .z(50)
                        .at(sw() / 2 + kSexX + kSexPitch * button, kSexRow);
        sex.setClickedEffect(ClickEffect::ZoomOut);
        sex.onClicked = [this, button] { chooseSex(kSexOfButton[button]); };
        sexButtons_[button] = sex;
    }

    const float middle = sw() / 2;
    add<QLabel>("角色名称", heading(22, COLOR_TITLE).outlined()).z(50).at(middle - 190, kNameRow, ANCHOR_RIGHTCENTER);
    auto& input = add<QImage>(Resource::RES_CR_INPUT).z(50).at(middle - 80, kNameRow);
    nameEditor_ = input.add<QEditBox>(input.w() - 24, input.h() - 8, 22, kMaxRoleNameWidth).centered();
    nameEditor_->setText(defaultName_);
    shaizi_ = add<DiceButton>().z(50).at(middle + 60, kNameRow);
    shaizi_->onClicked = [this] {
        if (!state_) return;
        requestName();
    };
    shaizi_->onStopped = [this] { setButtonEnabled(true); };

    auto& enter = add<QButton>(Resource::RES_LOGIN_BTN, strings::logo_enter_game,
                               ButtonOptions{.title = heading(30, CLR_ITEM_WHITE)})
                      .z(50)
                      .get();
    enter.setPos(sw() - enter.w() / 2 - 24, kNameRow);
    enter.onClicked = [this] { requestCreateActor(); };

    auto& back = add<QButtonBackArrow>("返回").z(50).get();
    back.onClicked = [] { switchToSceneById(SCENE_ID_LOGO); };
}

void CreateRole::onEnter() {
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_ARENA);
    keep(baseLayer().on<USER_CreateActorResponse>([](const USER_CreateActorResponse& reply, const Segment&) {
        commonData().setFunctionStatesOk();
        commonData().requestPlayerLogin(reply.name, Util::getDeviceToken());
    }));
    keep(baseLayer().on<USER_RandomNameResponse>(
        [this](const USER_RandomNameResponse& reply) { onRandomName(reply.name); }));
    // A refusal leaves the screen as it was, for another try.
    listen(signals().requestRefused, [this](MessageId request) {
        if (request == Protocol::USER_RandomNameRequest) stopRolling();
    });
}

void CreateRole::onExit() {
    expire();
}

int8_t CreateRole::getSex() const {
    return sex_;
}

std::string CreateRole::getRoleName() const {
    return trimmed(nameEditor_->getText());
}

void CreateRole::setButtonEnabled(bool enabled) {
    state_ = enabled;
    if (enabled && touchMask_) touchMask_->removeFromParent();
    if (!enabled && !touchMask_) {
        touchMask_ = add<QLayer>().z(1000).get();
        touchMask_->setEnableTouch(true, true);
    }
}

void CreateRole::moveToNextSlot(Direction direction) {
    if (!state_) return;
    setButtonEnabled(false);
    const auto& turns = direction == DIR_CCW ? bezierCCW : bezierCW;
    for (const Handle<JobFigure>& figure : units_) {
        const int slot = slotAt(figure->pos());
        if (slot < 0) continue;
        const Turn& turn = turns[slot];
        const bool front = turn.to == 0;
        figure->setZ(turn.z);
        Action move = act::spawn({act::bezierTo(duration, turn.control1, turn.control2, coord[turn.to]),
                                  act::scaleTo(duration, front ? SCALE_FOCUS : SCALE_UNFOCUS)});
        figure->fadeWords(front, duration);
        if (figure->job() == 1) {
            move = act::sequence({std::move(move), act::call([this] { setButtonEnabled(true); })});
        }
        figure->runAction(std::move(move));
    }
    currJob_ = direction == DIR_CCW ? (currJob_ + 1) % kJobCount : (currJob_ + 2) % kJobCount;
}

void CreateRole::chooseSex(int8_t sex) {
    if (sex == sex_ || !state_) return;
    sex_ = sex;
    sexButtons_[0]->setPushUpImage(sex == SEX_MALE ? Resource::RES_CR_MAN_SMALL : Resource::RES_CR_MAN);
    sexButtons_[1]->setPushUpImage(sex == SEX_FEMALE ? Resource::RES_CR_WOMAN_SMALL : Resource::RES_CR_WOMAN);
    AudioManager::playEffect(Resource::RES_SOUND_BUTTON);
    setButtonEnabled(false);
    for (const Handle<JobFigure>& figure : units_) {
        figure->switchSex(sex, figure->job() == 1 ? Callback<>([this] { setButtonEnabled(true); }) : Callback<>());
    }
    if (wasSuggested(nameEditor_->getText())) {
        sendRequest(USER_RandomNameRequest{.sex = sex_});
    }
}

void CreateRole::requestName() {
    setButtonEnabled(false);
    sendRequest(USER_RandomNameRequest{.sex = sex_});
    shaizi_->roll();
    // Without an answer the die stops by itself.
    namePatience_ = scheduleFuncOnce([this] { shaizi_->stop(); }, kNamePatience);
}

void CreateRole::stopRolling() {
    namePatience_.stop();
    shaizi_->stop();
}

void CreateRole::onRandomName(const std::string& name) {
    rememberSuggested(name);
    nameEditor_->setText(name);
    stopRolling();
}

void CreateRole::requestCreateActor() {
    // A name cut by this very tap is shown, with the toast, before a role is made with it.
    if (nameEditor_->cutByThisTouch()) return;
    Dialog::openWaiting(*this, strings::createrole_requesting);
    sendRequest(USER_CreateActorRequest{.name = getRoleName(), .sex = sex_, .job = static_cast<int8_t>(currJob_)});
}

bool CreateRole::onTouchBegan(const Touch& touch) {
    dragTurned_ = false;
    return QLayer::onTouchBegan(touch);
}

void CreateRole::onTouchMoved(const Touch& touch) {
    if (dragTurned_ || !state_) return;
    const float along = touch.point.x - touch.start.x;
    if (std::abs(along) < kDragTurn) return;
    dragTurned_ = true;
    moveToNextSlot(along > 0 ? DIR_CCW : DIR_CW);
}

}  // namespace velmoran
