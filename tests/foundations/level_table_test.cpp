/*
 * Checks the lookups from a level number to its scene and kind, and from a vehicle number to a
 * tractor slot or drone model. These are static calls on plain numbers, so the tests need no
 * fixture and no order.
 */
#include <gtest/gtest.h>

#include "foundations/LevelTable.h"
#include "foundations/VehicleNumbers.h"

using lv::LevelTable;

TEST(LevelTable, LevelNumbersCycleThroughTwelveScenes) {
    struct Case {
        int level;
        const char* scene;
        LevelTable::Kind kind;
    };
    // Levels a multiple of twelve apart share a scene: 1 and 49 both give 4, 6 and 30 both give 3.
    for (const Case& c :
         {Case{1, "4", LevelTable::Kind::Drone}, Case{50, "1", LevelTable::Kind::Tractor},
          Case{49, "4", LevelTable::Kind::Drone}, Case{44, "8", LevelTable::Kind::Direct},
          Case{12, "13", LevelTable::Kind::Direct}, Case{6, "3", LevelTable::Kind::Tractor},
          Case{30, "3", LevelTable::Kind::Tractor}, Case{9, "10", LevelTable::Kind::Direct},
          Case{7, "9", LevelTable::Kind::Drone}, Case{5, "15", LevelTable::Kind::Drone}}) {
        EXPECT_EQ(LevelTable::sceneForLevel(c.level), c.scene) << c.level;
        EXPECT_EQ(LevelTable::kind(c.level), c.kind) << c.level;
    }
}

TEST(LevelTable, NumbersWithoutARowLoadNothing) {
    // Level 50 still has a row, so 0 and 51 are the nearest numbers outside; the two extremes
    // would expose index arithmetic that overflows.
    for (int level : {0, -1, 51, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(LevelTable::row(level)) << level;
        EXPECT_FALSE(LevelTable::sceneForLevel(level)) << level;
        EXPECT_FALSE(LevelTable::isDirect(level)) << level;
    }
}

// The garage's numbering: tractors and drones alternate, each kind counted on its own.
TEST(VehicleNumbers, EvenNumbersAreTractorsAndOddOnesDrones) {
    struct Case {
        int number;
        bool drone;
        int tractorSlot;
        int droneModel;
    };
    for (const Case& c : {Case{0, false, 0, 0}, Case{1, true, 0, 1}, Case{2, false, 1, 1},
                          Case{3, true, 1, 2}, Case{10, false, 5, 5}, Case{11, true, 5, 6}}) {
        EXPECT_EQ(lv::VehicleNumbers::isDrone(c.number), c.drone) << c.number;
        // Only the column of the number's own kind is compared: 10 gives slot 10 / 2 = 5, 11 gives
        // model (11 + 1) / 2 = 6.
        if (c.drone) {
            EXPECT_EQ(lv::VehicleNumbers::droneModel(c.number), c.droneModel) << c.number;
        } else {
            EXPECT_EQ(lv::VehicleNumbers::tractorSlot(c.number), c.tractorSlot) << c.number;
        }
    }
}
