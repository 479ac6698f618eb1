/*
 * Edits the configuration of a live particle effect through text boxes. The table from
 * parameters() gives each parameter a kind, the emitter modes that offer it, and accessors that
 * reach its numbers in whatever configuration they are handed. buildPanels turns the entries that
 * fit the mode into panels with boxes and records them in panels_; apply and save then walk
 * panels_ and read the boxes back. apply writes into the running effect, while save writes into a
 * freshly parsed copy of the effect's file. A change of mode rebuilds the panels from the live
 * configuration, so text typed but not applied is lost. The effect is held by a handle and may be
 * gone, which the methods test before they touch it.
 */
#include "features/devtools/particle_editor.h"

#include <array>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "content/resource.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/runtime.h"
#include "engine/director.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/list.h"
#include "ui/panel.h"
#include "ui/particle.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

constexpr auto kTitle = "粒子编辑器";
constexpr Size kPanel{250, 40};
// Four channels share the height, 84 / 4 = 21 for each.
constexpr Size kColourPanel{250, 84};
constexpr float kNameWidth = 140;
constexpr float kGap = 8;
// Room kept above both lists, measured from the window's top.
constexpr float kListTop = 40;
// The height of the buttons' centres above the window's bottom; the lists stop at twice this, 72.
constexpr float kButtonRow = 36;
constexpr float kButtonGap = 16;
constexpr float kBoxFont = 16;
constexpr float kNameFont = 13;
/// The most characters a box takes.
constexpr int kBoxLength = 24;
// Smaller than the other boxes' font, as four boxes are stacked in one panel.
constexpr float kChannelFont = 14;
/// The fire of the test scene, below the screen's centre.
constexpr float kFireDrop = 200;
constexpr int kFireZ = 200;
constexpr Point kTestButton{90, 600};
/// Where edited files go within the data folder.
constexpr auto kSaveFolder = "particles";

using Config = ParticleConfig;
using Varied = ParticleConfig::Varied;

// Decides how boxes and fields pair up: Number has one box for one field, Vector one box "x,y" for
// two fields, Colour a box for each channel. Flag has one box and no accessor; its code goes
// straight to rotationIsDir. A new kind needs a branch in buildPanels, apply and save.
enum class Kind { Number, Vector, Flag, Colour };
enum class Offered { Gravity, Radius, Both };

/// Reaches one number of the effect's configuration.
using Reach = std::function<float&(Config&)>;

// Only the member is bound, not a configuration, so the same accessor serves the live effect in
// apply and the parsed file in save.
Reach value(Varied Config::*member) {
    return [member](Config& config) -> float& { return (config.*member).value; };
}
Reach variance(Varied Config::*member) {
    return [member](Config& config) -> float& { return (config.*member).variance; };
}
// For members that are plain numbers, without a value and variance pair.
Reach whole(float Config::*member) {
    return [member](Config& config) -> float& { return config.*member; };
}
// Reaches one channel of a colour; index counts in the order red, green, blue, alpha that colour()
// uses.
Reach channel(Config::VariedColor Config::*member, size_t index, bool isVariance) {
    return [=](Config& config) -> float& {
        Varied& varied = (config.*member)[index];
        return isVariance ? varied.variance : varied.value;
    };
}

// Strips spaces at both ends, so the halves of "1, 2" both parse. Nothing comes back for text that
// numberIn refuses, and the callers then keep the old number.
std::optional<float> parseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return numberIn<float>(text);
}

// The match is exact: "True" or " true" gives nothing, and the old flag stays.
std::optional<bool> parseFlag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// fmt writes the shortest text that reads back as the same float, 0.1f as "0.1", so an untouched
// box does not alter its number.
std::string show(float number) {
    return fmt::format("{}", number);
}

}  // namespace

/// One number of the effect, under its key in the file.
struct QParticleEditor::Field {
    // Filled only for a colour's channels; elsewhere it is empty and the panel's own name is drawn
    // instead.
    std::string name;  // the label of its box
    std::string key;
    // Empty for the Flag parameter, so it must not be called there: an empty std::function throws.
    Reach number;
};

