/*
 * Keeps attribute values in a map by id, where an absent id counts as 0 when added to. Sums,
 * scaling and lists walk that map, and saving translates ids to names and back.
 */
#include "server/world/attributes.h"

#include <cmath>

#include "core/lookup.h"

namespace velmoran::server {
namespace {

// An attribute without a row here is left out when saved, and its name is rejected when loaded.
const std::map<std::string, AttrId> kNames{
    {"power", ATTR_POWER},       {"skill", ATTR_SKILL},       {"magic", ATTR_MAGIC},
    {"hp", ATTR_HPMAX},          {"powerAtk", ATTR_POWERATK}, {"skillAtk", ATTR_SKILLATK},
    {"magicAtk", ATTR_MAGICATK}, {"powerDef", ATTR_POWERDEF}, {"skillDef", ATTR_SKILLDEF},
    {"magicDef", ATTR_MAGICDEF}, {"critical", ATTR_CRITICAL}, {"hit", ATTR_HIT},
    {"break", ATTR_BREAK},       {"kill", ATTR_KILL},         {"resilience", ATTR_RESILIENCE},
    {"dodge", ATTR_DOGEG},       {"parry", ATTR_PARRY},       {"healing", ATTR_HEALTH},
    {"speed", ATTR_ACTIONVALUE}, {"rage", ATTR_RAGE},
};

}  // namespace

// Adds no entry, unlike the non-const operator, whose new zero entry list and == would then see.
int32_t Attributes::operator[](AttrId id) const {
    return valueIn(values_, id);
}

Attributes& Attributes::operator+=(const Attributes& more) {
    for (const auto& [id, value] : more.values_) values_[id] += value;
    return *this;
}

Attributes Attributes::scaled(double factor) const {
    Attributes result;
    // Rounds to nearest, halves away from zero: 15 scaled by 1.5 is 22.5 and becomes 23.
    for (const auto& [id, value] : values_) result[id] = static_cast<int32_t>(std::lround(value * factor));
    return result;
}

std::vector<AttrValue> Attributes::list() const {
    std::vector<AttrValue> list;
    list.reserve(values_.size());
    for (const auto& [id, value] : values_) list.push_back({id, value});
    return list;
}

void Attributes::saved(Archive& archive) {
    std::map<std::string, int32_t> named;
    for (const auto& [name, id] : kNames) {
        if (values_.contains(id)) named[name] = values_[id];
    }
    archive(named);
    // The same path serves both directions: after loading this takes in the values read, and after
    // saving it puts back the same ones.
    for (const auto& [name, value] : named) {
        if (!kNames.contains(name)) throw ArchiveError(name + " is not an attribute");
        values_[kNames.at(name)] = value;
    }
}

}  // namespace velmoran::server
