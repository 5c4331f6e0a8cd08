/*
 * Owns the objects of a scene and keeps several lists of their components: all of them, one per
 * hook, those waiting to start, and one per class asked for. registerComponent and
 * unregisterComponent keep these lists in step. Leaving components are blanked out rather than
 * erased, because a pass may be walking by index, and compact closes the gaps later. Objects built
 * before markLoaded sleep until it activates them from the roots down; release and adopt carry an
 * object over to another scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace lv {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Children first would not matter: objects hold no ownership of each other.
    components_.clear();
    for (ComponentList& list : hooked_) list.reset();
    unstarted_.reset();
    typeIndexes_.clear();
    roots_.clear();
    // The owners go last, after the lists of bare pointers into them.
    objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    // Starts as a root even when a parent is given, since setParent takes a parentless object off
    // the root list.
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
    // Set before the walk, so that components added or objects switched by an awake callback take
    // effect at once.
    loaded_ = true;
    // Roots may be added by awake callbacks; walk by index. A root may also leave in its own
    // awake (dontDestroyOnLoad moves it to the kept objects): the next root then stands where it
    // stood, and must not be passed over.
    std::size_t i = 0;
    while (i < roots_.size()) {
        GameObject* root = roots_[i];
        if (root->activeSelf_ && !root->destroyed_) root->propagateActivation(true);
        // With roots A and B, if A leaves during its awake, B now stands at 0 and i stays 0, so B
        // is next.
        if (i < roots_.size() && roots_[i] == root) ++i;
    }
    for (ComponentList& list : hooked_) list.reserveHeadroom();
}

void Scene::addRoot(GameObject& object) {
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void Scene::removeRoot(GameObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

void Scene::registerComponent(Component& c) {
    // Numbers only grow, so appending keeps every list in order. An adopted component gets a new
    // number and goes to the end.
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    if (c.hookMask_ == 0) {
        // The mask counts only if it was worked out for this exact class. One inherited from a
        // base could miss an override, so all hooks are assumed then.
        const HookSet hooks = c.hooks();
        // Bit 7 marks the mask as worked out, so a class with no hooks is asked only once.
        const unsigned mask = *hooks.owner == typeid(c) ? hooks.mask : unsigned{kAllHooks};
        c.hookMask_ = static_cast<std::uint8_t>(0x80u | mask);
    }
    // A mask of 0x85 puts the component in lists 0 and 2; bit 7 lies beyond the four lists.
    for (std::size_t h = 0; h < hooked_.size(); ++h) {
        if (c.hookMask_ & (1u << h)) hooked_[h].append(c);
    }
    for (const auto& index : typeIndexes_) {
        if (index->matches(c)) index->members.append(c);
    }
    // Moved here from another scene: it waits here for its start.
    if (c.enableCalled_ && !c.started_ && !c.destroyed_) awaitStart(c);
}

void Scene::unregisterComponent(Component& c) {
    auto it = std::find(components_.begin(), components_.end(), &c);
    if (it != components_.end()) {
        *it = nullptr;
        needsCompaction_ = true;
    }
    // Cleared, not erased: the passes may be walking these lists by index.
    for (std::size_t h = 0; h < hooked_.size(); ++h) {
        if (c.hookMask_ & (1u << h)) hooked_[h].clear(c);
    }
    if (c.waitingStart_) {
        unstarted_.clear(c);
        // Without this reset, awaitStart would turn the component away in a scene that adopts it
        // before its start.
        c.waitingStart_ = false;
    }
    for (const auto& index : typeIndexes_) index->members.clear(c);
}

void Scene::awaitStart(Component& c) {
    if (c.waitingStart_) return;
    c.waitingStart_ = true;
    if (!startWalking_) {
        unstarted_.append(c);
        return;
    }
    // A component put at or before the cursor pushes the one being walked up a place: with the
    // cursor at 3, an insert at 1 moves that one to 4, and the cursor follows.
    if (unstarted_.insert(c) <= startCursor_) ++startCursor_;
}

const ComponentList& Scene::buildTypeIndex(const void* key, bool (*test)(const Component&)) const {
    auto index = std::make_unique<TypeIndex>();
    index->key = key;
    index->matches = test;
    for (Component* c : components_) {
        if (c && test(*c)) index->members.append(*c);
    }
    index->members.reserveHeadroom();
    typeIndexes_.push_back(std::move(index));
    // Each index has its own allocation, so this reference holds when typeIndexes_ grows.
    return typeIndexes_.back()->members;
}

// Takes this object alone: its children stay owned by this scene. Null when the object is not
// owned here.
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
    // An object that still has a parent is reached through it and must not be listed as a root
    // too.
    if (!o.parent_) roots_.push_back(&o);
    for (auto& c : o.components_) registerComponent(*c);
    objects_.push_back(std::move(object));
}

// Moves entries to lower places, so it must not run while a pass walks these lists by index.
void Scene::compact() {
    if (!needsCompaction_) return;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                      components_.end());
    for (ComponentList& list : hooked_) list.compact();
    for (const auto& index : typeIndexes_) index->members.compact();
    needsCompaction_ = false;
}

}  // namespace lv