/// A parameter's panel: its boxes, and what they set.
struct QParticleEditor::Panel {
    std::string name;
    Kind kind = Kind::Number;
    std::vector<Field> fields;
    // In the order of the fields for Number and Colour, so one index serves both. A Vector has a
    // single box for two fields, and indexing its boxes by field would run past the end.
    std::vector<Handle<QEditBox>> boxes;
};

namespace {

struct Parameter {
    Offered offered;
    std::string_view name;
    Kind kind;
    /// Each field's label (for a colour's channels), key and number.
    std::vector<std::tuple<std::string, std::string, Reach>> fields;
};

std::vector<std::tuple<std::string, std::string, Reach>> one(std::string_view key, Reach number) {
    return {{"", std::string(key), std::move(number)}};
}

// Makes four fields whose labels and keys end in the channel: "StartVar" and "startColorVariance"
// give the label StartVarR and the key startColorVarianceRed for the first. With isVariance set,
// the accessors reach the spread and not the base colour.
std::vector<std::tuple<std::string, std::string, Reach>> colour(std::string_view shortName, std::string_view key,
                                                                Config::VariedColor Config::*member, bool isVariance) {
    // The order must be that of the elements in VariedColor, since the loop's index picks both the
    // letter and the element.
    constexpr std::array<std::pair<char, std::string_view>, 4> kChannels{
        {{'R', "Red"}, {'G', "Green"}, {'B', "Blue"}, {'A', "Alpha"}}};
    std::vector<std::tuple<std::string, std::string, Reach>> fields;
    for (size_t index = 0; index < kChannels.size(); ++index) {
        const auto& [letter, word] = kChannels[index];
        fields.emplace_back(fmt::format("{}{}", shortName, letter), fmt::format("{}{}", key, word),
                            channel(member, index, isVariance));
    }
    return fields;
}

/// Every parameter that the editor offers, with the keys under which the file keeps it.
std::vector<Parameter> parameters() {
    using enum Offered;
    using enum Kind;
    // The order here is the order on screen, two panels to a row apart from the colours, which
    // have their own list. The names are also what box() searches, so renaming an entry changes
    // what callers must ask for.
    return {
        {Gravity, "TotalParticles", Number, one("maxParticles", whole(&Config::maxParticles))},
        {Gravity, "Speed", Number, one("speed", value(&Config::speed))},
        {Gravity, "SpeedVar", Number, one("speedVariance", variance(&Config::speed))},
        {Gravity, "TangentialAccel", Number, one("tangentialAcceleration", value(&Config::tangentialAccel))},
        {Gravity, "TangentialAccelVar", Number, one("tangentialAccelVariance", variance(&Config::tangentialAccel))},
        {Gravity, "RadialAccel", Number, one("radialAcceleration", value(&Config::radialAccel))},
        {Gravity, "RadialAccelVar", Number, one("radialAccelVariance", variance(&Config::radialAccel))},
        {Radius, "StartRadius", Number, one("startRadius", value(&Config::startRadius))},
        {Radius, "StartRadiusVar", Number, one("startRadiusVariance", variance(&Config::startRadius))},
        {Radius, "EndRadius", Number, one("endRadius", value(&Config::endRadius))},
        {Radius, "EndRadiusVar", Number, one("endRadiusVariance", variance(&Config::endRadius))},
        {Radius, "RotatePerSecond", Number, one("rotatePerSecond", value(&Config::rotatePerSecond))},
        {Radius, "RotatePerSecondVar", Number, one("rotatePerSecondVariance", variance(&Config::rotatePerSecond))},
        {Both, "Duration", Number, one("duration", whole(&Config::duration))},
        {Both, "Life", Number, one("particleLifespan", value(&Config::life))},
        {Both, "LifeVar", Number, one("particleLifespanVariance", variance(&Config::life))},
        {Both, "Angle", Number, one("angle", value(&Config::angle))},
        {Both, "AngleVar", Number, one("angleVariance", variance(&Config::angle))},
        {Both, "StartSize", Number, one("startParticleSize", value(&Config::startSize))},
        {Both, "StartSizeVar", Number, one("startParticleSizeVariance", variance(&Config::startSize))},
        {Both, "EndSize", Number, one("finishParticleSize", value(&Config::endSize))},
        {Both, "EndSizeVar", Number, one("finishParticleSizeVariance", variance(&Config::endSize))},
        {Both, "StartSpin", Number, one("rotationStart", value(&Config::startSpin))},
        {Both, "StartSpinVar", Number, one("rotationStartVariance", variance(&Config::startSpin))},
        {Both, "EndSpinVar", Number, one("rotationEndVariance", variance(&Config::endSpin))},
        {Both, "EmissionRate", Number, one("emissionRate", whole(&Config::emissionRate))},
        {Both,
         "SourcePosition",
         Vector,
         {{"", "sourcePositionx", value(&Config::sourceX)}, {"", "sourcePositiony", value(&Config::sourceY)}}},
        {Both,
         "PosVar",
         Vector,
         {{"", "sourcePositionVariancex", variance(&Config::sourceX)},
          {"", "sourcePositionVariancey", variance(&Config::sourceY)}}},
        {Gravity,
         "Gravity",
         Vector,
         {{"", "gravityx", whole(&Config::gravityX)}, {"", "gravityy", whole(&Config::gravityY)}}},
        {Gravity, "RotationIsDir", Flag, one("rotationIsDir", {})},
        {Both, "StartColor", Colour, colour("Start", "startColor", &Config::startColor, false)},
        {Both, "EndColor", Colour, colour("End", "finishColor", &Config::endColor, false)},
        {Both, "StartColorVar", Colour, colour("StartVar", "startColorVariance", &Config::startColor, true)},
        {Both, "EndColorVar", Colour, colour("EndVar", "finishColorVariance", &Config::endColor, true)},
    };
}

bool offeredIn(Offered offered, QParticleEditor::Mode mode) {
    // For a parameter of one mode, the two comparisons must agree: Radius in radius mode is false
    // == false and is shown, Gravity in radius mode is true == false and is left out.
    return offered == Offered::Both || (offered == Offered::Gravity) == (mode == QParticleEditor::ModeGravity);
}

// The box is 8 higher than its font, 24 for font 16 and 22 for font 14. The point given is the
// middle of its left edge.
QEditBox& addBox(Node& panel, float width, float font, std::string_view placeholder, std::string_view text, Point at) {
    auto& box = panel.add<QEditBox>(width, font + 8, font, kBoxLength).at(at, ANCHOR_LEFTCENTER);
    box.setPlaceHolder(placeholder);
    box.setText(text);
    return box;
}

}  // namespace

