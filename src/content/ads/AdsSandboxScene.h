#pragma once

namespace lv {

class Scene;

// A small scene for trying the ads and services by hand and from driver scripts: the start-up
// components of the analytics and push services and a native ad panel. The ad manager is the
// kept one.
void buildAdsSandboxScene(Scene& scene);

}  // namespace lv
