#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIAction.h"

namespace lv {

class Engine;

// The actions a widget runs on an event (click, value change), in the order they were added.
class UIActionList {
public:
    // Calls `operation` on the `component` class of `target` (with `argument`, if any).
    UIActionList& add(GameObject& target, std::string component, std::string operation,
                      Value argument = {});
    UIActionList& add(std::function<void(const Value&)> listener);
    UIActionList& add(std::function<void()> listener);
    void clear() { actions_.clear(); }

    const std::vector<UIAction>& actions() const { return actions_; }
    std::size_t size() const { return actions_.size(); }

    // Runs every action. A missing target, class or operation is logged and skipped. Actions
    // added while it runs wait for the next event.
    void invoke(Engine& engine, const Value& eventValue = {}) const;

private:
    std::vector<UIAction> actions_;
};

}  // namespace lv
