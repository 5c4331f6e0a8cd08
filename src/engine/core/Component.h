#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Collision.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfo.h"

namespace lv {

class Engine;
class GameObject;
class Scene;
class Transform;
template <class C>
class TypeBuilder;
class ComponentList;

// The per-frame hooks a class overrides. The engine lists a component only in the passes of the
// hooks its class overrides, so a scene of mostly still objects costs little a frame.
enum HookBits : std::uint8_t {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookAnimate = 4,
    kHookLateUpdate = 8,
    kAllHooks = 15,
};
// `mask` holds for objects of exactly `owner`: a subclass declared without LV_COMPONENT
// inherits its base's answer, which may be wrong for it, so it gets every hook.
struct HookSet {
    const std::type_info* owner;
    std::uint8_t mask;
};

// A behaviour on a game object. Lifecycle, in order: awake (when its object is first active in a
// loaded scene), onEnable, start (once, before its first update), then update / fixedUpdate /
// lateUpdate and the physics callbacks while active and enabled, onDisable, onDestroy.
class Component {
public:
    Component() = default;
    // A copy (for instantiate) starts its own life: not awake, not started, not attached.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual const TypeInfo& type() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual HookSet hooks() const { return HookSet{&typeid(Component), kAllHooks}; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Calls a registered operation of this component after `delay` seconds of scaled time.
    void invoke(std::string_view op, float delay);
    void cancelInvoke();
    void cancelInvoke(std::string_view op);
    bool isInvoking(std::string_view op) const;

    // Runs a timed sequence owned by this component's object; it stops when the object is
    // deactivated or destroyed. Runs at once up to its first wait.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Calls a registered operation by name now; false when the class has no such operation.
    bool call(std::string_view op, const Value& arg = {});

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    // The animation pass (animators, tweens, path movers), after scheduled operations.
    virtual void animate() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerStay(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class ComponentList;

    GameObject* gameObject_ = nullptr;
    std::uint64_t order_ = 0;  // when it joined its scene: the order the engine calls it in
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    bool waitingStart_ = false;  // listed among its scene's components to start
    std::uint8_t hookMask_ = 0;
};

// Tells, at compile time, which hooks a class overrides: `&C::update` names the nearest class
// that declares `update`, which is Component only when no class in between overrides it. A
// friend of every component class, so private overrides count too.
struct HookProbe {
    template <class C>
    static constexpr std::uint8_t mask() {
        using Hook = void (Component::*)();
        std::uint8_t m = 0;
        if (!std::is_same_v<decltype(&C::fixedUpdate), Hook>) m |= kHookFixedUpdate;
        if (!std::is_same_v<decltype(&C::update), Hook>) m |= kHookUpdate;
        if (!std::is_same_v<decltype(&C::animate), Hook>) m |= kHookAnimate;
        if (!std::is_same_v<decltype(&C::lateUpdate), Hook>) m |= kHookLateUpdate;
        return m;
    }
};

}  // namespace lv

// Declares the reflection and copy hooks of a component class; put it first in the class body.
#define LV_COMPONENT(Class)                                                   \
public:                                                                       \
    static const ::lv::TypeInfo& staticType();                                \
    const ::lv::TypeInfo& type() const override {                             \
        return staticType();                                                  \
    }                                                                         \
    std::unique_ptr<::lv::Component> clone() const override {                 \
        return std::make_unique<Class>(*this);                                \
    }                                                                         \
    ::lv::HookSet hooks() const override {                                    \
        return ::lv::HookSet{&typeid(Class), ::lv::HookProbe::mask<Class>()}; \
    }                                                                         \
    friend struct ::lv::HookProbe;                                            \
    static void reflect(::lv::TypeBuilder<Class>& t);                         \
                                                                              \
private:

// Defines the registration table of a component class in its .cpp, built once on first use.
#define LV_REFLECT_AS(Class, Name, BaseInfo)     \
    const ::lv::TypeInfo& Class::staticType() {  \
        static const ::lv::TypeInfo info = [] {  \
            ::lv::TypeInfo i;                    \
            i.name = Name;                       \
            i.base = BaseInfo;                   \
            ::lv::TypeBuilder<Class> builder(i); \
            Class::reflect(builder);             \
            return i;                            \
        }();                                     \
        return info;                             \
    }

#define LV_REFLECT(Class) LV_REFLECT_AS(Class, #Class, nullptr)
#define LV_REFLECT_DERIVED(Class, Base) LV_REFLECT_AS(Class, #Class, &Base::staticType())