QParticleEditor::QParticleEditor(QParticle& particle) : QWindow(kTitle), particle_(particle) {
    setEnableTouch(true, true);
    // Down to the row of buttons.
    const float listHeight = h() - kListTop - kButtonRow * 2;
    // Wide enough for two panels and three gaps: 250 * 2 + 8 * 3 = 524. Both lists must exist
    // before buildPanels, which clears and fills them.
    list_ = add<QList>(kPanel.width * 2 + kGap * 3, listHeight).at(kGap, h() - kListTop, ANCHOR_TOPLEFT);
    colours_ = add<QList>(kColourPanel.width + kGap, listHeight).at(w() - kGap * 2, h() - kListTop, ANCHOR_TOPRIGHT);
    list_->setMargin(kGap);
    colours_->setMargin(kGap);
    buildPanels();
    buildButtons();
}

void QParticleEditor::onTouchMoved(const Touch& touch) {
    QWindow::onTouchMoved(touch);
    setPos(pos() + touch.delta());
}

QParticleEditor::Mode QParticleEditor::getMode() const {
    // A mode chosen in the editor comes first, then the effect's own; with neither, because the
    // effect is gone, it is Gravity.
    return mode_.value_or(particle_ ? particle_->config.mode : ModeGravity);
}

void QParticleEditor::setMode(Mode mode) {
    // There are just two modes, so a different one is reached by switching once. When the effect
    // is gone, changeMode returns early and the mode stays.
    if (mode != getMode()) changeMode();
}

