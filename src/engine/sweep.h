#pragma once

#include <memory>
#include <vector>

namespace velmoran {

/// Erases the entries that are `over`, and destroys them only when the list is whole again: an entry's captures may own
/// a node, whose hooks may add to the list.
template <class T>
void sweep(std::vector<std::shared_ptr<T>>& entries, auto over) {
    std::vector<std::shared_ptr<T>> swept;
    for (std::shared_ptr<T>& entry : entries) {
        if (over(*entry)) swept.push_back(std::move(entry));
    }
    if (!swept.empty()) std::erase(entries, nullptr);
}

}  // namespace velmoran
