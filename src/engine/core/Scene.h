#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentList.h"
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
        return firstOfType<T>(
            [&](T& t) { return includeInactive || t.gameObject().activeInHierarchy(); });
    }
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        const ComponentList& list = typeIndex<T>();
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            out.push_back(as<T>(c));
        }
    }
    // The first live component of class T (or one derived from it), in the scene's order, for
    // which `pred` holds, active or not. The scene keeps an index of each class asked for, built
    // on the first question and kept up as components come and go, so this does not look at
    // the rest of the scene.
    template <class T, class Pred>
    T* firstOfType(Pred&& pred) const {
        const ComponentList& list = typeIndex<T>();
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (!c || c->destroyed_) continue;
            T* t = as<T>(c);
            if (pred(*t)) return t;
        }
        return nullptr;
    }
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class Engine;
    friend class GameObject;

    // The components of one class and its subclasses, in the scene's order.
    struct TypeIndex {
        const void* key;
        bool (*matches)(const Component&);
        ComponentList members;
    };
    template <class T>
    struct TypeKey {
        static constexpr char id = 0;
    };
    template <class T>
    static bool matches(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    template <class T>
    const ComponentList& typeIndex() const {
        for (const auto& index : typeIndexes_) {
            if (index->key == &TypeKey<T>::id) return index->members;
        }
        return buildTypeIndex(&TypeKey<T>::id, &matches<T>);
    }
    const ComponentList& buildTypeIndex(const void* key, bool (*test)(const Component&)) const;

    void markLoaded();
    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    // A component told onEnable and not started yet joins the start list, at its place in the
    // scene's order.
    void awaitStart(Component& c);
    std::unique_ptr<GameObject> release(GameObject& object);
    void adopt(std::unique_ptr<GameObject> object);
    void compact();

    Engine* engine_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // null where a component was destroyed
    std::uint64_t nextOrder_ = 0;
    // Per hook, the components whose class overrides it, in the order of components_.
    std::array<ComponentList, 4> hooked_;
    // The components told onEnable and not started yet, in the order of components_: the
    // start pass looks at these only, not at the scene's sleeping objects twice a frame.
    ComponentList unstarted_;
    // While the start pass walks unstarted_, where it is; a component joining before that
    // place moves it on, so the pass neither repeats nor skips one.
    std::size_t startCursor_ = 0;
    bool startWalking_ = false;
    mutable std::vector<std::unique_ptr<TypeIndex>> typeIndexes_;
    bool needsCompaction_ = false;
};

}  // namespace lv
