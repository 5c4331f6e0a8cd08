#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "content/ContentFixture.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace lv {
namespace {

using test::ContentHost;
using test::StoreProfile;

// What is wrong with one bound action, or nothing. Actions bound to a plain function were
// written in code and checked by its compiler; only the by-name ones can go stale.
std::string faultOf(Engine& engine, const UIAction& a, bool eventCarriesValue) {
    if (a.listener) return {};
    const std::string what = a.component + "." + a.operation;
    if (!a.target || engine.resolve(a.targetHandle) != a.target)
        return what + ": the target is gone";
    const bool hasArgument = !std::holds_alternative<std::monostate>(a.argument);
    if (a.component == "GameObject") {
        if (a.operation != "SetActive") return what + ": a game object has only SetActive";
        bool on = false;
        if (hasArgument ? !valueToBool(a.argument, on) : !eventCarriesValue) {
            return what + " on " + a.target->name() + ": no on/off value to pass";
        }
        return {};
    }
    Component* c = a.target->getComponent(a.component);
    if (!c) return what + ": " + test::pathOf(*a.target) + " has no " + a.component;
    const OpInfo* op = c->type().findOp(a.operation);
    if (!op) return what + ": " + a.component + " registers no such operation";
    // A value the operation would drop means the binding and the class disagree.
    if (hasArgument && !op->takesArgument) {
        return what + " takes no argument, but is bound with " + formatValue(a.argument);
    }
    return {};
}

template <class Widget>
void checkWidgets(Engine& engine, UIActionList Widget::*list, bool eventCarriesValue, int& bound,
                  std::vector<std::string>& faults) {
    for (Widget* w : test::allComponents<Widget>(engine)) {
        for (const UIAction& a : (w->*list).actions()) {
            ++bound;
            const std::string fault = faultOf(engine, a, eventCarriesValue);
            if (!fault.empty()) faults.push_back(test::pathOf(w->gameObject()) + ": " + fault);
        }
    }
}

class UiActionsOfEveryScene : public ::testing::TestWithParam<StoreProfile> {};

// Checked a few frames in, so that the bindings a screen adds as it opens count too.
TEST_P(UiActionsOfEveryScene, AreBoundToLiveTargetsAndRegisteredOperations) {
    const std::vector<std::string> scenes = test::registeredScenes();
    ASSERT_FALSE(scenes.empty());
    int bound = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene);
        ContentHost game("English");
        game.arriveAt(scene, GetParam());
        ASSERT_TRUE(game.host->open(scene));
        game.frames(3);
        std::vector<std::string> faults;
        checkWidgets<Button>(game.engine(), &Button::onClick, false, bound, faults);
        checkWidgets<Toggle>(game.engine(), &Toggle::onValueChanged, true, bound, faults);
        checkWidgets<Slider>(game.engine(), &Slider::onValueChanged, true, bound, faults);
        EXPECT_TRUE(faults.empty())
            << faults.size() << " faulty bindings:" << test::joinLines(faults);
    }
    // Finding no widgets at all would mean the walk missed them, not that they are right.
    EXPECT_GT(bound, 100);
}

INSTANTIATE_TEST_SUITE_P(Profiles, UiActionsOfEveryScene,
                         ::testing::Values(StoreProfile::Fresh, StoreProfile::Seasoned),
                         [](const ::testing::TestParamInfo<StoreProfile>& info) {
                             return std::string(info.param == StoreProfile::Fresh ? "Fresh"
                                                                                  : "Seasoned");
                         });

}  // namespace
}  // namespace lv
