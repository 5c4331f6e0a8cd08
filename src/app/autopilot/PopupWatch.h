#pragma once

namespace lv {

class PlayerHands;

// The popups a player closes whatever else is going on, looked at after every frame: in a level
// the objective panel (after a moment to read it), the rating prompt, the offers, the vehicle
// offer, pause and settings, the tutorial's panels (acknowledged, or answered with the button
// they ask for); the respawn offer is the one place where a video is watched, since
// it is what lets the level go on. In the menus, the reward windows that open by themselves.
class PopupWatch {
public:
    static constexpr double readingSeconds = 0.6;

    void look(PlayerHands& hands);
    int videosWatched() const { return videos_; }

private:
    double objectiveSince_ = -1.0;
    double respawnSince_ = -1.0;
    double tutorialSince_ = -1.0;
    int videos_ = 0;
};

}  // namespace lv
