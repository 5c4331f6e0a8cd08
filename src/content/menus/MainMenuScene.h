#pragma once

namespace lv {

class Scene;

// The main menu: coins, play, the daily reward and the prize wheel, the shop with its free-coins
// offers, settings (sound, music, control mode), languages, privacy, rating, more games, sharing
// and quitting, over the 3D farm.
void buildMainMenuScene(Scene& scene);

}  // namespace lv
