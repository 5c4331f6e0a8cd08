#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lv {

class Component;

// Components of one scene kept in the order they joined it (their `order_`), with gaps where one
// left: the engine walks these by index, so a component leaving during a walk only clears its
// entry, and the gaps go at a safe point. Lookups by order are binary searches, so leaving costs
// a logarithm, not a scan of the scene.
class ComponentList {
public:
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Component* operator[](std::size_t i) const { return entries_[i].component; }

    // At the end; the list stays sorted while components join in order.
    void append(Component& c);
    // At its place by order; returns the position it took.
    std::size_t insert(Component& c);
    // Its entry becomes a gap; false when it was not listed.
    bool clear(const Component& c);
    // Drops the gaps, and restores the order after appends out of order.
    void compact();
    void reset() { entries_.clear(); }
    // Room for the list to double, so that objects made during play (spawned clouds, copies)
    // seldom grow it.
    void reserveHeadroom() { entries_.reserve(entries_.size() < 8 ? 16 : entries_.size() * 2); }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null where the component left
    };
    std::vector<Entry> entries_;
    bool sorted_ = true;
    bool hasGaps_ = false;
};

}  // namespace lv
