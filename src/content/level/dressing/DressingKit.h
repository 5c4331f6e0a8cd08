#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/Color.h"

namespace lv {

class GameObject;
class Material;
class Scene;

// Places the client's models around a level for the eye only: no colliders, no triggers.
// Everything placed in one colour shares one material, so the renderer draws each model and
// colour in a single instanced batch however many copies stand around.
class DressingKit {
public:
    // One species of a tree belt: its model, the model's own height, and the crown colour.
    struct Species {
        const char* mesh;
        float modelHeight;
        Color crown;
    };

    DressingKit(Scene& scene, GameObject& parent);

    // A model at `at`, turned `yaw` degrees about y and scaled evenly.
    GameObject& put(const std::string& mesh, Vec3 at, Color colour, float yaw = 0.0f,
                    float scale = 1.0f);
    // The same, scaled per axis.
    GameObject& put(const std::string& mesh, Vec3 at, Color colour, float yaw, Vec3 scale);
    // Copies of a model every `spacing` metres from `from` to `to`, facing along the line.
    void line(const std::string& mesh, Vec3 from, Vec3 to, float spacing, Color colour,
              float scale = 1.0f);
    // A belt of trees from `from` to `to` mixing `mix` by a fixed pattern, `height` tall on
    // average; the same tree stands on the same spot every visit.
    void trees(Vec3 from, Vec3 to, float spacing, const std::vector<Species>& mix, float height);
    // `count` copies scattered in a ring round `centre`, sizes varying from 0.7 to 1.3.
    void scatter(const std::string& mesh, Vec3 centre, float radius, int count, Color colour,
                 float scale = 1.0f);
    // Ground cover between two points, laid from ten-metre pieces stretched to fit.
    void track(Vec3 from, Vec3 to, Color dirt = Color{0.55f, 0.44f, 0.30f, 1});
    void road(Vec3 from, Vec3 to, float width = 6.0f);
    // Houses along one side of a line, facing it, walls taking turns through `walls`.
    void houses(Vec3 from, Vec3 to, float spacing, float setback, const std::vector<Color>& walls);
    // A field of post-and-rail fence round a rectangle.
    void paddock(Vec3 centre, float width, float depth);

    Scene& scene() { return scene_; }
    GameObject& parent() { return parent_; }

private:
    std::shared_ptr<Material> material(Color colour);
    // Lays a piece model of `pieceLength` along the line, stretched to end exactly at `to`.
    void lay(const std::string& mesh, Vec3 from, Vec3 to, float pieceLength, float widthScale,
             Color colour);

    Scene& scene_;
    GameObject& parent_;
    std::vector<std::pair<Color, std::shared_ptr<Material>>> materials_;
};

}  // namespace lv
