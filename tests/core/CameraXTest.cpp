/*
 * Checks showing, hiding and testing layers in a camera's culling mask, first with raw bits and
 * then with layer names. Both tests walk a table and put the starting mask back before hiding,
 * since showing has changed it. A name must act exactly as its one bit would, and a name that
 * matches no layer must leave the mask alone.
 */
#include <gtest/gtest.h>

#include "core/CameraX.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Core::CameraX;

TEST(CameraXTest, MaskBitsShowHideAndInclude) {
  engine::Engine eng;
  auto* cam = engine::GameObject::Create("Cam", nullptr)->AddComponent<engine::Camera>();
  struct Case {
    int start;
    int bits;
    int afterShow;
    int afterHide;
    // True when the masks share at least one bit: 0b0011 and 0b0110 share 0b0010. Zero bits share
    // nothing, so they are never included.
    bool includes;
  } cases[] = {
      {0, 0b0100, 0b0100, 0, false},
      {0b0011, 0b0110, 0b0111, 0b0001, true},
      {0b1000, 0b0001, 0b1001, 0b1000, false},
      {-1, 1 << 31, -1, 0x7FFFFFFF, true},
      {0b0101, 0, 0b0101, 0b0101, false},
  };
  for (const auto& c : cases) {
    cam->cullingMask = c.start;
    EXPECT_EQ(CameraX::LayerCullingIncludes(*cam, c.bits), c.includes) << c.start << " " << c.bits;
    CameraX::LayerCullingShow(*cam, c.bits);
    EXPECT_EQ(cam->cullingMask, c.afterShow) << c.start << " " << c.bits;
    cam->cullingMask = c.start;
    CameraX::LayerCullingHide(*cam, c.bits);
    EXPECT_EQ(cam->cullingMask, c.afterHide) << c.start << " " << c.bits;
  }
}

TEST(CameraXTest, LayerNamesActOnTheirSingleBit) {
  engine::Engine eng;
  engine::PhysicsSettings::Current().layerNames[9] = "Enemies";
  // The highest layer is named as well, so that the lookup by name also covers the sign bit.
  engine::PhysicsSettings::Current().layerNames[31] = "Top";
  auto* cam = engine::GameObject::Create("Cam", nullptr)->AddComponent<engine::Camera>();
  struct Case {
    const char* layer;
    int start;
    bool includes;
    int afterShow;
    int afterHide;
  } cases[] = {
      {"Enemies", 0, false, 1 << 9, 0},
      {"Enemies", (1 << 9) | 1, true, (1 << 9) | 1, 1},
      {"Top", 0, false, static_cast<int>(1u << 31), 0},
      // Unknown names stand for no layer at all, not for a stray high bit.
      {"NoSuchLayer", 0, false, 0, 0},
      {"NoSuchLayer", -1, false, -1, -1},
      {"", 0b11, false, 0b11, 0b11},
  };
  for (const auto& c : cases) {
    cam->cullingMask = c.start;
    EXPECT_EQ(CameraX::LayerCullingIncludes(*cam, c.layer), c.includes) << c.layer;
    CameraX::LayerCullingShow(*cam, c.layer);
    EXPECT_EQ(cam->cullingMask, c.afterShow) << c.layer;
    cam->cullingMask = c.start;
    CameraX::LayerCullingHide(*cam, c.layer);
    EXPECT_EQ(cam->cullingMask, c.afterHide) << c.layer;
  }
}

}  // namespace
