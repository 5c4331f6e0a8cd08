#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace lv::test {

// An engine with one scene built by the test; frames advance at the headless runner's 1/60 s.
struct EngineFixture {
    Engine engine;

    Scene& open(std::function<void(Scene&)> build, const std::string& name = "Test") {
        engine.sceneRegistry().add(name, std::move(build));
        engine.openScene(name);
        return *engine.activeScene();
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    void seconds(float s, float dt = 1.0f / 60.0f) {
        const double end = engine.time().unscaledTime + s - 1e-6;
        while (engine.time().unscaledTime < end) engine.frame(dt);
    }
};

}  // namespace lv::test
