#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/math/Vec3.h"

namespace lv {

class BulletWorld;
class Engine;
class EntryTable;
struct CollisionRecord;

// Turns Bullet's contact manifolds into the game's events. A pair is two collider objects; it is
// compared with the pairs of the last step, so each pair gives one enter and one leave however
// many contact points Bullet keeps. Events are buffered and delivered after the step, each
// delivery resolving its objects again, so callbacks may deactivate or destroy anything.
class ContactTracker {
public:
    ContactTracker(Engine& engine, BulletWorld& bullet, EntryTable& table);

    void collect();
    void deliver();

private:
    enum class Kind : std::uint8_t { Exit, Enter, Stay, Collision };

    struct Sample {
        std::uint64_t a = 0;  // collider objects, a < b
        std::uint64_t b = 0;
        bool trigger = false;
        bool pressed = false;  // the solver pushed the two apart at this point
        float distance = 0.0f;
        int entryA = -1;
        int entryB = -1;
        Vec3 point{};
        Vec3 normal{};  // points towards a
    };
    struct Pair {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        bool trigger = false;
        ObjectHandle ownerA;
        ObjectHandle ownerB;
    };
    struct Event {
        Kind kind = Kind::Enter;
        ObjectHandle a, b, ownerA, ownerB;
        Vec3 point{}, normal{}, velocityA{}, velocityB{};
    };

    static bool before(const Sample& x, const Pair& y);
    static bool before(const Pair& x, const Sample& y);
    void addSamples(const CollisionRecord& ra, const CollisionRecord& rb, const void* manifold);
    Pair pairOf(const Sample& s) const;
    void emit(Kind kind, const Pair& p, const Sample* s);
    bool stillRegistered(const Pair& p) const;
    void dispatch(const Event& e);
    void send(Kind kind, ObjectHandle self, ObjectHandle other, const Event& e, bool sideA);

    Engine& engine_;
    BulletWorld& bullet_;
    EntryTable& table_;
    std::vector<Sample> samples_;
    std::vector<Pair> previous_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
};

}  // namespace lv
