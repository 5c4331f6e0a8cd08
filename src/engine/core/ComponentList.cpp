/*
 * Keeps component pointers sorted by join order so that lookups can use a binary search. Removal
 * only nulls an entry, which leaves the index of the others valid, and compact later erases the
 * nulls and sorts again if an append broke the order.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace lv {

namespace {

struct ByOrder {
    // A template because Entry is private to ComponentList and cannot be named out here.
    template <class E>
    bool operator()(const E& e, std::uint64_t order) const {
        return e.order < order;
    }
};

}  // namespace

void ComponentList::append(Component& c) {
    if (!entries_.empty() && entries_.back().order > c.order_) sorted_ = false;
    entries_.push_back(Entry{c.order_, &c});
}

std::size_t ComponentList::insert(Component& c) {
    // The search below needs sorted entries; compacting also drops gaps, so earlier positions may
    // shift.
    if (!sorted_) compact();
    auto at = std::lower_bound(entries_.begin(), entries_.end(), c.order_, ByOrder{});
    at = entries_.insert(at, Entry{c.order_, &c});
    return static_cast<std::size_t>(at - entries_.begin());
}

bool ComponentList::clear(const Component& c) {
    auto match = [&](const Entry& e) { return e.component == &c; };
    auto at = entries_.end();
    if (sorted_) {
        at = std::lower_bound(entries_.begin(), entries_.end(), c.order_, ByOrder{});
        // Orders are unique within a scene; the gap of a component that left keeps its order.
        while (at != entries_.end() && at->order == c.order_ && !match(*at)) ++at;
        // When the order is absent, lower_bound stops at a later one, so the pointer decides.
        if (at != entries_.end() && !match(*at)) at = entries_.end();
    } else {
        at = std::find_if(entries_.begin(), entries_.end(), match);
    }
    if (at == entries_.end()) return false;
    at->component = nullptr;
    hasGaps_ = true;
    return true;
}

void ComponentList::compact() {
    if (hasGaps_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.component == nullptr; }),
                       entries_.end());
        hasGaps_ = false;
    }
    if (!sorted_) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.order < b.order; });
        sorted_ = true;
    }
}

}  // namespace lv
