#pragma once

#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/physics/PhysicsEntry.h"

namespace lv {

// Storage of the world's entries and collision records with stable indices, and the per-object
// lookup. Knows nothing of Bullet's objects beyond holding their pointers.
class EntryTable {
public:
    EntryTable();

    int addEntry();
    void removeEntry(int index);
    Entry& entry(int index) { return entries_[static_cast<std::size_t>(index)]; }
    const Entry& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    std::size_t entryCapacity() const { return entries_.size(); }
    // The indices of the live entries, ascending: the per-step passes walk these, not the
    // slots a larger scene left behind.
    const std::vector<int>& liveEntries() const { return live_; }

    int addRecord();
    void removeRecord(int index);
    CollisionRecord& record(int index) { return records_[static_cast<std::size_t>(index)]; }
    const CollisionRecord* findRecord(int index) const;

    int memberOf(ObjectHandle h) const;
    int owns(ObjectHandle h) const;
    void setMemberOf(ObjectHandle h, int entry);
    void setOwns(ObjectHandle h, int entry);
    // Clears the member link only while it still points at `entry`.
    void clearMemberOf(ObjectHandle h, int entry);

private:
    HandleSlot* find(ObjectHandle h);
    const HandleSlot* find(ObjectHandle h) const;
    HandleSlot& slot(ObjectHandle h);

    std::vector<Entry> entries_;
    std::vector<int> freeEntries_;
    std::vector<int> live_;
    std::vector<CollisionRecord> records_;
    std::vector<int> freeRecords_;
    std::vector<HandleSlot> handles_;
};

}  // namespace lv
