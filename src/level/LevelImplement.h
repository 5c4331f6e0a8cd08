#pragma once

namespace lv {

// What the level controller's attach, detach and booster buttons need of the implement riding on
// the player's vehicle. The implement registers itself with the level controller as it starts
// (`GameLogic::registerImplement`), so the level layer never reaches into the field-work one.
class LevelImplement {
public:
    // Class-wide, as the guide arrow and the other field-work parts of the level read it: the
    // field is done. Only a starting implement clears it.
    static bool onceTime;

    // By the player's buttons.
    virtual void AttachCultivatorFunInCombiner() = 0;
    virtual void DettahCultivatorFinInCombiner() = 0;
    // By the attach booster and the auto-park booster.
    virtual void AttachCultivatorFunInCombinerAuto() = 0;
    virtual void DettahCultivatorFinInCombinerAuto() = 0;

protected:
    ~LevelImplement() = default;
};

}  // namespace lv
