// A shop station's price label, drawn by the OpenGL window on a virtual display from the
// game's camera angle: the price stands in gold above the pay zone.
#include <gtest/gtest.h>

#include "_Game/Shops/PayZone.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/services/images/Texture2D.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

using namespace engine;

namespace {

using PriceLabelWindow = gmtest::WindowTest;

TEST_F(PriceLabelWindow, ThePriceShowsInGoldAboveThePayZone) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());

  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0.f, 12.f, -14.f});
  camGo->transform()->SetEulerAngles({40.f, 0.f, 0.f});
  auto* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.2f, 0.3f, 0.5f, 1.f);
  GameObject* shop = gmtest::SpawnTemplate(eng, "Templates/Shops/ShopRepair");
  ASSERT_NE(shop, nullptr);
  auto* zone = shop->GetComponentInChildren<Gravelmarch::PayZone>(true);
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(zone->_priceText);
  zone->SetPrice(200);
  EXPECT_EQ(zone->_priceText->text(), zone->PriceText());

  RunFrames(10);
  Texture2D shot;
  ASSERT_TRUE(Shoot("price-label", shot));
  // Gold pixels of the digits around the label's centre.
  const Vector3 centre = cam->WorldToScreenPoint(zone->_priceText->transform()->position());
  const int cx = static_cast<int>(centre.x * shot.width() / Screen::width());
  const int cy = static_cast<int>(centre.y * shot.height() / Screen::height());
  int gold = 0;
  for (int y = cy - 15; y <= cy + 15; ++y)
    for (int x = cx - 60; x <= cx + 60; ++x) {
      const Color c = shot.GetPixel(x, y);
      if (c.r > 0.7f && c.g > 0.55f && c.b < 0.45f) ++gold;
    }
  EXPECT_GT(gold, 20) << gmtest::ShotFile("price-label");
}

}  // namespace
