/*
 * Hands out entries and collision records by index and links object handles to entries. A removed
 * slot goes on a free list and is reused, last freed first, so an index stays put while its slot
 * is live, but a reference may not outlive an add that grows the vector. The live list mirrors the
 * entries' live flags in ascending order. Handle links are checked by generation, so a handle to a
 * former object finds nothing.
 */
#include "engine/physics/EntryTable.h"

#include <algorithm>

namespace lv {

EntryTable::EntryTable() {
    entries_.reserve(256);
    live_.reserve(256);
    records_.reserve(512);
    handles_.reserve(1024);
    freeEntries_.reserve(entries_.capacity());
    freeRecords_.reserve(records_.capacity());
}

int EntryTable::addEntry() {
    int index;
    if (!freeEntries_.empty()) {
        index = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        index = static_cast<int>(entries_.size());
        entries_.emplace_back();
        // Room for every entry on the free list, so that freeing one never allocates.
        freeEntries_.reserve(entries_.capacity());
    }
    Entry& e = entry(index);
    e.live = true;
    // Keeps the list sorted: with 0, 1 and 3 live, a reused slot 2 goes in before 3.
    live_.insert(std::lower_bound(live_.begin(), live_.end(), index), index);
    return index;
}

void EntryTable::removeEntry(int index) {
    Entry& e = entry(index);
    // Keep the vectors' storage for the next entry that lands in this slot.
    e.live = false;
    e.isBody = false;
    e.owner = {};
    e.rigidbody = nullptr;
    e.body = nullptr;
    e.triggerRecord = -1;
    e.records.clear();
    e.members.clear();
    e.colliders.clear();
    e.stamp = 0;
    // The index must be live: removing it twice would list it as free twice, and two later entries
    // would share one slot.
    freeEntries_.push_back(index);
    auto at = std::lower_bound(live_.begin(), live_.end(), index);
    if (at != live_.end() && *at == index) live_.erase(at);
}

int EntryTable::addRecord() {
    int index;
    if (!freeRecords_.empty()) {
        index = freeRecords_.back();
        freeRecords_.pop_back();
    } else {
        index = static_cast<int>(records_.size());
        records_.emplace_back();
        freeRecords_.reserve(records_.capacity());
    }
    record(index).live = true;
    return index;
}

void EntryTable::removeRecord(int index) {
    CollisionRecord& r = record(index);
    r.live = false;
    r.object = nullptr;
    r.shape = nullptr;
    r.compound = false;
    r.childShapes.clear();
    r.childObjects.clear();
    r.entry = -1;
    r.trigger = false;
    freeRecords_.push_back(index);
}

const CollisionRecord* EntryTable::findRecord(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size()) return nullptr;
    const CollisionRecord& r = records_[static_cast<std::size_t>(index)];
    return r.live ? &r : nullptr;
}

HandleSlot* EntryTable::find(ObjectHandle h) {
    if (!h.valid() || h.index >= handles_.size()) return nullptr;
    HandleSlot& s = handles_[h.index];
    return s.generation == h.generation ? &s : nullptr;
}

const HandleSlot* EntryTable::find(ObjectHandle h) const {
    if (!h.valid() || h.index >= handles_.size()) return nullptr;
    const HandleSlot& s = handles_[h.index];
    return s.generation == h.generation ? &s : nullptr;
}

HandleSlot& EntryTable::slot(ObjectHandle h) {
    if (h.index >= handles_.size()) handles_.resize(h.index + 1);
    HandleSlot& s = handles_[h.index];
    // The index now belongs to another object: both links of the former one are dropped before
    // either is set.
    if (s.generation != h.generation) s = HandleSlot{h.generation, -1, -1};
    return s;
}

int EntryTable::memberOf(ObjectHandle h) const {
    const HandleSlot* s = find(h);
    return s ? s->memberOf : -1;
}

int EntryTable::owns(ObjectHandle h) const {
    const HandleSlot* s = find(h);
    return s ? s->owns : -1;
}

void EntryTable::setMemberOf(ObjectHandle h, int entry) {
    slot(h).memberOf = entry;
}
void EntryTable::setOwns(ObjectHandle h, int entry) {
    slot(h).owns = entry;
}

void EntryTable::clearMemberOf(ObjectHandle h, int entry) {
    // A rebuild may have given the object to another entry already; dropping the old entry must
    // leave that newer link alone.
    if (HandleSlot* s = find(h); s && s->memberOf == entry) s->memberOf = -1;
}

}  // namespace lv
