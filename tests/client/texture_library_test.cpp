#include <gtest/gtest.h>

#include "client/TextureLibrary.h"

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

#include "client/UiRenderer.h"

namespace lv {
namespace {

TEST(UiRenderer, CaptionsForPicturesThatDidNotShip) {
    EXPECT_EQ(UiRenderer::captionFor("ui/PauseButton"), "Pause");
    EXPECT_EQ(UiRenderer::captionFor("ui/CameraButton"), "Camera");
    EXPECT_EQ(UiRenderer::captionFor("ui/SteerLeft"), "Steer Left");
    EXPECT_EQ(UiRenderer::captionFor("ui/button_no"), "Button no");
    EXPECT_EQ(UiRenderer::captionFor("ads/native_icon"), "Native");
    EXPECT_EQ(UiRenderer::captionFor("HUD"), "HUD");
    EXPECT_EQ(UiRenderer::captionFor(""), "");
}

}  // namespace
}  // namespace lv
