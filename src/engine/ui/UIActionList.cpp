/*
 * Builds up a widget's event actions and runs them. The named form of add records a target, its
 * handle and the names to call; the other two record a function. On an event, invoke passes the
 * records in list order to runOne, which calls the function or looks the component up by name.
 * Failures to find something end in a warning, so later actions still get their turn.
 */
#include "engine/ui/UIActionList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lv {

UIActionList& UIActionList::add(GameObject& target, std::string component, std::string operation,
                                Value argument) {
    UIAction a;
    a.target = &target;
    a.targetHandle = target.handle();
    a.component = std::move(component);
    a.operation = std::move(operation);
    a.argument = std::move(argument);
    actions_.push_back(std::move(a));
    return *this;
}

UIActionList& UIActionList::add(std::function<void(const Value&)> listener) {
    UIAction a;
    a.listener = std::move(listener);
    actions_.push_back(std::move(a));
    return *this;
}

UIActionList& UIActionList::add(std::function<void()> listener) {
    return add(
        std::function<void(const Value&)>([fn = std::move(listener)](const Value&) { fn(); }));
}

namespace {

void runOne(Engine& engine, const UIAction& a, const Value& eventValue) {
    // With no stored argument, a slider's 0.4 reaches the operation as 0.4; with a stored 2 the
    // operation gets 2 whatever the slider says.
    const Value& arg = std::holds_alternative<std::monostate>(a.argument) ? eventValue : a.argument;
    // This must come before the target check, because a function entry has no target and would be
    // skipped there.
    if (a.listener) {
        a.listener(arg);
        return;
    }
    GameObject* target = engine.resolve(a.targetHandle);
    // The stored pointer may dangle, so it is only compared; the calls below go through the
    // pointer resolved from the handle.
    if (!target || target != a.target) {
        Log::warn("UI action " + a.component + "." + a.operation + " has no target; skipped");
        return;
    }
    if (a.component == "GameObject") {
        bool on = false;
        if (a.operation == "SetActive" && valueToBool(arg, on)) {
            target->setActive(on);
        } else {
            Log::warn("UI action GameObject." + a.operation + " on " + target->name() +
                      " cannot run with " + formatValue(arg) + "; skipped");
        }
        return;
    }
    Component* c = target->getComponent(a.component);
    if (!c) {
        Log::warn("UI action: " + target->name() + " has no " + a.component + "; skipped");
        return;
    }
    if (!c->call(a.operation, arg)) {
        Log::warn("UI action: " + a.component + " has no operation " + a.operation + "; skipped");
    }
}

}  // namespace

void UIActionList::invoke(Engine& engine, const Value& eventValue) const {
    // An action may add to this list or clear it; work from a copy of what was there.
    if (actions_.empty()) return;
    const std::vector<UIAction> snapshot = actions_;
    for (const UIAction& a : snapshot) runOne(engine, a, eventValue);
}

}  // namespace lv
