#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace lv {

class Component;
class Scene;
struct OpInfo;

// Operations called by name after a delay, and timed sequences, both in scaled time unless a
// sequence waits on real time or a frame. Due entries run in due-time order (ties in the order
// they were scheduled); entries added while a pass runs wait for the next pass.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void invoke(Component& owner, const OpInfo& op, double dueTime);
    void cancel(const Component& owner);
    void cancel(const Component& owner, std::string_view op);
    bool isInvoking(const Component& owner, std::string_view op) const;

    SequenceId start(Component& owner, Sequence sequence, const Time& time);
    void stop(SequenceId id);
    void stopAll(const Component& owner);

    // Drops everything the component owns (it is being destroyed).
    void forget(const Component& owner);
    // Drops everything owned by components of the scene (it is being replaced).
    void forgetScene(const Scene& scene);

    void runDue(const Time& time);

    std::size_t pendingInvokes() const;
    std::size_t runningSequences() const;

private:
    struct Slot;
    struct Entry {
        double due;
        std::uint64_t order;
        Component* owner;
        const OpInfo* op;  // null for a sequence wake-up
        Slot* slot;
        SequenceId sequence;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };

    void schedule(Slot& slot, const Time& time);
    void resume(Slot& slot, const Time& time);
    void killSlot(Slot& slot);
    void setPolled(Slot& slot, bool polled);
    void removeInvokesIf(const Component* owner, const Scene* scene);
    void collectDeadSlots();

    std::vector<Entry> heap_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::uint64_t nextOrder_ = 1;
    SequenceId nextSequence_ = 1;
    std::size_t polledSlots_ = 0;  // live sequences waiting on real time or a frame
    std::size_t deadSlots_ = 0;    // ended sequences not yet collected
    int runningDepth_ = 0;
    bool inPass_ = false;
};

}  // namespace lv
