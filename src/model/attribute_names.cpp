/*
 * Looks up the display names of attributes and gem kinds. `attrName` and `gemName` search small
 * tables by key through `nameIn`, so the order of rows does not matter and a missing key gives an
 * empty name. `findAttrString` instead computes an index into a list of strings, so there the
 * order of the ids does matter.
 */
#include "model/attribute_names.h"

#include <utility>

#include "content/strings.h"
#include "core/lookup.h"

namespace velmoran {
namespace {

template <class Key>
using Name = std::pair<Key, std::string_view>;

constexpr Name<AttrId> ATTR_NAME[] = {
    {ATTR_POWER, "武力值"},       {ATTR_SKILL, "绝技值"},      {ATTR_MAGIC, "法术值"},      {ATTR_HPMAX, "生命值"},
    {ATTR_POWERATK, "物理攻击"},  {ATTR_SKILLATK, "绝技攻击"}, {ATTR_MAGICATK, "法术攻击"}, {ATTR_POWERDEF, "普通防御"},
    {ATTR_SKILLDEF, "绝技防御"},  {ATTR_MAGICDEF, "法术防御"}, {ATTR_CRITICAL, "暴击"},     {ATTR_HIT, "命中"},
    {ATTR_BREAK, "破击"},         {ATTR_KILL, "必杀"},         {ATTR_RESILIENCE, "韧性"},   {ATTR_DOGEG, "闪避"},
    {ATTR_PARRY, "格挡"},         {ATTR_HEALTH, "天疗"},       {ATTR_LEVEL, "等级"},        {ATTR_HP, "当前HP"},
    {ATTR_ACTIONVALUE, "先攻值"}, {ATTR_RAGE, "怒气"},         {ATTR_FATEEXP, "仙力"},
};

constexpr Name<GemKind> GemsName[] = {
    {ATTR_GEMSTONE_HP, "生命"},    {ATTR_GEMSTONE_POWERACT, "武攻"}, {ATTR_GEMSTONE_MAGICACT, "法攻"},
    {ATTR_GEMSTONE_POWER, "武防"}, {ATTR_GEMSTONE_MAGIC, "法防"},    {ATTR_GEMSTONE_STRIKE, "先攻"},
};

template <class Key>
std::string_view nameIn(const auto& names, Key key) {
    // The view points into a string literal and stays valid after the call.
    const auto* row = findBy(names, key, &Name<Key>::first);
    return row ? row->second : std::string_view();
}

}  // namespace

std::string_view attrName(AttrId id) {
    return nameIn(ATTR_NAME, id);
}

std::optional<std::string_view> findAttrString(AttrId id) {
    constexpr int kUnusedIds = ATTR_LEVEL - ATTR_HEALTH - 1;  // the list has no entries for them

    if (id < ATTR_POWER || id > ATTR_FATEEXP) return std::nullopt;
    // Ids up to ATTR_HEALTH are the index themselves. Later ones move down over the gap, so
    // ATTR_LEVEL lands on `ATTR_HEALTH + 1`, right behind it.
    return strings::ATTR_SUFFIX[id <= ATTR_HEALTH ? id : id - kUnusedIds].view();
}

std::string_view gemName(GemKind kind) {
    return nameIn(GemsName, kind);
}

}  // namespace velmoran
