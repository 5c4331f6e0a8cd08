#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec3.h"

namespace lv {

class Frustum;
class Light;
class ShaderProgram;

// The point and spot lights of a view, handed to the lit shader a few at a time: each object
// gets the lights nearest it among those whose range reaches it (at most kPerDraw), and the
// uniforms are sent again only when that choice changes from the object before. Fixed arrays
// throughout: nothing is allocated per frame.
class LocalLights {
public:
    static constexpr int kPerDraw = 8;   // as many as the shader's arrays hold
    static constexpr int kPerView = 64;  // the nearest to the eye when a view holds more

    // The enabled point and spot lights of `lights` whose range reaches the frustum.
    void gather(const std::vector<Light*>& lights, const Frustum& frustum, Vec3 eye);
    int inView() const { return count_; }

    // At most this many lights an object from now on (1..kPerDraw): each costs every pixel.
    void setLimit(int perDraw) {
        limit_ = perDraw < 1 ? 1 : perDraw > kPerDraw ? kPerDraw : perDraw;
    }
    // Where a program takes the lights; looked up once, when the program is made.
    struct Places {
        int count = -1, position = -1, colour = -1, spot = -1;
    };
    static Places placesIn(const ShaderProgram& program);
    // Before the first object drawn with a program now in use: nothing is taken as sent.
    void beginPass(const Places& places);
    // Chooses the lights for an object bounded by a sphere (those nearest its side towards the
    // eye, at most the limit); how many.
    int choose(Vec3 centre, float radius);
    // The `k`-th light chosen last, as its index among those gathered (in their order).
    int chosen(int k) const { return chosen_[static_cast<std::size_t>(k)]; }
    // Sends the chosen lights, unless they are what the program in use last received.
    void sendChosen();

private:
    struct Local {
        Vec3 position;
        float range;
        Vec3 colour;     // colour times intensity
        float cosInner;  // full strength inside this cone; a point light: -1
        Vec3 direction;
        float cosOuter;  // dark outside this one; a point light: -2
        float eyeDistance;
    };
    void send();

    std::array<Local, kPerView> lights_{};
    int count_ = 0;
    Vec3 eye_;
    std::array<int, kPerDraw> chosen_{};
    std::array<float, kPerDraw> chosenRank_{};
    int chosenCount_ = 0;
    int limit_ = kPerDraw;
    std::array<int, kPerDraw> sent_{};
    int sentCount_ = -1;  // -1: nothing sent in this pass yet
    Places places_;
    std::array<float, kPerDraw * 4> position_{}, colour_{}, spot_{};
};

}  // namespace lv
