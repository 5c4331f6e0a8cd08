#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/OneShotJournal.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace lv {

class PhysicsWorld;

// One frame, in this order: input -> fixed physics steps of 0.02 s of scaled time (component
// physics steps, the world, then trigger and collision callbacks) -> per-frame updates ->
// scheduled operations and timed sequences that fell due -> animators and tweens ->
// after-update -> render -> destroys and a pending scene switch.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Services& services() { return services_; }
    SceneRegistry& sceneRegistry() { return registry_; }
    OneShotJournal& oneShots() { return oneShots_; }

    void setPhysics(PhysicsWorld* physics) { physics_ = physics; }
    PhysicsWorld* physics() const { return physics_; }
    void setRenderCallback(std::function<void()> render) { render_ = std::move(render); }
    // Told after every scene switch (the store checkpoints, the client resets its caches).
    void addSceneListener(std::function<void(Scene&)> listener);

    void frame(float deltaSeconds);

    // Scene loads. An immediate load replaces the open scene at the end of this frame; an
    // asynchronous one keeps the open scene running until the next one is ready, at the end of
    // the following frame. The latest request wins. Unknown names are logged and ignored.
    void loadScene(std::string_view name);
    void loadSceneAsync(std::string_view name);
    bool loadPending() const { return !pendingLoad_.empty(); }
    // Switches now, outside any frame: for start-up and the automation driver.
    bool openScene(std::string_view name);
    // Unloads the open scene (its components are told as on a replacement), leaving none open.
    void closeScene();

    Scene* activeScene() const { return active_.get(); }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    Scene& keptScene() { return *kept_; }
    // Keeps a root object (and its subtree) alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Queries over the open scene and the kept objects.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Scene* s : loadedScenes()) {
            if (!s) continue;
            if (T* t = s->findObjectOfType<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Scene* s : loadedScenes()) {
            if (s) s->findObjectsOfType<T>(out, includeInactive);
        }
    }
    Component* findObjectOfType(std::string_view typeName, bool includeInactive = false) const;
    GameObject* find(std::string_view name, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
    GameObject* resolve(ObjectHandle handle) const;

    // Destroys at the end of the frame (or after `delay` seconds of scaled time).
    void destroy(GameObject& object, float delay = 0.0f);
    void destroy(Component& component);
    // A deep copy of the object and its subtree; references inside the copied subtree point at
    // the copies. It lands in the parent's scene, else the open one.
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Event delivery to every component of `self` (the physics and the driver use these).
    // As game engines do, components hear these even while disabled, if their object is active.
    void sendTriggerEnter(GameObject& self, GameObject& other);
    void sendTriggerStay(GameObject& self, GameObject& other);
    void sendTriggerExit(GameObject& self, GameObject& other);
    void sendCollisionEnter(GameObject& self, const Collision& collision);

    // Internal bookkeeping used by game objects.
    ObjectHandle registerObject(GameObject& object);
    void unregisterObject(ObjectHandle handle);

private:
    struct DelayedDestroy {
        ObjectHandle handle;
        double due;
    };
    struct Slot {
        GameObject* object = nullptr;
        std::uint32_t generation = 1;
    };

    std::array<Scene*, 2> loadedScenes() const { return {kept_.get(), active_.get()}; }
    static bool surelyActive(const Component& c);
    void runStarts();
    // `hook` is the bit position of the hook in HookBits.
    template <class Fn>
    void forEachLive(int hook, Fn&& fn);
    void flushDestroys();
    void destroyNow(GameObject& object);
    void switchScene(const std::string& name);
    void unloadActive();

    Time time_;
    Input input_;
    Random random_;
    Scheduler scheduler_;
    Services services_;
    SceneRegistry registry_;
    OneShotJournal oneShots_;
    PhysicsWorld* physics_ = nullptr;
    std::function<void()> render_;
    std::vector<std::function<void(Scene&)>> sceneListeners_;

    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::string pendingLoad_;
    std::uint64_t pendingReadyFrame_ = 0;
    double fixedAccumulator_ = 0.0;

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
};

}  // namespace lv
