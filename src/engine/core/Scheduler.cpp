#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

namespace lv {

struct Scheduler::Slot {
    SequenceId id;
    Component* owner;
    Sequence sequence;
    bool dead = false;
    double realDue = 0.0;
    std::uint64_t readyFrame = 0;
    std::uint64_t order = 0;  // a wake-up pushed before this order belongs to an older wait
    bool polled = false;      // waits on real time or a frame: runDue looks at it every pass
};

Scheduler::Scheduler() {
    heap_.reserve(256);
    slots_.reserve(64);
}

Scheduler::~Scheduler() = default;

void Scheduler::invoke(Component& owner, const OpInfo& op, double dueTime) {
    heap_.push_back(Entry{dueTime, nextOrder_++, &owner, &op, nullptr, 0});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::removeInvokesIf(const Component* owner, const Scene* scene) {
    auto doomed = [&](const Entry& e) {
        if (!e.op) return false;
        if (owner) return e.owner == owner;
        return &e.owner->gameObject().scene() == scene;
    };
    auto end = std::remove_if(heap_.begin(), heap_.end(), doomed);
    if (end != heap_.end()) {
        heap_.erase(end, heap_.end());
        std::make_heap(heap_.begin(), heap_.end(), Later{});
    }
}

void Scheduler::cancel(const Component& owner) {
    removeInvokesIf(&owner, nullptr);
}

void Scheduler::cancel(const Component& owner, std::string_view op) {
    auto end = std::remove_if(heap_.begin(), heap_.end(), [&](const Entry& e) {
        return e.op && e.owner == &owner && e.op->name == op;
    });
    if (end != heap_.end()) {
        heap_.erase(end, heap_.end());
        std::make_heap(heap_.begin(), heap_.end(), Later{});
    }
}

bool Scheduler::isInvoking(const Component& owner, std::string_view op) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) {
        return e.op && e.owner == &owner && e.op->name == op;
    });
}

SequenceId Scheduler::start(Component& owner, Sequence sequence, const Time& time) {
    if (!sequence.valid() || sequence.done()) return 0;
    slots_.push_back(std::make_unique<Slot>(Slot{nextSequence_++, &owner, std::move(sequence)}));
    Slot& slot = *slots_.back();
    resume(slot, time);
    return slot.id;
}

void Scheduler::resume(Slot& slot, const Time& time) {
    setPolled(slot, false);
    ++runningDepth_;
    slot.sequence.resume();
    --runningDepth_;
    if (slot.dead || slot.sequence.done()) {
        killSlot(slot);
        return;
    }
    schedule(slot, time);
}

void Scheduler::schedule(Slot& slot, const Time& time) {
    slot.order = nextOrder_++;
    switch (slot.sequence.wait()) {
        case SequenceWait::ScaledSeconds:
            heap_.push_back(Entry{time.time + slot.sequence.seconds(), slot.order, slot.owner,
                                  nullptr, &slot, slot.id});
            std::push_heap(heap_.begin(), heap_.end(), Later{});
            break;
        case SequenceWait::RealSeconds:
            slot.realDue = time.unscaledTime + slot.sequence.seconds();
            setPolled(slot, true);
            break;
        case SequenceWait::Frame:
        case SequenceWait::None:
            slot.readyFrame = time.frameCount + 1;
            setPolled(slot, true);
            break;
    }
}

void Scheduler::setPolled(Slot& slot, bool polled) {
    if (slot.polled == polled) return;
    slot.polled = polled;
    if (polled) {
        ++polledSlots_;
    } else {
        --polledSlots_;
    }
}

void Scheduler::killSlot(Slot& slot) {
    if (!slot.dead) ++deadSlots_;
    slot.dead = true;
    setPolled(slot, false);
    // A stopped sequence may still be on the stack (it stopped itself, or the one that started
    // it): frames are freed only once no sequence is running.
    if (runningDepth_ == 0 && !inPass_) collectDeadSlots();
}

// Killing a slot may collect the dead ones, which reorders slots_: the loops below pick their
// slots first and kill them after.
void Scheduler::stop(SequenceId id) {
    std::vector<Slot*> doomed;
    for (auto& s : slots_) {
        if (s->id == id && !s->dead) doomed.push_back(s.get());
    }
    for (Slot* s : doomed) killSlot(*s);
}

void Scheduler::stopAll(const Component& owner) {
    std::vector<Slot*> doomed;
    for (auto& s : slots_) {
        if (s->owner == &owner && !s->dead) doomed.push_back(s.get());
    }
    for (Slot* s : doomed) killSlot(*s);
}

void Scheduler::forget(const Component& owner) {
    cancel(owner);
    stopAll(owner);
}

void Scheduler::forgetScene(const Scene& scene) {
    removeInvokesIf(nullptr, &scene);
    std::vector<Slot*> doomed;
    for (auto& s : slots_) {
        if (!s->dead && &s->owner->gameObject().scene() == &scene) doomed.push_back(s.get());
    }
    for (Slot* s : doomed) killSlot(*s);
}

void Scheduler::collectDeadSlots() {
    // Counted as they die, so that the usual pass, which ends no sequence, looks at none.
    if (deadSlots_ == 0) return;
    deadSlots_ = 0;
    // Wake-ups of dead slots go first, while the slots they point at still exist: moving the
    // live slots down frees the dead ones.
    auto stale = std::remove_if(heap_.begin(), heap_.end(),
                                [&](const Entry& e) { return e.slot && e.slot->dead; });
    if (stale != heap_.end()) {
        heap_.erase(stale, heap_.end());
        std::make_heap(heap_.begin(), heap_.end(), Later{});
    }
    auto alive =
        std::remove_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s->dead; });
    slots_.erase(alive, slots_.end());
}

void Scheduler::runDue(const Time& time) {
    inPass_ = true;
    const std::uint64_t passStart = nextOrder_;
    if (time.timeScale > 0.0f) {
        while (!heap_.empty()) {
            const Entry top = heap_.front();
            if (top.due > time.time || top.order >= passStart) break;
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            heap_.pop_back();
            if (top.op) {
                top.op->call(*top.owner, Value{});
            } else if (!top.slot->dead && top.slot->order == top.order) {
                resume(*top.slot, time);
            }
        }
    }
    // Sequences waiting on scaled time are woken from the heap above; the walk over every
    // sequence is for those waiting on real time or a frame, and is skipped when there are none.
    const std::size_t count = polledSlots_ > 0 ? slots_.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        Slot& s = *slots_[i];
        if (s.dead || s.order >= passStart) continue;
        SequenceWait w = s.sequence.wait();
        bool ready = (w == SequenceWait::RealSeconds && s.realDue <= time.unscaledTime) ||
                     ((w == SequenceWait::Frame || w == SequenceWait::None) &&
                      s.readyFrame <= time.frameCount);
        if (ready) resume(s, time);
    }
    inPass_ = false;
    if (runningDepth_ == 0) collectDeadSlots();
}

std::size_t Scheduler::pendingInvokes() const {
    return static_cast<std::size_t>(
        std::count_if(heap_.begin(), heap_.end(), [](const Entry& e) { return e.op; }));
}

std::size_t Scheduler::runningSequences() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->dead; }));
}

}  // namespace lv
