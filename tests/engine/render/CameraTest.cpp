/*
 * Checks a camera's conversions between world, viewport and screen, its rays, its matrix override,
 * and the lookup and stacking of cameras. The fixture fixes a portrait screen of 1080 by 1920, and
 * the expected numbers depend on it. Projected points carry their depth in front of the camera in
 * z, which the way back needs. The parameterised test sends points there and back through several
 * views, and other tests compare with values worked out by hand.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

Camera* MakeCamera(Vector3 position, Vector3 euler, const char* name = "Camera") {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  go->transform()->SetEulerAngles(euler);
  return go->AddComponent<Camera>();
}

class CameraTest : public ::testing::Test {
 protected:
  // Runs after the engine member is built. The centre is then at (540, 960) and the aspect is 1080
  // / 1920 = 0.5625.
  void SetUp() override { Screen::SetResolution(1080, 1920); }
  Engine eng;
};

TEST_F(CameraTest, KnownPointsOfAPerspectiveView) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f);
  // The top edge of a 60 degree view at depth 10, and the right edge by the aspect.
  const float halfHeight = 10.f * std::tan(30.f * Mathf::Deg2Rad);
  // Half the height at depth 10 is 10 * tan(30) = 5.77, so this point lies on the top edge, at
  // viewport y = 1. Multiplied by the aspect it gives 3.25, the right edge.
  ExpectNear(cam->WorldToViewportPoint({0, halfHeight, 0}), {0.5f, 1.f, 10}, 1e-4f);
  ExpectNear(cam->WorldToViewportPoint({halfHeight * 1080.f / 1920.f, 0, 0}), {1.f, 0.5f, 10}, 1e-4f);
  // Left-handed: world +x is to the right of a camera looking down +z.
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 540.f);
}

struct RoundTrip {
  bool orthographic;
  Vector3 position, euler, world;
};

// Takes over the fixture's screen size and engine, and adds one RoundTrip per test run.
class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTripTest, WorldToScreenAndBack) {
  const RoundTrip& c = GetParam();
  Camera* cam = MakeCamera(c.position, c.euler);
  cam->orthographic = c.orthographic;
  const Vector3 screen = cam->WorldToScreenPoint(c.world);
  // The point must lie in front of the camera, or the way back would prove nothing about a visible
  // point.
  EXPECT_GT(screen.z, 0.f);
  ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 2e-3f);
  const Vector3 viewport = cam->WorldToViewportPoint(c.world);
  ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, 2e-3f);
  // The ray through the point's screen position passes through it.
  const Ray ray = cam->ScreenPointToRay(screen);
  // The dot product gives the distance along the ray to the spot nearest the point, provided the
  // direction has unit length. If that spot is the point itself, the ray passes through it.
  const Vector3 along = ray.GetPoint(glm::dot(c.world - ray.origin, ray.direction));
  ExpectNear(along, c.world, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoundTripTest,
    ::testing::Values(RoundTrip{false, {0, 0, -10}, {0, 0, 0}, {1, 2, 3}},
                      RoundTrip{false, {5, 12, -8}, {50, 20, 0}, {6, 1, 4}},
                      RoundTrip{false, {0, 3, 0}, {10, 200, 5}, {-2, 1, -6}},
                      RoundTrip{true, {0, 0, -10}, {0, 0, 0}, {2, -3, 4}},
                      RoundTrip{true, {3, 20, 3}, {90, 0, 0}, {1, 0, 2}}));

TEST_F(CameraTest, RayThroughTheScreenCentreLooksForward) {
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera({1, 2, 3}, {30, 45, 0});
    cam->orthographic = ortho;
    const Ray ray = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, cam->transform()->forward(), 1e-4f);
    // The ray starts on the near clip plane and not at the camera's position, in both projections.
    ExpectNear(ray.origin, cam->transform()->position() + cam->transform()->forward() * cam->nearClipPlane, 1e-4f);
  }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam->orthographic = true;
  cam->orthographicSize = 4.f;
  // With size 4 the view reaches from y -4 to 4 at any depth. The depth here is 5 - (-10) = 15,
  // and the right edge is at 4 * 0.5625 = 2.25.
  ExpectNear(cam->WorldToViewportPoint({0, 4, 5}), {0.5f, 1.f, 15}, 1e-4f);
  ExpectNear(cam->WorldToViewportPoint({4.f * 1080 / 1920, -4, 0}), {1.f, 0.f, 10}, 1e-4f);
}

TEST_F(CameraTest, WorldToCameraOverrideAndReset) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  const Vector3 before = cam->WorldToScreenPoint({1, 1, 0});
  // Multiplied from the left, the shift applies after the change to camera space, so points move
  // 0.5 to the right in the view.
  const Matrix4x4 shaken = Matrix::Translate({0.5f, 0, 0}) * cam->worldToCameraMatrix();
  cam->SetWorldToCameraMatrix(shaken);
  EXPECT_EQ(cam->worldToCameraMatrix(), shaken);
  cam->transform()->SetPosition({100, 0, 0});  // the override ignores the transform
  EXPECT_GT(cam->WorldToScreenPoint({1, 1, 0}).x, before.x);
  // The way back has to use the overridden matrix as well. With the transform, now at x = 100, it
  // would land elsewhere.
  ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({1, 1, 0})), {1, 1, 0}, 1e-3f);
  cam->ResetWorldToCameraMatrix();
  // After the reset the camera follows its transform again, so it has to be moved back before the
  // old screen point can return.
  cam->transform()->SetPosition({0, 0, -10});
  ExpectNear(cam->WorldToScreenPoint({1, 1, 0}), before, 1e-3f);
}

TEST_F(CameraTest, MainCameraByTagAndTheCameraList) {
  Camera* a = MakeCamera({}, {}, "A");
  Camera* b = MakeCamera({}, {}, "B");
  EXPECT_EQ(Camera::main(), nullptr);
  b->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), b);
  // Disabling removes the camera from both the tag lookup and the list, and enabling it brings it
  // back.
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
  b->SetEnabled(true);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b}));
  Object::DestroyImmediate(b->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, OverlayStackTakesOnlyOverlayCameras) {
  Camera* base = MakeCamera({}, {}, "Base");
  Camera* ui = MakeCamera({}, {}, "Ui");
  Camera* other = MakeCamera({}, {}, "Other");
  EXPECT_FALSE(base->AddToStack(*ui));  // still a base camera
  // The type is checked when the camera is added, so the same call that failed above now succeeds.
  ui->renderType = CameraRenderType::Overlay;
  EXPECT_TRUE(base->AddToStack(*ui));
  // The refusals from here on are a duplicate, a camera on its own stack, and a camera that is not
  // an overlay.
  EXPECT_FALSE(base->AddToStack(*ui));
  EXPECT_FALSE(ui->AddToStack(*ui));
  EXPECT_FALSE(other->AddToStack(*base));
  ASSERT_EQ(base->stack.size(), 1u);
  EXPECT_EQ(base->stack[0].get(), ui);
  Object::DestroyImmediate(ui->gameObject());
  EXPECT_EQ(base->stack[0].get(), nullptr);  // a destroyed overlay reads as none
  base->RemoveFromStack(*other);
  // The entry of the destroyed overlay still counts, and removing a camera that was never stacked
  // changes nothing.
  EXPECT_EQ(base->stack.size(), 1u);
}

}  // namespace