void QParticleEditor::changeMode() {
    if (!particle_) return;
    const Mode next = getMode() == ModeGravity ? ModeRadius : ModeGravity;
    // Set before buildPanels, which picks the parameters by getMode.
    mode_ = next;
    // The mode reaches the live effect at once, unlike the boxes' values, which wait for apply.
    particle_->config.mode = next;
    particle_->resetSystem();
    buildPanels();
}

void QParticleEditor::buildPanels() {
    list_->clear();
    colours_->clear();
    // The old panels hold handles to boxes of the lists just cleared, so they go too. If the
    // effect is gone, the window is left with empty lists.
    panels_.clear();
    if (!particle_) return;
    Config& config = particle_->config;

    // The row being filled, kept across the loop. Colour panels don't touch it, so they can't
    // break up a pair.
    Handle<Node> row;
    for (Parameter& parameter : parameters()) {
        if (!offeredIn(parameter.offered, getMode())) continue;
        Panel panel{.name = std::string(parameter.name), .kind = parameter.kind};
        // The accessor may be moved out, because parameters() builds a new table for each call.
        for (auto& [name, key, number] : parameter.fields) panel.fields.push_back({name, key, std::move(number)});

        const bool isColour = panel.kind == Kind::Colour;
        const Size size = isColour ? kColourPanel : kPanel;
        Owned<QPanel> frame = make<QPanel>(Resource::RES_INPUT_FRAME_ON, size.width, size.height);
        const float boxLeft = kNameWidth;
        // What the label column leaves free: 250 - 140 - 8 = 102.
        const float boxWidth = size.width - kNameWidth - kGap;
        const Point middle{boxLeft, size.height / 2};
        switch (panel.kind) {
            case Kind::Number:
                panel.boxes.emplace_back(
                    addBox(*frame, boxWidth, kBoxFont, "number", show(panel.fields[0].number(config)), middle));
                break;
            case Kind::Vector:
                panel.boxes.emplace_back(
                    addBox(*frame, boxWidth, kBoxFont, "x,y",
                           show(panel.fields[0].number(config)) + "," + show(panel.fields[1].number(config)), middle));
                break;
            case Kind::Flag:
                panel.boxes.emplace_back(addBox(*frame, boxWidth, kBoxFont, "true or false",
                                                config.rotationIsDir ? "true" : "false", middle));
                break;
            case Kind::Colour: {
                const float pitch = size.height / static_cast<float>(panel.fields.size());
                for (size_t index = 0; index < panel.fields.size(); ++index) {
                    // Counts down from the top, so red comes first: the centres lie at 73.5, 52.5,
                    // 31.5 and 10.5.
                    const float y = size.height - pitch * (static_cast<float>(index) + 0.5f);
                    frame->add<QLabel>(panel.fields[index].name, plain(kChannelFont, COLOR_YELLOWY))
                        .at(kGap, y, ANCHOR_LEFTCENTER);
                    panel.boxes.emplace_back(addBox(*frame, boxWidth, kChannelFont, "color 0~1",
                                                    show(panel.fields[index].number(config)), {boxLeft, y}));
                }
                break;
            }
        }
        // A colour panel has no title of its own; its channel labels, such as StartR, tell which
        // colour it is.
        if (!isColour) {
            frame->add<QLabel>(panel.name, plain(kNameFont, COLOR_YELLOWY))
                .at(kGap, size.height / 2, ANCHOR_LEFTCENTER);
        }

        if (isColour) {
            colours_->add(std::move(frame));
        } else {
            // Two panels to a row.
            if (!row || row->children().size() == 2) {
                row = list_->add<QWidget>(Size{kPanel.width * 2 + kGap, kPanel.height});
            }
            // The first panel of a row stands at 0, the second at 250 + 8 = 258. The count must be
            // read before the frame is added.
            const float x = row->children().empty() ? 0 : kPanel.width + kGap;
            row->add(std::move(frame)).at(x, 0, ANCHOR_BOTTOMLEFT);
        }
        panels_.push_back(std::move(panel));
    }
}

