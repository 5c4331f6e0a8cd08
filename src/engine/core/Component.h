#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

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

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
};

}  // namespace lv

// Declares the reflection and copy hooks of a component class; put it first in the class body.
#define LV_COMPONENT(Class)                                                        \
public:                                                                            \
    static const ::lv::TypeInfo& staticType();                                     \
    const ::lv::TypeInfo& type() const override { return staticType(); }          \
    std::unique_ptr<::lv::Component> clone() const override {                      \
        return std::make_unique<Class>(*this);                                     \
    }                                                                              \
    static void reflect(::lv::TypeBuilder<Class>& t);                              \
                                                                                   \
private:

// Defines the registration table of a component class in its .cpp, built once on first use.
#define LV_REFLECT_AS(Class, Name, BaseInfo)                                       \
    const ::lv::TypeInfo& Class::staticType() {                                    \
        static const ::lv::TypeInfo info = [] {                                    \
            ::lv::TypeInfo i;                                                      \
            i.name = Name;                                                         \
            i.base = BaseInfo;                                                     \
            ::lv::TypeBuilder<Class> builder(i);                                   \
            Class::reflect(builder);                                               \
            return i;                                                              \
        }();                                                                       \
        return info;                                                               \
    }

#define LV_REFLECT(Class) LV_REFLECT_AS(Class, #Class, nullptr)
#define LV_REFLECT_DERIVED(Class, Base) LV_REFLECT_AS(Class, #Class, &Base::staticType())
