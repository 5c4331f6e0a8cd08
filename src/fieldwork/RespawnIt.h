#pragma once

#include "engine/core/Component.h"

namespace lv {

class GameLogic;

// The cutting of a tree, on the object that carries the wood-cutting animation: the cut button
// swaps the tree for the animation, each of its log events drops one physical log where the
// animated one is, and its end event clears the level a second later.
class RespawnIt : public Component {
    LV_COMPONENT(RespawnIt)
public:
    GameObject* FirstBase = nullptr;
    GameObject* SecondBase = nullptr;
    GameObject* thirdBase = nullptr;
    GameObject* FourthBase = nullptr;
    GameObject* FirstBaseReal = nullptr;
    GameObject* SecondBaseReal = nullptr;
    GameObject* thirdBaseReal = nullptr;
    GameObject* FourthBaseReal = nullptr;
    GameObject* AnimationButton = nullptr;
    GameLogic* gamemangager = nullptr;

    void PlayAnimation();
    void PlatyDelay();
    void FirstBaseFun();
    void SecondBaseFun();
    void ThirdBaseFun();
    void FourthBaseFun();
    void Complete();
    void CompleteDelay();

private:
    void dropLog(GameObject* log, GameObject* animated);
};

}  // namespace lv
