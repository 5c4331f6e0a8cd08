#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"

namespace lv {

class Engine;
class GameObject;
class Component;

// F1: the open scene and the kept objects as a tree, with each component's registered fields
// read live through reflection. A field is edited by typing a value the way the automation
// driver takes it and pressing Enter; operations without an argument run from a button.
class Inspector {
public:
    void draw(Engine& engine, bool& open);
    // What the player asked for while the tree was drawn runs here, between frames, so an
    // operation that changes the scene never does it under the walk.
    void apply(Engine& engine);

private:
    void object(GameObject& object);
    void component(Component& component);

    struct Pending {
        ObjectHandle object;
        const Component* component = nullptr;  // null: toggle the object's active flag
        std::string op;
        bool active = false;
    };

    Pending pending_;
    bool hasPending_ = false;
    std::string edit_;
    const void* editing_ = nullptr;
};

}  // namespace lv
