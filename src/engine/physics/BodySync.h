#pragma once

namespace lv {

class BulletWorld;
class Engine;
class EntryTable;

// Carries a body's state across the step: before it, what game code did (moved the object,
// set a velocity, pushed, asked for a kinematic move or sleep); after it, where Bullet put the
// body and how fast it goes.
class BodySync {
public:
    BodySync(Engine& engine, BulletWorld& bullet, EntryTable& table);

    void beforeStep();
    void afterStep();

private:
    void prepare(int entryIndex);

    Engine& engine_;
    BulletWorld& bullet_;
    EntryTable& table_;
};

}  // namespace lv
