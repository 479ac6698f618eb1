/*
 * Three views show a role's attributes, its refining nodes and its equipped fates. Their
 * constructors lay out fixed rows of labels once, and show() then rewrites those labels for
 * whichever role it is given. Since the labels are reused, a row without data has to be blanked or
 * hidden, or it would keep the previous role's text. Attribute and bonus values go through
 * attributeText(), so the percent rule is the same in all three.
 */
#include "features/growth/role_info/detail_views.h"

#include <fmt/format.h>

#include "content/resource.h"
#include "content/strings.h"
#include "content/util.h"
#include "features/growth/refining/operation_panel.h"
#include "model/attribute_names.h"
#include "ui/line.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

struct AttributeRow {
    // A reference, so the table copies no text; the words are read when the view is built.
    const TableText& label;
    AttrId id;
};

// Left column first, then the right, row by row.
const std::array<AttributeRow, 14> kAttributes{{
    {strings::roleinfo_health, ATTR_HPMAX},
    {strings::roleinfo_firstStrike, ATTR_SKILL},
    {strings::roleinfo_forceAttack, ATTR_POWERATK},
    {strings::roleinfo_forceDef, ATTR_POWERDEF},
    {strings::roleinfo_magicAttack, ATTR_MAGICATK},
    {strings::roleinfo_magicDef, ATTR_MAGICDEF},
    {strings::roleinfo_crit, ATTR_CRITICAL},
    {strings::roleinfo_tenacity, ATTR_RESILIENCE},
    {strings::roleinfo_hitTarget, ATTR_HIT},
    {strings::roleinfo_dodge, ATTR_DOGEG},
    {strings::roleinfo_wreck, ATTR_BREAK},
    {strings::roleinfo_parry, ATTR_PARRY},
    {strings::roleinfo_pluviose, ATTR_KILL},
    {strings::roleinfo_cure, ATTR_HEALTH},
}};

constexpr float kTop = kDetailViewSize.height;
constexpr float kHalf = kDetailViewSize.width / 2;
constexpr float kAttributeRow = 46;
constexpr float kNodeRow = 92;
constexpr float kFateRow = 50;
/// Node pictures shrink as they gain stars, which makes them grander.
constexpr std::array kNodeScales{1.0F, 0.9F, 0.8F, 0.8F, 0.7F};
// Also the last index of kNodeScales, which has one scale for each level from 0 to 4; the two must
// change together.
constexpr int kMaxStars = 4;

void addTitle(QWidget& view, std::string_view words) {
    view.add<QLabel>(words, heading(22, COLOR_TITLE).outlined()).at(kHalf, kTop - 20);
    view.add<QLine>(kDetailViewSize.width - 30).at(kHalf, kTop - 40);
}

}  // namespace

// The choice rests on the numeric order of the ids: a value of 5 reads "5" for id 10 and "5%" for
// id 11. The value itself is not scaled.
std::string attributeText(AttrId id, int64_t value) {
    return id > 10 ? fmt::format("{}%", value) : std::to_string(value);
}

AttributeView::AttributeView() {
    setSize(kDetailViewSize);
    addTitle(*this, strings::roleinfo_detailAttribute);
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const float x = i % 2 == 0 ? 22 : kHalf + 12;
        // Integer division pairs the entries: entry 5 is odd, so it goes to the right column, in
        // row 2, at kTop - 168.
        const size_t rowIndex = i / 2;
        const auto row = static_cast<float>(rowIndex);
        const float y = kTop - 76 - row * kAttributeRow;
        const std::string label = fmt::format("{} :", std::string_view(kAttributes[i].label));
        QLabel& name = add<QLabel>(label, plain(19, COLOR_YELLOWY)).at(x, y, ANCHOR_LEFTCENTER);
        // Placed from the label's measured right edge, so a longer label pushes its value along
        // instead of running into it.
        values_[i] = add<QLabel>("", plain(19)).at(name.right() + 8, y, ANCHOR_LEFTCENTER);
    }
    explain = add<QButtonBlue>("属性说明").hidden().at(kHalf, 8, ANCHOR_BOTTOMCENTER);
}

void AttributeView::show(const AbstractUnit& role) {
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        values_[i]->setString(attributeText(kAttributes[i].id, role.getAttribute(kAttributes[i].id)));
    }
}

RefiningView::RefiningView() {
    setSize(kDetailViewSize);
    for (size_t n = 0; n < rows_.size(); ++n) {
        Row& row = rows_[n];
        const float middle = kTop - kNodeRow / 2 - static_cast<float>(n) * kNodeRow;
        row.stars = add<QStars>(1).scale(0.45F).z(1).at(50, middle - 36);
        for (size_t line = 0; line < row.names.size(); ++line) {
            const float x = 110 + static_cast<float>(line % 2) * 145;
            const float y = middle + (line < 2 ? 16 : -16);
            row.names[line] = add<QLabel>("", plain(17)).at(x, y, ANCHOR_LEFTCENTER);
            row.values[line] = add<QLabel>("", plain(17)).at(x + 90, y, ANCHOR_LEFTCENTER);
        }
        if (n + 1 < rows_.size()) add<QLine>(kDetailViewSize.width - 20).at(kHalf, middle - kNodeRow / 2);
        // Draws the empty state at once, so the row has a picture and its placeholder words before
        // a role is shown.
        showNode(row, nullptr);
    }
}

