#pragma once

namespace lv {

class Scene;

// "RecomendedScene": the recommended vehicle offered once more before the level opens.
void buildRecomendedScene(Scene& scene);

}  // namespace lv
