#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace lv {

class Engine;

// One open scene: it owns its objects. Components are also listed in creation order, which is
// the order the engine calls them in.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    bool isLoaded() const { return loaded_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // First object of that name (or tag); inactive ones only when asked.
    GameObject* find(std::string_view name, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
    Component* findObjectOfType(std::string_view typeName, bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (auto t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (auto t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    }
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class Engine;
    friend class GameObject;

    void markLoaded();
    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    void registerComponent(Component& c) {
        components_.push_back(&c);
        unstarted_.push_back(&c);
    }
    void unregisterComponent(Component& c);
    std::unique_ptr<GameObject> release(GameObject& object);
    void adopt(std::unique_ptr<GameObject> object);
    void compact();
    // Drops the entries of unstarted_ the engine has cleared (started or gone).
    void compactUnstarted();

    Engine* engine_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // null where a component was destroyed
    // The components not started yet, in the order of components_: the start pass looks at
    // these only, not at every component of the scene twice a frame.
    std::vector<Component*> unstarted_;
    bool needsCompaction_ = false;
};

}  // namespace lv
