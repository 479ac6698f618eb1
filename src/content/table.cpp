#include "content/table.h"

#include <ostream>

#include "core/log.h"

namespace velmoran {

std::string_view TableText::view() const {
    if (value_ != nullptr) return value_;
    log::fault("no text for {}", key_);
    return key_;
}

std::ostream& operator<<(std::ostream& out, const TableText& text) {
    return out << text.view();
}

TableText TableList::operator[](int position) const {
    const bool inside = position >= 1 && position <= size();
    return {key_, inside ? items_[static_cast<std::size_t>(position - 1)] : nullptr};
}

}  // namespace velmoran