void QParticleEditor::buildButtons() {
    // save gives back a path and so doesn't fit this pointer type; the null entry stands for it.
    const std::array<std::pair<std::string_view, void (QParticleEditor::*)()>, 3> buttons{{
        {"改变重力模式", &QParticleEditor::changeMode},
        {"应用效果", &QParticleEditor::apply},
        {"保存到文件", nullptr},
    }};
    // From the right, each as wide as its title needs.
    float right = w() - kGap * 2;
    // Walked backwards because places are given out from the right, which leaves the buttons on
    // screen in the table's order. With buttons 100 wide in a window of 800, their right edges
    // fall at 784, 668 and 552.
    for (const auto& [title, action] : buttons | std::views::reverse) {
        auto& button = add<QButtonGreen>(title).z(1).at(right, kButtonRow, ANCHOR_RIGHTCENTER);
        // Both branches must be void for the conditional to compile, so the path from save is
        // dropped here.
        button.onClicked = [this, action] { action ? (this->*action)() : static_cast<void>(save()); };
        right -= button.w() + kButtonGap;
    }
}

void QParticleEditor::apply() {
    if (!particle_) return;
    Config& config = particle_->config;
    for (Panel& panel : panels_) {
        switch (panel.kind) {
            case Kind::Number:
            case Kind::Colour:
                for (size_t index = 0; index < panel.fields.size(); ++index) {
                    // A reference into the live configuration, so the assignment below changes the
                    // effect itself.
                    float& number = panel.fields[index].number(config);
                    number = parseNumber(panel.boxes[index]->getText()).value_or(number);
                    // The box is rewritten with the number now in force: after "abc" over 1.5 it
                    // reads 1.5 again.
                    panel.boxes[index]->setText(show(number));
                }
                break;
            case Kind::Vector: {
                const std::string text = panel.boxes[0]->getText();
                const size_t comma = text.find(',');
                // Without a comma this is the whole text, but y is then nothing, so the pair is
                // refused below.
                const auto x = parseNumber(std::string_view(text).substr(0, comma));
                const auto y =
                    comma == text.npos ? std::nullopt : parseNumber(std::string_view(text).substr(comma + 1));
                float& first = panel.fields[0].number(config);
                float& second = panel.fields[1].number(config);
                // Both or neither: "3,abc" leaves the old pair, and the box is set back to it.
                if (x && y) std::tie(first, second) = std::pair(*x, *y);
                panel.boxes[0]->setText(show(first) + "," + show(second));
                break;
            }
            case Kind::Flag:
                config.rotationIsDir = parseFlag(panel.boxes[0]->getText()).value_or(config.rotationIsDir);
                panel.boxes[0]->setText(config.rotationIsDir ? "true" : "false");
                break;
        }
    }
    // Restarted once, after all panels are read, so the effect begins with the complete set of
    // values.
    particle_->resetSystem();
}

// Not over the file where it was found: that is the game's own package, which every later start reads. The copy in the
// data folder is the sandbox path that the save's message sends the developer to.
Path QParticleEditor::savePath() const {
    // The effect's own path is kept below the folder: "ui_effects/yuanshen/PE_fire.plist" ends up
    // in particles/ui_effects/yuanshen of the data folder.
    return runtime().files.writablePath() / kSaveFolder / Path(std::string(particle_->picture()));
}

