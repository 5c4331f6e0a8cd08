/*
 * Keeps the tree of scene objects and turns changes of the active state into awake, onEnable and
 * onDisable calls on components. setActive and setParent compare the state in the hierarchy before
 * and after a change, and walk the subtree only when it flipped. Until the scene is loaded these
 * walks are held back, and Scene::markLoaded runs the first one. Callbacks may change the tree or
 * the flags in the middle of a walk, so state is checked again at each step.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace lv {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
    handle_ = scene.engine().registerObject(*this);
}

GameObject::~GameObject() {
    if (handle_.valid()) scene_->engine().unregisterObject(handle_);
}

Engine& GameObject::engine() const {
    return scene_->engine();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return !destroyed_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes. Switching on an object under an inactive parent gives false
    // both times, so no callback runs.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now && scene_->isLoaded()) propagateActivation(now);
}

void GameObject::activateComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so that an activation nested inside awake does not run awake a
        // second time.
        c.awoken_ = true;
        c.awake();
    }
    // Awake may have switched the object or the component off again.
    if (c.enabled_ && !c.enableCalled_ && activeInHierarchy() && !c.destroyed_) {
        // Also set first: an onEnable that switches the object off again then gets its matching
        // onDisable.
        c.enableCalled_ = true;
        // Only now can it start: components of objects never switched on stay off the list.
        if (!c.started_) scene_->awaitStart(c);
        c.onEnable();
    }
}

void GameObject::deactivateComponent(Component& c) {
    // Stops sequences only; calls queued with Scheduler::invoke stay queued.
    engine().scheduler().stopAll(c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
}

void GameObject::propagateActivation(bool active) {
    // By index, with the size read anew, because a callback may add components and reallocate the
    // vector. One that attach has already activated is met again here, and its flags make the
    // second visit do nothing.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (active) {
            // A callback of an earlier component may have switched this object off; the rest of it
            // and its children then stay asleep.
            if (!activeInHierarchy()) return;
            activateComponent(*components_[i]);
        } else {
            deactivateComponent(*components_[i]);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i];
        // A child that is itself switched off was inactive before and still is, so its whole
        // subtree is passed over.
        if (child->activeSelf_ && !child->destroyed_) child->propagateActivation(active);
    }
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Registering gives the component its place in the scene's order, so it comes before
    // activation, which may put it on the start list.
    scene_->registerComponent(c);
    if (scene_->isLoaded() && activeInHierarchy()) activateComponent(c);
    return c;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    return attach(std::move(component));
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        // Climbs the base classes, so a base's name also finds a derived component; the first one
        // attached wins.
        for (const TypeInfo* t = &c->type(); t; t = t->base) {
            if (t->name == typeName) return c.get();
        }
    }
    return nullptr;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a loop
    // Activity and world pose are read while the old parent is still linked, since they depend on
    // it.
    const bool wasActive = activeInHierarchy();
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        scene_->removeRoot(*this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        scene_->addRoot(*this);
    }
    if (worldPositionStays) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && scene_->isLoaded()) propagateActivation(nowActive);
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots();
    auto it = std::find(list.begin(), list.end(), this);
    // An object missing from the list also gets 0, so 0 alone does not prove it comes first.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // Taken out before clamping, so the index counts places among the others: in A, B, C, moving A
    // to 1 gives B, A, C, and moving it to 9 clamps to 2 and gives B, C, A.
    list.erase(it);
    const auto clamped =
        std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + clamped, this);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    // Each part is matched against direct children only, and the first match is final: a later
    // sibling of the same name is not tried if the rest of the path fails. An empty path gives
    // this object itself.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : at->children_) {
            if (c->name_ == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

}  // namespace lv
