/*
 * Converts a skill's "name|id|bound" text to its fields and back, cutting parts off the front in
 * order.
 */
#include "protocol/film.h"

#include "core/numbers.h"

namespace velmoran {
namespace {

constexpr char kSeparator = '|';

std::string_view takePart(std::string_view& text) {
    const std::string_view part = text.substr(0, text.find(kSeparator));
    // The last part has no separator behind it, so the cut stops at the text's end.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

}  // namespace

SkillText SkillText::parse(std::string_view text) {
    SkillText skill{.skillName = std::string(takePart(text)), .skillId = numberIn<int32_t>(takePart(text))};
    if (const auto bound = numberIn<int32_t>(takePart(text))) skill.skillBound = static_cast<AttackBound>(*bound);
    return skill;
}

std::string SkillText::text() const {
    if (skillName.empty()) return {};
    // An unset number still writes its separator, which keeps the bound third: "name||2".
    const auto part = [](const auto& number) { return kSeparator + (number ? std::to_string(*number) : ""); };
    return skillName + part(skillId) + part(skillBound);
}

}  // namespace velmoran
