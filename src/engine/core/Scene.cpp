#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace lv {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Children first would not matter: objects hold no ownership of each other.
    components_.clear();
    unstarted_.clear();
    roots_.clear();
    objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    roots_.push_back(&object);
    if (parent) object.setParent(parent, false);
    return object;
}

GameObject* Scene::find(std::string_view name, bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->name() == name && (includeInactive || o->activeInHierarchy())) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->tag() == tag && (includeInactive || o->activeInHierarchy())) {
            return o.get();
        }
    }
    return nullptr;
}

Component* Scene::findObjectOfType(std::string_view typeName, bool includeInactive) const {
    for (Component* c : components_) {
        if (!c || c->destroyed_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        for (const TypeInfo* t = &c->type(); t; t = t->base) {
            if (t->name == typeName) return c;
        }
    }
    return nullptr;
}

void Scene::markLoaded() {
    loaded_ = true;
    // Roots may be added by awake callbacks; walk by index. A root may also leave in its own
    // awake (dontDestroyOnLoad moves it to the kept objects): the next root then stands where it
    // stood, and must not be passed over.
    std::size_t i = 0;
    while (i < roots_.size()) {
        GameObject* root = roots_[i];
        if (root->activeSelf_ && !root->destroyed_) root->propagateActivation(true);
        if (i < roots_.size() && roots_[i] == root) ++i;
    }
}

void Scene::addRoot(GameObject& object) {
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void Scene::removeRoot(GameObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

void Scene::unregisterComponent(Component& c) {
    auto it = std::find(components_.begin(), components_.end(), &c);
    if (it != components_.end()) {
        *it = nullptr;
        needsCompaction_ = true;
    }
    // Cleared, not erased: the start pass may be walking this list by index.
    auto waiting = std::find(unstarted_.begin(), unstarted_.end(), &c);
    if (waiting != unstarted_.end()) *waiting = nullptr;
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    removeRoot(object);
    for (auto& c : object.components_) unregisterComponent(*c);
    return owned;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    GameObject& o = *object;
    o.scene_ = this;
    if (!o.parent_) roots_.push_back(&o);
    for (auto& c : o.components_) registerComponent(*c);
    objects_.push_back(std::move(object));
}

void Scene::compactUnstarted() {
    unstarted_.erase(std::remove(unstarted_.begin(), unstarted_.end(), nullptr), unstarted_.end());
}

void Scene::compact() {
    if (!needsCompaction_) return;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    needsCompaction_ = false;
}

}  // namespace lv
