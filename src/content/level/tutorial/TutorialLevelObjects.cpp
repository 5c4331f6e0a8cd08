/*
 * Requests the guide arrows for every level first, then compares the setup's name with exact
 * strings, so a level gets at most one of the two tutorials.
 */
#include "content/level/tutorial/TutorialLevelObjects.h"

#include "content/level/LevelSceneSetup.h"
#include "content/level/tutorial/DroneTutorial.h"
#include "content/level/tutorial/GuideArrows.h"
#include "content/level/tutorial/TractorTutorial.h"

namespace lv {

void addTutorialObjects(Scene& scene, GameLogic& logic, const LevelSceneSetup& setup) {
    GuideArrows::build(scene, logic, setup);
    if (setup.name == "1") TractorTutorial::build(scene, logic);
    if (setup.name == "4") DroneTutorial::build(scene, logic);
}

}  // namespace lv
