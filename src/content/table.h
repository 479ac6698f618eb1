#pragma once

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "core/format.h"

namespace velmoran {

/// A plain entry of `strings` or `Resource`. It passes wherever a string or a string view is expected.
class TableText {
public:
    /// `value` is null while nobody has written the text.
    constexpr TableText(const char* key, const char* value) : key_(key), value_(value) {}

    /// The text, valid for the whole run. An unwritten one logs a fault and reads as its key.
    std::string_view view() const;
    std::string str() const { return std::string(view()); }

    operator std::string_view() const { return view(); }
    operator std::string() const { return str(); }

    friend bool operator==(const TableText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TableText& a, const TableText& b) { return a.view() == b.view(); }
    friend std::string operator+(const TableText& a, std::string_view b) { return a.str().append(b); }
    friend std::string operator+(std::string a, const TableText& b) {
        a += b.view();
        return a;
    }
    friend std::string operator+(const TableText& a, const TableText& b) { return a + b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const TableText& text);

private:
    const char* key_;
    const char* value_;
};

/// An entry with `Count` placeholders, filled by calling it: `strings::sys_level(5)`. Each takes a number or a text.
template <std::size_t Count>
class TablePattern {
public:
    consteval TablePattern(const char* key, const char* pattern) : pattern_(key, pattern) {}

    template <class... Values>
        requires(sizeof...(Values) == Count)
    std::string operator()(const Values&... values) const {
        return velmoran::format(FormatPattern(pattern_.view(), nullptr), values...);
    }

private:
    TableText pattern_;
};

/// A path whose placeholders are all numbers: `Resource::RES_ITEM_PRE(iconId)`. It takes no text, so nothing from
/// outside can name a file through it; a name goes into a path only through `getNamedResName`.
template <std::size_t Count>
class NumberedPattern : public TablePattern<Count> {
public:
    consteval NumberedPattern(const char* key, const char* pattern) : TablePattern<Count>(key, pattern) {}

    template <std::integral... Values>
        requires(sizeof...(Values) == Count)
    std::string operator()(Values... values) const {
        return TablePattern<Count>::operator()(values...);
    }
};

/// An entry that is a list of texts.
class TableList {
public:
    constexpr TableList(const char* key, std::span<const char* const> items) : key_(key), items_(items) {}

    int size() const { return static_cast<int>(items_.size()); }

    /// The text at a position counted from 1. A position outside the list gives an unwritten text.
    TableText operator[](int position) const;

private:
    const char* key_;
    std::span<const char* const> items_;
};

}  // namespace velmoran
