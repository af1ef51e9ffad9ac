// A shop station's price label, drawn by the OpenGL window on a virtual display from the
// game's camera angle: the price stands in gold above the pay zone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "_Game/Shops/PayZone.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/DesktopWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/Screen.h"
#include "engine/services/images/Texture2D.h"
#include "support/ImageFile.h"
#include "support/VirtualDisplay.h"

using namespace engine;

namespace {

TEST(PriceLabelWindow, ThePriceShowsInGoldAboveThePayZone) {
  GM_NEED_DISPLAY();
  EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  Engine eng(config);
  std::string error;
  auto window = DesktopWindow::Open(eng, {}, error);
  ASSERT_NE(window, nullptr) << error;

  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0.f, 12.f, -14.f});
  camGo->transform()->SetEulerAngles({40.f, 0.f, 0.f});
  auto* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.2f, 0.3f, 0.5f, 1.f);
  auto* tmpl = eng.assets().Load<GameObject>("Templates/Shops/ShopRepair");
  ASSERT_NE(tmpl, nullptr);
  GameObject* shop = Instantiate(*tmpl);
  shop->SetActive(true);
  auto* zone = shop->GetComponentInChildren<Gravelmarch::PayZone>(true);
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(zone->_priceText);
  zone->SetPrice(200);
  EXPECT_EQ(zone->_priceText->text(), zone->PriceText());

  for (int i = 0; i < 10; ++i) {
    window->PumpEvents();
    eng.Step(1.0 / 60.0);
  }
  window->RequestScreenshot();
  eng.Step(1.0 / 60.0);
  const auto file = std::filesystem::temp_directory_path() / ("gravelmarch-price-label-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(window->SaveScreenshot(file.string(), error)) << error;
  Texture2D shot;
  ASSERT_TRUE(gmtest::DecodeImageFile(file, shot));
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
  EXPECT_GT(gold, 20) << file;
}

}  // namespace
