// The reflection table of the test's level controller, named as the game's so that lookups by
// class name find it.
#include "ads/AdsFixture.h"

namespace lv::test {

LV_REFLECT_AS(FakeLevel, "GameLogic", nullptr)
void FakeLevel::reflect(TypeBuilder<FakeLevel>& t) {
    t.field("backToGame", &FakeLevel::backToGame).op("BackToGame", &FakeLevel::BackToGame);
}

}  // namespace lv::test
