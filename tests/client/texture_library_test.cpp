#include "app/client/TextureLibrary.h"

#include <gtest/gtest.h>

namespace lv {
namespace {

TEST(TextureLibrary, TheGamesSurfacesByName) {
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_grass"), "grass");
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_cultivated"), "soil");
    EXPECT_EQ(TextureLibrary::kindOf("Wheat_Ripe"), "crop");
    EXPECT_EQ(TextureLibrary::kindOf("pond"), "water");
    EXPECT_EQ(TextureLibrary::kindOf("TreeBark"), "wood");
    EXPECT_EQ(TextureLibrary::kindOf("something"), "grain");
}

}  // namespace
}  // namespace lv
