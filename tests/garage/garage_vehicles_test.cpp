#include <gtest/gtest.h>

#include "content/garage/GarageVehicles.h"

using lv::GarageVehicles;

TEST(GarageVehicles, TheShippedShowroomHasRisingPricesAndTheRotorCounts) {
    const GarageVehicles& data = GarageVehicles::shipped();
    ASSERT_EQ(data.vehicles.size(), 12u);
    EXPECT_EQ(data.vehicles[0].price, 0);
    EXPECT_EQ(data.vehicles[1].price, 0);
    const std::vector<int> rotors = {4, 8, 8, 8, 4, 13};
    for (int n = 0; n < 12; ++n) {
        const auto& v = data.vehicles[n];
        EXPECT_EQ(v.number, n);
        EXPECT_EQ(v.drone, n % 2 == 1) << n;
        if (v.drone) {
            EXPECT_EQ(v.rotors, rotors[n / 2]) << n;
        }
        // Each vehicle of a kind costs more than the one before it.
        if (n >= 2) {
            EXPECT_GT(v.price, data.vehicles[n - 2].price) << n;
        }
        // Clearing level L pays 50 x L: the dearest vehicle is a few late levels' pay.
        EXPECT_LE(v.price, 5 * 50 * 20) << n;
    }
}

TEST(GarageVehicles, ABrokenFileFallsBackToPlainDefaults) {
    for (const char* text :
         {"not json", "[1, 2]", R"({"vehicles": "none", "recommendedByLevel": 3})"}) {
        const GarageVehicles d = GarageVehicles::parse(text, "test");
        ASSERT_EQ(d.vehicles.size(), 12u) << text;
        ASSERT_EQ(d.recommendedByLevel.size(), 51u) << text;
        EXPECT_EQ(d.vehicles[4].price, 1000);
        EXPECT_EQ(d.recommendedByLevel[3], 1);  // a drone level: the free drone
        EXPECT_EQ(d.recommendedByLevel[4], 0);  // a tractor level: the free tractor
    }
}

TEST(GarageVehicles, BadEntriesAreSkippedAndTheRestKept) {
    const GarageVehicles d = GarageVehicles::parse(
        R"({"vehicles": [{"number": 14, "price": 5}, {"number": 2, "price": -40, "name": "Cheap"},
                         {"number": 3, "price": "a lot"}],
            "recommendedByLevel": [0, 1, 99, 3]})",
        "test");
    EXPECT_EQ(d.vehicles[2].name, "Cheap");
    EXPECT_EQ(d.vehicles[2].price, 0);      // never below nothing
    EXPECT_EQ(d.vehicles[3].price, 500);    // an unreadable price keeps the default
    EXPECT_EQ(d.recommendedByLevel[2], 0);  // 99 is no vehicle: the default stays
    EXPECT_EQ(d.recommendedByLevel[3], 3);  // entries after a bad one still count
}