std::optional<Path> QParticleEditor::save() {
    if (!particle_ || particle_->picture().empty()) {
        Dialog::openErrorMessage("file is not exists");
        return std::nullopt;
    }
    // The file is read anew and not taken from the live configuration, so parameters that the
    // present mode doesn't offer keep the file's values, whatever the running effect holds.
    const std::optional<std::string> text = runtime().files.read(particle_->picture());
    std::optional<Config> file = text ? Config::parse(*text) : std::nullopt;
    // Covers both a file that can't be read and one that doesn't parse.
    if (!file) {
        Dialog::openErrorMessage("file is not exists");
        return std::nullopt;
    }

    // A box that holds no value of its kind leaves the file's value as it was.
    for (const Panel& panel : panels_) {
        switch (panel.kind) {
            case Kind::Number:
            case Kind::Colour:
                for (size_t index = 0; index < panel.fields.size(); ++index) {
                    if (auto number = parseNumber(panel.boxes[index]->getText())) {
                        panel.fields[index].number(*file) = *number;
                    }
                }
                break;
            case Kind::Vector: {
                const std::string boxText = panel.boxes[0]->getText();
                const size_t comma = boxText.find(',');
                // Leaves the switch only; the loop goes on with the next panel.
                if (comma == boxText.npos) break;
                const auto x = parseNumber(std::string_view(boxText).substr(0, comma));
                const auto y = parseNumber(std::string_view(boxText).substr(comma + 1));
                // Here each half counts by itself, unlike in apply: "3,abc" stores 3 for x and
                // leaves the file's y.
                if (x) panel.fields[0].number(*file) = *x;
                if (y) panel.fields[1].number(*file) = *y;
                break;
            }
            case Kind::Flag:
                file->rotationIsDir = parseFlag(panel.boxes[0]->getText()).value_or(file->rotationIsDir);
                break;
        }
    }
    // No box shows the mode, so it is set apart from the panels.
    file->mode = getMode();

    const Path path = savePath();
    if (!writeFileAtomically(path, file->toPropertyList())) {
        Dialog::openErrorMessage("写入文件失败！");
        return std::nullopt;
    }
    // This is the printed path that the message below sends the developer to look for.
    log::info("{}", path.string());
    // Success is reported through the same dialog call as the errors, so callers should go by the
    // returned path.
    Dialog::openErrorMessage("写入文件成功！\n请将打印的沙盒地址下的文件拷出，然后手动替换资源文件~");
    return path;
}

// Takes the first match in the panels' order. A colour's panel name gives its red box:
// "StartColor" and "StartR" find the same one. The pointer holds only until the next buildPanels,
// which clears the lists.
QEditBox* QParticleEditor::box(std::string_view name) const {
    for (const Panel& panel : panels_) {
        if (panel.name == name) return panel.boxes[0].get();
        for (size_t index = 0; index < panel.fields.size(); ++index) {
            // The test for an empty label keeps an empty name from matching unlabelled fields. It
            // also keeps a Vector's second field, which has no box of its own, from being used as
            // an index.
            if (!panel.fields[index].name.empty() && panel.fields[index].name == name) {
                return panel.boxes[index].get();
            }
        }
    }
    return nullptr;
}

void QParticleEditor::test() {
    auto scene = make<QScene>();
    scene->add<QLayer>(kBlack).z(-1);
    auto& fire =
        scene->add<QParticle>(kTestEffect).z(kFireZ).at(screenCenter() - Point{0, kFireDrop}, ANCHOR_BOTTOMCENTER);
    // Starts the fire with the configuration it was loaded with.
    fire.resetSystem();
    // One above the fire, so that the flames don't cover the button.
    auto& button = scene->add<QButtonGreen>(kTitle).z(kFireZ + 1).at(kTestButton);
    // The fire is captured by reference, which holds because it and the button belong to the same
    // scene.
    button.onClicked = [&fire] { pushUI(make<QParticleEditor>(fire)); };
    engine().director.replaceScene(std::move(scene));
}

}  // namespace velmoran
