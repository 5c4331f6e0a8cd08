/*
 * A component for tests that turns the engine's calls into text, so that their order can be
 * compared as a list of strings. The callbacks go through one helper that adds the label, and
 * several probes may write to the same list. Its reflected fields and operations also give tests
 * plain values and object references to work with.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace lv::test {

// Records every callback it receives, prefixed with its label, into a shared journal.
class Probe : public Component {
    LV_COMPONENT(Probe)
public:
    // Borrowed, and null means silent. The list must outlive the engine, because disabling and
    // destroying at teardown still write to it.
    std::vector<std::string>* journal = nullptr;
    std::string label = "p";
    int counter = 0;
    GameObject* buddy = nullptr;
    std::vector<GameObject*> friends;
    bool traceFrames = true;  // per-frame callbacks too, or only the rarer events

    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void Ping() { note("Ping"); }
    void Add(int n) { counter += n; }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    // Although it runs once, start is silenced together with the per-frame callbacks.
    void start() override {
        if (traceFrames) note("start");
    }
    void update() override {
        if (traceFrames) note("update");
    }
    void fixedUpdate() override {
        if (traceFrames) note("fixedUpdate");
    }
    void lateUpdate() override {
        if (traceFrames) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    // The entry carries the other object's name, for example "p.enter:wall".
    void onTriggerEnter(GameObject& other) override { note("enter:" + other.name()); }
};

// Defined inline because several test sources include this header. The journal pointer and
// traceFrames are not registered here.
inline LV_REFLECT(Probe) inline void Probe::reflect(TypeBuilder<Probe>& t) {
    t.field("counter", &Probe::counter)
        .field("label", &Probe::label)
        .field("buddy", &Probe::buddy)
        .field("friends", &Probe::friends)
        .op("Ping", &Probe::Ping)
        .op("Add", &Probe::Add);
}

}  // namespace lv::test