void RefiningView::show(const AbstractUnit& role) {
    for (size_t n = 0; n < rows_.size(); ++n) {
        // A role without refining data, or with fewer nodes than there are rows, passes null and
        // gets empty rows.
        const auto* nodes = role.refingData ? &role.refingData->everyRefiningData : nullptr;
        showNode(rows_[n], nodes && n < nodes->size() ? &(*nodes)[n] : nullptr);
    }
}

void RefiningView::showNode(Row& row, const RefiningData* node) {
    // Clamped because the level picks an entry of kNodeScales: a level of 7 is drawn as 4, and a
    // missing node as 0.
    const int level = node ? std::clamp(node->curLevel, 0, kMaxStars) : 0;
    // The place is read before the old picture is removed, so its replacement lands on the same
    // spot. The first time there is none, and the place follows from the stars: they sit at middle
    // - 36, which puts the picture at middle + 8.
    const Point place = row.node ? row.node->pos() : Point{50, row.stars->y() + 44};
    if (row.node) row.node->removeFromParent();
    row.node =
        add<QArmature>(Resource::RES_YUANSHEN_RECRUIT(level)).scale(kNodeScales[static_cast<size_t>(level)]).at(place);
    row.node->play();
    row.stars->setCount(level + 1);
    for (size_t i = 0; i < row.names.size(); ++i) {
        const PropertyData* line = node && i < node->everyPropertyData.size() ? &node->everyPropertyData[i] : nullptr;
        // An active line whose value is 0 is shown as empty too.
        if (line && line->value != 0 && line->state != PropertyData::kInactive) {
            const Color color = refiningLineColor(line->quality);
            // A mark without a known name leaves just the colon, and the value is still shown.
            row.names[i]->setString(fmt::format("{}:", findAttrString(line->mark).value_or("")));
            row.names[i]->setTextColor(color);
            row.values[i]->setString(attributeText(line->mark, line->value));
            row.values[i]->setTextColor(color);
        } else {
            row.names[i]->setString("无");
            // The colour is reset along with the words, or the placeholder would keep the quality
            // colour of the line shown before. The value needs no reset, as its text is empty.
            row.names[i]->setTextColor(COLOR_WHITE);
            row.values[i]->setString("");
        }
    }
}

FateView::FateView() {
    setSize(kDetailViewSize);
    title_ = add<QLabel>("", heading(22, COLOR_TITLE).outlined()).at(kHalf, kTop - 20);
    add<QLine>(kDetailViewSize.width - 30).at(kHalf, kTop - 40);
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        const float y = kTop - 70 - static_cast<float>(i) * kFateRow;
        // The labels and the separator belong to the box and are placed relative to it, so show()
        // can hide a whole line by hiding its box.
        line.box = add<QWidget>().at(0, y, ANCHOR_BOTTOMLEFT);
        line.name = line.box->add<QLabel>("", plain(18)).at(22, 0, ANCHOR_LEFTCENTER);
        line.level = line.box->add<QLabel>("", plain(18)).at(150, 0, ANCHOR_LEFTCENTER);
        line.attribute = line.box->add<QLabel>("", plain(18, COLOR_YELLOWY)).at(220, 0, ANCHOR_LEFTCENTER);
        line.value = line.box->add<QLabel>("", plain(18, COLOR_GREEN)).at(330, 0, ANCHOR_LEFTCENTER);
        line.box->add<QLine>(kDetailViewSize.width - 30).at(kHalf, -kFateRow / 2);
    }
}

void FateView::show(const AbstractUnit& role) {
    title_->setString(fmt::format("当前仙力:{}", role.getAttribute(ATTR_FATEEXP)));
    size_t shown = 0;
    for (const auto& [slot, fate] : role.equipFates) {
        if (!fate || shown == lines_.size()) continue;
        Line& line = lines_[shown++];
        const Color color = Util::getQualityColor(fate->quality);
        line.name->setString(fate->name);
        line.name->setTextColor(color);
        line.level->setString(fmt::format("{}级", fate->level));
        line.level->setTextColor(color);
        // A fate without bonuses shows none.
        const AttrValue* bonus = fate->attrAdd.empty() ? nullptr : &fate->attrAdd.front();
        // Only the first bonus of a fate is shown. Both labels are written even without one, to
        // clear what an earlier fate left there.
        line.attribute->setString(bonus ? fmt::format("{}+", attrName(bonus->id)) : "");
        line.value->setString(bonus ? attributeText(bonus->id, bonus->value) : "");
        line.box->setVisible(true);
    }
    // Lines past the last fate may still hold another role's words. With 3 fates shown, those from
    // index 3 on are hidden.
    for (size_t i = shown; i < lines_.size(); ++i) lines_[i].box->setVisible(false);
}

}  // namespace velmoran
