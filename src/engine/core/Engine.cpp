/*
 * Runs the game loop and owns the lifetime of scenes and objects. A frame advances the clock,
 * starts waiting components, runs the fixed steps and the hook passes, renders, and only then
 * carries out queued destroys and a pending scene switch, so that the passes do not have objects
 * freed under them. Two scenes can be loaded at once: the open one and a kept one that outlives
 * switches. Objects are registered in slots with generation counters, so a handle to a destroyed
 * object resolves to null.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace lv {

namespace {
// Bounds the catch-up work of a slow frame: at a step of 0.02 s, 8 steps cover 0.16 s of scaled
// time.
constexpr int kMaxFixedStepsPerFrame = 8;
}

// A component told onEnable, and not onDisable since, is on an object active in the hierarchy:
// every change of activation in a loaded scene goes through the components it reaches. Only the
// others need the walk up the parents, which is most of what a frame of a deep UI would cost.
bool Engine::surelyActive(const Component& c) {
    return c.enableCalled_;
}

Engine::Engine() : kept_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    // The kept scene has no builder and does not pass through switchScene, so it counts as loaded
    // from the start.
    kept_->loaded_ = true;
    slots_.reserve(1024);
    destroyQueue_.reserve(64);
}

Engine::~Engine() {
    // Scenes go first so that destroy callbacks still find the engine whole.
    unloadActive();
    if (kept_) {
        for (auto& o : kept_->objects_) {
            for (auto& c : o->components_) {
                if (c->awoken_ && !c->destroyed_) c->onDestroy();
                c->destroyed_ = true;
            }
        }
    }
    // Members are destroyed in reverse order of declaration, so without this the slot table and
    // the destroy queues would go before the kept objects.
    kept_.reset();
}

void Engine::addSceneListener(std::function<void(Scene&)> listener) {
    sceneListeners_.push_back(std::move(listener));
}

template <class Fn>
void Engine::forEachLive(int hook, Fn&& fn) {
    for (Scene* s : loadedScenes()) {
        if (!s) continue;
        // Only the components whose class overrides this hook are listed, in the scene's order.
        // Components added during the pass wait for the next frame.
        const ComponentList& list = s->hooked_[static_cast<std::size_t>(hook)];
        // The count is fixed before the walk to leave out components appended by a callback; the
        // second test in the loop guards against a list that got shorter meanwhile.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count && i < list.size(); ++i) {
            Component* c = list[i];
            // Requiring started_ is what keeps every per-frame hook from running before start.
            if (!c || c->destroyed_ || !c->started_ || !c->enabled_) continue;
            if (!surelyActive(*c) && !c->gameObject_->activeInHierarchy()) continue;
            fn(*c);
        }
    }
}

void Engine::runStarts() {
    for (Scene* s : loadedScenes()) {
        if (!s) continue;
        // Only components told onEnable and not started yet are listed, in the scene's order; a
        // component can start only after that. Ones that wake during a start join the list at
        // their place: after the cursor they start in this same pass, before it in the next.
        ComponentList& waiting = s->unstarted_;
        if (waiting.empty()) continue;
        // Sorting and dropping gaps happens before the cursor starts; during the walk entries are
        // only cleared, so the cursor's index stays meaningful.
        waiting.compact();
        s->startWalking_ = true;
        for (s->startCursor_ = 0; s->startCursor_ < waiting.size(); ++s->startCursor_) {
            Component* c = waiting[s->startCursor_];
            if (!c) continue;
            if (c->destroyed_ || c->started_) {
                waiting.clear(*c);
                c->waitingStart_ = false;
                continue;
            }
            // Skipped components stay listed, so a later pass tries them again once they are
            // enabled and active.
            if (!c->enabled_ || !c->awoken_) continue;
            if (!surelyActive(*c) && !c->gameObject_->activeInHierarchy()) continue;
            // Marked started and taken off the list before the call, so that nothing start()
            // triggers can make it start a second time.
            c->started_ = true;
            waiting.clear(*c);
            c->waitingStart_ = false;
            c->start();
        }
        s->startWalking_ = false;
        waiting.compact();
    }
}

void Engine::frame(float deltaSeconds) {
    // A negative delta becomes 0 and a long stall is cut to the maximum. Both clocks use the
    // clamped value, but only the scaled one follows timeScale: at a scale of 0 it stands still,
    // no fixed time builds up, and unscaledTime still advances.
    const float dt = std::clamp(deltaSeconds, 0.0f, Time::maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    runStarts();

    // Unused time carries over to the next frame: with 0.05 s accumulated and a step of 0.02 s,
    // two steps run and 0.01 s remains.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // A tiny tolerance keeps 0.02 s frames from losing a step to rounding.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        // During a step deltaTime holds the fixed step, so code that reads it in fixedUpdate gets
        // the right length; the frame's own value is put back afterwards for the update passes.
        const float frameDelta = time_.deltaTime;
        time_.deltaTime = Time::fixedDeltaTime;
        time_.fixedTime += Time::fixedDeltaTime;
        ++time_.fixedStepCount;
        forEachLive(0, [](Component& c) { c.fixedUpdate(); });
        if (physics_) physics_->step(Time::fixedDeltaTime);
        time_.deltaTime = frameDelta;
        time_.inFixedStep = false;
    }
    // Reaching the limit drops the backlog, so that slow frames do not pile up ever more steps.
    // With 0.30 s accumulated, 8 steps use 0.16 s and the other 0.14 s is never simulated.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;

    // A second pass, so that components woken by the fixed steps or physics callbacks can start
    // before this frame's update.
    runStarts();
    forEachLive(1, [](Component& c) { c.update(); });
    scheduler_.runDue(time_);
    forEachLive(2, [](Component& c) { c.animate(); });
    forEachLive(3, [](Component& c) { c.lateUpdate(); });
    if (render_) render_();

    flushDestroys();
    if (!pendingLoad_.empty() && time_.frameCount >= pendingReadyFrame_) {
        // The request is moved out and cleared before the switch, because code that runs while the
        // new scene is set up may call loadScene again. Clearing afterwards would lose that
        // request.
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        switchScene(name);
    }
    input_.endFrame();
}

void Engine::loadScene(std::string_view name) {
    if (!registry_.has(name)) {
        Log::warn("no scene named \"" + std::string(name) + "\"; load ignored");
        return;
    }
    pendingLoad_ = std::string(name);
    // Already satisfied at the end of the current frame. The asynchronous form adds 1, so a
    // request made in frame 100 switches at the end of frame 101.
    pendingReadyFrame_ = time_.frameCount;
}

void Engine::loadSceneAsync(std::string_view name) {
    if (!registry_.has(name)) {
        Log::warn("no scene named \"" + std::string(name) + "\"; load ignored");
        return;
    }
    pendingLoad_ = std::string(name);
    pendingReadyFrame_ = time_.frameCount + 1;
}

bool Engine::openScene(std::string_view name) {
    if (!registry_.has(name)) {
        Log::warn("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    flushDestroys();
    // An explicit switch overrides a load requested earlier, which would otherwise replace this
    // scene at the end of a coming frame.
    pendingLoad_.clear();
    // Copied to a string of its own before the switch, since the view may point into the scene
    // about to be unloaded.
    switchScene(std::string(name));
    return true;
}

// Leaves no scene open and does not call the scene listeners; those run only from switchScene.
void Engine::closeScene() {
    flushDestroys();
    pendingLoad_.clear();
    unloadActive();
}

void Engine::unloadActive() {
    if (!active_) return;
    Scene& old = *active_;
    scheduler_.forgetScene(old);
    // All components of the scene get onDisable before the first onDestroy, so a disable callback
    // can still use its neighbours. The flag is cleared before the call, so onDisable is not
    // repeated for the same enable.
    for (auto& o : old.objects_) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
        }
    }
    // Walked by index with the size read again each time, so objects appended by a callback are
    // covered too. Components that never woke get no onDestroy but are still marked destroyed,
    // which makes later destroy requests for them do nothing.
    for (std::size_t i = 0; i < old.objects_.size(); ++i) {
        GameObject& o = *old.objects_[i];
        for (auto& c : o.components_) {
            if (c->awoken_ && !c->destroyed_) c->onDestroy();
            c->destroyed_ = true;
        }
        o.destroyed_ = true;
    }
    // Anything a destroy callback scheduled on the old scene goes with it.
    scheduler_.forgetScene(old);
    if (physics_) physics_->sceneUnloaded(old);
    // Once the handles are retired, resolve returns null for them, and that is how the delayed
    // destroys of this scene are recognised below.
    for (auto& o : old.objects_) unregisterObject(o->handle_);
    delayedDestroys_.erase(
        std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                       [&](const DelayedDestroy& d) { return !resolve(d.handle); }),
        delayedDestroys_.end());
    // These queues hold plain pointers, and the test reads the objects through them, so they must
    // be purged before active_ is reset. Entries for kept objects stay.
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [&](GameObject* g) { return &g->scene() == &old; }),
                        destroyQueue_.end());
    componentDestroyQueue_.erase(
        std::remove_if(componentDestroyQueue_.begin(), componentDestroyQueue_.end(),
                       [&](Component* c) { return &c->scene() == &old; }),
        componentDestroyQueue_.end());
    active_.reset();
}

void Engine::switchScene(const std::string& name) {
    const SceneRegistry::Builder* builder = registry_.find(name);
    // An unknown name returns before anything is unloaded, so the open scene survives.
    if (!builder) return;
    unloadActive();
    active_ = std::make_unique<Scene>(*this, name);
    (*builder)(*active_);
    // The builder fills the scene while it is not yet marked loaded, so components wake with the
    // whole scene in place. Listeners run after that.
    active_->markLoaded();
    for (auto& listener : sceneListeners_) listener(*active_);
}

// Moves the whole tree: given a child, it climbs to the root first, so no parent and child end up
// in different scenes. An object that is already kept is left alone.
void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene& from = root->scene();
    if (&from == kept_.get()) return;
    std::vector<GameObject*> subtree{root};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* c : subtree[i]->children_) subtree.push_back(c);
    }
    for (GameObject* o : subtree) {
        auto owned = from.release(*o);
        if (owned) kept_->adopt(std::move(owned));
    }
    // The gaps left in `from` go at the end of the frame: a pass may be walking its lists.
}

Component* Engine::findObjectOfType(std::string_view typeName, bool includeInactive) const {
    // The kept scene is searched first here, while find and findWithTag below look in the open
    // scene first. This matters when both hold a match.
    for (Scene* s : loadedScenes()) {
        if (!s) continue;
        if (Component* c = s->findObjectOfType(typeName, includeInactive)) return c;
    }
    return nullptr;
}

GameObject* Engine::find(std::string_view name, bool includeInactive) const {
    for (Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        if (GameObject* o = s->find(name, includeInactive)) return o;
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag, bool includeInactive) const {
    for (Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        if (GameObject* o = s->findWithTag(tag, includeInactive)) return o;
    }
    return nullptr;
}

ObjectHandle Engine::registerObject(GameObject& object) {
    std::uint32_t index;
    // Reused slots keep the generation that unregisterObject raised. If slot 5 was handed out as
    // {5, 1} and then freed, its next object gets {5, 2}, and the old handle no longer resolves.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].object = &object;
    return ObjectHandle{index, slots_[index].generation};
}

void Engine::unregisterObject(ObjectHandle handle) {
    if (!handle.valid() || handle.index >= slots_.size()) return;
    Slot& slot = slots_[handle.index];
    // A second call with the same handle stops here, which keeps an index from entering the free
    // list twice.
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    // Generation 0 is skipped on wrap-around; new slots begin at 1 as well.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(handle.index);
}

GameObject* Engine::resolve(ObjectHandle handle) const {
    if (!handle.valid() || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

void Engine::destroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0.0f) {
        // A delayed destroy keeps a handle, not a pointer, since the object may be gone before it
        // is due. Called at time 10.0 with a delay of 0.5, it falls due in the first flush at or
        // after 10.5. If several are pending for one object, the later ones resolve to null and do
        // nothing.
        delayedDestroys_.push_back(DelayedDestroy{object.handle_, time_.time + delay});
        return;
    }
    if (std::find(destroyQueue_.begin(), destroyQueue_.end(), &object) == destroyQueue_.end()) {
        destroyQueue_.push_back(&object);
    }
}

void Engine::destroy(Component& component) {
    if (component.destroyed_) return;
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component) ==
        componentDestroyQueue_.end()) {
        componentDestroyQueue_.push_back(&component);
    }
}

void Engine::flushDestroys() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].due <= time_.time) {
            if (GameObject* o = resolve(delayedDestroys_[i].handle)) destroy(*o);
            // Erasing moves the next entry into position i, so the index advances only when
            // nothing was erased.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Destroy callbacks may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Queued components are drained before the next object is taken.
        if (!componentDestroyQueue_.empty()) {
            Component* c = componentDestroyQueue_.back();
            componentDestroyQueue_.pop_back();
            if (c->destroyed_) continue;
            GameObject& owner = c->gameObject();
            // Deactivation comes before onDestroy, in keeping with the lifecycle order. The erase
            // comes last because it frees the component, which the scheduler and the scene still
            // need to identify it.
            owner.deactivateComponent(*c);
            if (c->awoken_) c->onDestroy();
            c->destroyed_ = true;
            scheduler_.forget(*c);
            owner.scene().unregisterComponent(*c);
            auto& list = owner.components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const auto& p) { return p.get() == c; }),
                       list.end());
            continue;
        }
        GameObject* o = destroyQueue_.back();
        destroyQueue_.pop_back();
        if (!o->destroyed_) destroyNow(*o);
    }
    // No pass is walking the lists at this point of the frame, so entries may move and the gaps
    // can go.
    if (active_) active_->compact();
    kept_->compact();
}

void Engine::destroyNow(GameObject& object) {
    // Children go with their parent, deepest first after the callbacks.
    std::vector<GameObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* c : subtree[i]->children_) subtree.push_back(c);
    }
    // Runs before any onDestroy, while the tree is still linked, so the whole subtree is switched
    // off first.
    if (object.activeInHierarchy()) object.propagateActivation(false);
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            if (c->awoken_) c->onDestroy();
            c->destroyed_ = true;
            scheduler_.forget(*c);
        }
        o->destroyed_ = true;
    }
    if (physics_) {
        for (GameObject* o : subtree) physics_->objectDestroyed(*o);
    }
    // Only the top object has to be unlinked from a parent that survives; links inside the subtree
    // are cleared in the loop below.
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.parent_ = nullptr;
    }
    Scene& scene = object.scene();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        o->children_.clear();
        o->parent_ = nullptr;
        unregisterObject(o->handle_);
        scene.release(*o);  // the unique_ptr returned here frees the object
    }
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    // Uses the original's current position and rotation, so the copy appears in the same place
    // even under a different parent.
    return instantiate(original, original.transform().position(), original.transform().rotation(),
                       parent);
}

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position,
                                const Quat& rotation, GameObject* parent) {
    Scene& target = parent ? parent->scene() : (active_ ? *active_ : *kept_);
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    // Copies are built switched off, so that nothing wakes before references are remapped.
    std::function<GameObject&(const GameObject&, GameObject*)> copy =
        [&](const GameObject& src, GameObject* newParent) -> GameObject& {
        GameObject& dst = target.createObject(src.name(), nullptr);
        if (newParent) dst.setParent(newParent, false);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        // Only the root is forced off. Children keep their own flag and stay inactive through the
        // root until it is switched on at the end.
        dst.activeSelf_ = (&src == &original) ? false : src.activeSelf_;
        dst.transform_.copyLocalFrom(src.transform_);
        // Records which copy stands for which source, for the remapping below.
        objects[&src] = &dst;
        for (const auto& c : src.components_) {
            if (c->destroyed_) continue;
            Component& clone = dst.attach(c->clone());
            components[c.get()] = &clone;
        }
        for (GameObject* child : src.children_) copy(*child, &dst);
        return dst;
    };
    GameObject& root = copy(original, parent);

    // References to something inside the copied subtree are turned to its copy; others stay. A
    // field naming the original's own child then names the copied child, while one naming an
    // object elsewhere in the scene still names that object.
    auto remap = [&](Value v) -> Value {
        if (auto o = std::get_if<GameObject*>(&v)) {
            auto it = objects.find(*o);
            if (it != objects.end()) return it->second;
        } else if (auto c = std::get_if<Component*>(&v)) {
            auto it = components.find(*c);
            if (it != components.end()) return it->second;
        }
        return v;
    };
    for (auto& [src, dst] : components) {
        // Each TypeInfo holds only its own class's fields, so the base chain is followed to reach
        // inherited ones.
        for (const TypeInfo* t = &dst->type(); t; t = t->base) {
            for (const FieldInfo& f : t->fields) {
                if (f.isList) {
                    for (std::size_t i = 0, n = f.size(*dst); i < n; ++i) {
                        Value v = f.getAt(*dst, i);
                        Value r = remap(v);
                        // Setters are called only for values that changed.
                        if (r != v) f.setAt(*dst, i, r);
                    }
                } else if (f.set) {
                    Value v = f.get(*dst);
                    if (std::holds_alternative<GameObject*>(v) ||
                        std::holds_alternative<Component*>(v)) {
                        Value r = remap(v);
                        if (r != v) f.set(*dst, r);
                    }
                }
            }
        }
    }
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    // Comes last, so that components wake with their references remapped and the final pose set. A
    // copy of a switched-off original stays off.
    root.setActive(original.activeSelf_);
    return root;
}

void Engine::sendTriggerEnter(GameObject& self, GameObject& other) {
    if (!self.activeInHierarchy()) return;
    // Activity is checked once, before the loop. Indexing with a fresh size keeps the walk valid
    // if a callback adds components; the other three senders work the same way.
    for (std::size_t i = 0; i < self.components_.size(); ++i) {
        Component& c = *self.components_[i];
        if (!c.destroyed_ && c.awoken_) c.onTriggerEnter(other);
    }
}

void Engine::sendTriggerStay(GameObject& self, GameObject& other) {
    if (!self.activeInHierarchy()) return;
    for (std::size_t i = 0; i < self.components_.size(); ++i) {
        Component& c = *self.components_[i];
        if (!c.destroyed_ && c.awoken_) c.onTriggerStay(other);
    }
}

void Engine::sendTriggerExit(GameObject& self, GameObject& other) {
    if (!self.activeInHierarchy()) return;
    for (std::size_t i = 0; i < self.components_.size(); ++i) {
        Component& c = *self.components_[i];
        if (!c.destroyed_ && c.awoken_) c.onTriggerExit(other);
    }
}

void Engine::sendCollisionEnter(GameObject& self, const Collision& collision) {
    if (!self.activeInHierarchy()) return;
    for (std::size_t i = 0; i < self.components_.size(); ++i) {
        // The awoken_ test keeps physics events from reaching a component before its awake has
        // run.
        Component& c = *self.components_[i];
        if (!c.destroyed_ && c.awoken_) c.onCollisionEnter(collision);
    }
}

}  // namespace lv
