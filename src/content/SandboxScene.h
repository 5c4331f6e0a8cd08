#pragma once

namespace lv {

class Scene;

// A small scene for tools and the driver's own tests: a language panel and a few objects.
void buildSandboxScene(Scene& scene);

}  // namespace lv
