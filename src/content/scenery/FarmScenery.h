#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace lv {

class GameObject;
class Scene;

// Pieces of farmland life shared by the level scenes and the main menu's farm. All of them are
// for the eye only: no colliders and no triggers, so the machines and the level's volumes never
// meet them. Positions are local to `parent`.
struct FarmScenery {
    // A plain shape: a mesh of that kind, scaled to `size`, in one colour.
    static GameObject& shape(Scene& scene, GameObject& parent, const std::string& name,
                             MeshKind mesh, Vec3 position, Vec3 size, Color color);
    // The same, at the scene's root when `parent` is null.
    static GameObject& shape(Scene& scene, GameObject* parent, const std::string& name,
                             MeshKind mesh, Vec3 position, Vec3 size, Color color);
    // A model of the client's by name (a tree, a cow, a barn), painted `color`, at scale
    // `scale` (models are made in metres).
    static GameObject& model(Scene& scene, GameObject* parent, const std::string& name,
                             const std::string& meshName, Vec3 position, Color color,
                             Vec3 euler = {}, Vec3 scale = Vec3::one());
    // A broadleaf tree (trunk and round crown) or a conifer (trunk and cone), `height` tall.
    static GameObject& tree(Scene& scene, GameObject& parent, Vec3 position, float height,
                            Color crown, bool conifer = false);
    // A row of trees from `from` to `to`, every `spacing` metres, heights varying a little.
    static void treeRow(Scene& scene, GameObject& parent, Vec3 from, Vec3 to, float spacing,
                        Color crown, bool conifers = false);
    // A fence of posts and two rails between two points.
    static void fence(Scene& scene, GameObject& parent, Vec3 from, Vec3 to);
    // A crop strip: a thin coloured slab lying on the ground.
    static GameObject& strip(Scene& scene, GameObject& parent, const std::string& name, Vec3 centre,
                             Vec3 size, Color color);
    // A house with its roof.
    static GameObject& building(Scene& scene, GameObject& parent, const std::string& name,
                                Vec3 position, Vec3 size, Color walls, Color roof,
                                float yaw = 0.0f);
    // A windmill whose sails turn.
    static GameObject& windmill(Scene& scene, GameObject& parent, Vec3 position);
    // Cattle that walk to and fro between `a` and `b`, grazing at each end.
    static GameObject& cow(Scene& scene, GameObject& parent, const std::string& name, Vec3 a,
                           Vec3 b, Color hide);
    // A few birds flying a loop around `centre` at `height`, resting now and then on the way.
    static void birds(Scene& scene, GameObject& parent, Vec3 centre, float radius, float height,
                      int count);
    // Clouds drifting through a box of `width` x `depth` metres at `height`, starting at the
    // parent's corner `corner`; their puffs measure `puffUnit` metres a unit of their size.
    static GameObject& clouds(Scene& scene, GameObject& parent, Vec3 corner, float width,
                              float depth, float height, int maxClouds, float puffUnit = 0.02f);
};

}  // namespace lv
