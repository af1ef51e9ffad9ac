// The shop, quest and guide-line data under assets/: each template loads and works.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "../Quests/QuestTestKit.h"
#include "_Game/Quests/QuestPathView.h"
#include "_Game/Shops/PayZone.h"
#include "_Game/Shops/ShopPrices.h"
#include "_Game/Shops/ShopRepair.h"
#include "_Game/Shops/ShopRobots.h"
#include "_Game/Shops/ShopUpgrade.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/render/Polyline.h"
#include "engine/scene/Instantiate.h"

using namespace gmtest;

namespace {

// A level that runs on the real asset folder. Robot templates are still built in code, just for
// the types these tests put in a squad: G01 and B01 to start with, and G02 as the result of
// upgrading G01.
struct DataLevel : SavedLevel {
  DataLevel() : SavedLevel(AssetsConfig()) {
    for (Robots t : {Robots::G01, Robots::B01, Robots::G02}) level.Register(MakeRobotTemplate({.type = t}));
    // Set before SpawnShops initialises a station, because the labels are later compared with the
    // prices in this table.
    level.level->ShopPrices = eng.assets().Load<ShopPrices>("Shops/ShopPrices");
  }
  // Loads a template, places an active copy and returns its component of type T. The result is
  // null when the template is missing or has no such component, so callers check it. The check
  // inside is an EXPECT because ASSERT can't be used in a function that returns a value.
  template <class T>
  T* Spawn(const std::string& path, engine::Vector3 at = engine::Vector3(0.f)) {
    auto* tmpl = eng.assets().Load<engine::GameObject>(path);
    EXPECT_NE(tmpl, nullptr) << path;
    if (!tmpl) return nullptr;
    engine::GameObject* go = engine::Instantiate(*tmpl, at, engine::Quat::Identity());
    go->SetActive(true);
    return go->GetComponent<T>();
  }
  // A station of each kind, apart and initialised: the robots, the repair, the upgrade. Empty
  // when a template is missing.
  std::vector<ShopStation*> SpawnShops() {
    auto* robots = Spawn<ShopRobots>("Templates/Shops/ShopRobots");
    auto* repair = Spawn<ShopRepair>("Templates/Shops/ShopRepair", engine::Vector3(10.f, 0.f, 0.f));
    auto* upgrade = Spawn<ShopUpgrade>("Templates/Shops/ShopUpgrade", engine::Vector3(-10.f, 0.f, 0.f));
    // Nothing is initialised unless all three stations exist. The empty list then stops the
    // calling test at its size check.
    if (!(robots && repair && upgrade)) return {};
    robots->Initialize();
    repair->Initialize();
    upgrade->Initialize();
    return {robots, repair, upgrade};
  }
};

}  // namespace

// Keeps the data within a playable range: a robot costs 1 to 100, a repair at most 50 and the
// first upgrade at most 100. The lower bound also catches a type absent from the table, since
// Price returns 0 for it.
TEST(ShopAndQuestData, PricesAreWithinReachOfWhatEnemiesPay) {
  DataLevel w;
  const ShopPrices* prices = w.level.level->ShopPrices.get();
  ASSERT_NE(prices, nullptr);
  for (Robots t : {Robots::B01, Robots::L01, Robots::S01, Robots::R01}) {
    EXPECT_GT(prices->Price(t), 0) << ToString(t);
    EXPECT_LE(prices->Price(t), 100) << ToString(t);
  }
  EXPECT_LE(prices->RepairPrice(), 50);
  EXPECT_LE(prices->GetUpgradePrice(0), 100);
}

TEST(ShopAndQuestData, EveryShopTemplateSellsThroughItsPayZone) {
  DataLevel w;
  // Capturing begins before the stations are spawned, so errors from loading and initialising them
  // count as well as those from the sales.
  engine::LogCapture cap;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  // The dead B01 gives the repair station something to sell. It is marked before the stations are
  // initialised, so the repair station finds it when it sets itself up.
  w.level.inventory->GetRobots()[1]->Alive = false;
  // 1000 metal pays for one sale at each station; by the limits in the price test these cost at
  // most 100 + 50 + 100 = 250.
  w.level.currency->AddMetal(1000.f, Currency::EventData::Types::Loot, engine::Vector3(0.f));
  const std::vector<ShopStation*> shops = w.SpawnShops();
  ASSERT_EQ(shops.size(), 3u);
  for (ShopStation* s : shops) {
    PayZone* zone = s->_payZone.get();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsDelayed);
    EXPECT_EQ(zone->gameObject()->layer(), 12);
    EXPECT_TRUE(zone->CanBeUsed);
    // Using the zone directly skips the hold that IsDelayed asks of a player standing in it. All
    // three sales therefore start in the same frame and run side by side during the next 1.5 s.
    zone->Use();
  }
  w.eng.RunFor(1.5, 0.02);
  EXPECT_EQ(w.level.inventory->RobotsCount(), 3);                  // a B01 bought
  EXPECT_TRUE(w.level.inventory->GetRobots()[1]->Alive);          // repaired
  EXPECT_EQ(w.level.inventory->GetRobots()[0]->Robot, Robots::G02);  // upgraded
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0) << ::testing::PrintToString(cap.Texts());
}

TEST(ShopAndQuestData, EveryShopTemplateLabelsItsPrice) {
  DataLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  w.level.inventory->GetRobots()[1]->Alive = false;
  const std::vector<ShopStation*> shops = w.SpawnShops();
  ASSERT_EQ(shops.size(), 3u);
  const ShopPrices* prices = w.level.level->ShopPrices.get();
  // Listed in the order in which SpawnShops returns the stations: robots, repair, upgrade. B01 is
  // expected as the first robot on sale.
  const int expected[] = {prices->Price(Robots::B01), prices->RepairPrice(), prices->GetUpgradePrice(0)};
  int i = 0;
  for (ShopStation* s : shops) {
    PayZone* zone = s->_payZone.get();
    ASSERT_TRUE(zone && zone->_priceText);
    const std::string& shown = zone->_priceText->text();
    EXPECT_EQ(shown, zone->PriceText());
    // The brackets of the surrounding tags are part of the search, so the whole number has to
    // match: a price of 50 isn't found in a label showing 150.
    EXPECT_NE(shown.find(">" + std::to_string(expected[i++]) + "<"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<sprite index=\"0\">"), std::string::npos) << "the metal icon follows the number";
    EXPECT_TRUE(zone->_priceText->isActiveAndEnabled());
  }
}

// Each level's stations carry their price label, so a player sees every price.
TEST(ShopAndQuestData, EveryLevelStationCarriesAPriceLabel) {
  for (const char* level : {"Level01", "Level02"}) {
    SCOPED_TRACE(level);
    std::ifstream in(std::string(GRAVELMARCH_ASSETS_DIR) + "/Scenes/Levels/" + level + ".json");
    ASSERT_TRUE(in);
    const nlohmann::json scene = nlohmann::json::parse(in);
    int zones = 0, labelled = 0;
    // Walks the whole scene tree with a list of pointers instead of recursion. They point into
    // scene, which must stay alive and unchanged meanwhile. The order of the visit doesn't matter,
    // as it only counts.
    std::vector<const nlohmann::json*> stack{&scene};
    while (!stack.empty()) {
      const nlohmann::json& j = *stack.back();
      stack.pop_back();
      // The object test has to come first, because value() throws on anything that isn't an
      // object. Objects without a type yield "" and are passed over.
      if (j.is_object() && j.value("type", "") == "Gravelmarch.PayZone") {
        ++zones;
        if (j.contains("_priceText")) ++labelled;
      }
      // Needed for the loop to end: iterating over a plain number or string yields that same value
      // once, so it would be pushed again forever.
      if (j.is_structured())
        for (const auto& child : j) stack.push_back(&child);
    }
    // The fixed number matters, since comparing only labelled with zones would also pass for a
    // scene with no pay zone.
    EXPECT_EQ(zones, 3);
    EXPECT_EQ(labelled, zones);
  }
}

// Loads the quests by path, so a renamed or moved asset fails here. The fight, guardians and
// portal steps are checked for both levels, the robot purchase only for Level01, and the repair
// quest is shared outside the level folders.
TEST(ShopAndQuestData, TheQuestChainsLoad) {
  DataLevel w;
  for (const char* level : {"Level01", "Level02"}) {
    auto* fight = w.eng.assets().Load<Quest>(std::string("Quests/") + level + "/0_Fight");
    auto* guardians = w.eng.assets().Load<Quest>(std::string("Quests/") + level + "/2_Guardians");
    auto* portal = w.eng.assets().Load<Quest>(std::string("Quests/") + level + "/3_Portal");
    ASSERT_TRUE(fight && guardians && portal) << level;
    EXPECT_EQ(fight->Type, Quest::Types::Frags);
    EXPECT_EQ(guardians->Type, Quest::Types::Target);
    EXPECT_TRUE(guardians->OpenPortalOnCompletion);
    EXPECT_EQ(portal->Type, Quest::Types::InteractiveObject);
    EXPECT_EQ(portal->ObjectName, "Portal");
  }
  auto* buy = w.eng.assets().Load<Quest>("Quests/Level01/1_BuyRobot");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->Type, Quest::Types::NewRobot);
  EXPECT_EQ(buy->Condition.Type, Quest::JumpCondition::Types::MetalMin);
  auto* repair = w.eng.assets().Load<Quest>("Quests/Repair");
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->Type, Quest::Types::Repair);
}

// The guide line: its start 2.5 units from the player toward the destination and 0.05
// above, switching to a nearer point and hiding within the range.
TEST(ShopAndQuestData, TheGuideLineLeadsToTheNearestPoint) {
  DataLevel w;
  auto* view = w.Spawn<QuestPathView>("Templates/Quests/QuestPathView");
  auto* location = w.Spawn<QuestLocation>("Templates/Quests/QuestLocation", engine::Vector3(0.f, 0.f, 20.f));
  ASSERT_TRUE(view && location);
  location->Name = "Shop";
  // Lies below the 4-unit minimum named further down, so the minimum is the range that applies in
  // this test.
  location->HidingRange = 2.f;
  Quest* quest = MakeQuest(Quest::Types::Unknown, 0);
  quest->LocationName = "Shop";
  w.log->_quests.emplace_back(quest);
  // One step lets the view start and build its line while the log hasn't been initialised. The
  // line must exist but stay hidden until a quest becomes current.
  w.eng.Step(0.02);
  EXPECT_TRUE(view->started());
  EXPECT_NE(view->_polyline.get(), nullptr);
  EXPECT_FALSE(view->_polyline->gameObject()->activeSelf());
  w.log->Initialize();
  w.eng.RunFor(0.5, 0.02);
  engine::Transform* player = w.level.player->transform();
  EXPECT_TRUE(view->_polyline->gameObject()->activeSelf());
  // The two points lie at x -1.5 and 1.5, so a player at x 0 is equally far from both. The tie
  // must go to the first one.
  EXPECT_EQ(view->Target()->position().x, -1.5f);  // the first of two equally near points
  const engine::Vector3 start = view->_startPoint->position();
  EXPECT_NEAR(start.y, 0.05f, 1e-4f);
  // The start's height is left out, so the 2.5 units are measured along the ground.
  EXPECT_NEAR(engine::Vec::Magnitude(engine::Vector3(start.x, 0.f, start.z) - player->position()), 2.5f, 1e-3f);
  EXPECT_GT(view->_polyline->DrawAmount, 0.f);
  // The ribbon lies on the ground between the two ends.
  auto* ribbon = view->_polyline->gameObject()->GetComponent<engine::Polyline>();
  ASSERT_FALSE(ribbon->points.empty());
  // Ribbon points are local to the ribbon, so the first one is turned into world space before it
  // is compared with the start point.
  const engine::Vector3 first = ribbon->transform()->TransformPoint(ribbon->points.front().point);
  EXPECT_NEAR(first.x, start.x, 1e-3f);
  EXPECT_NEAR(first.z, start.z, 1e-3f);
  EXPECT_NEAR(first.y, 0.05f, 1e-3f);  // just above the floor
  w.eng.RunFor(1.0, 0.02);
  EXPECT_FLOAT_EQ(view->_polyline->DrawAmount, 1.f);
  // Walking right makes the other point the nearer one: the line draws again from nothing.
  player->SetPosition(engine::Vector3(5.f, 0.f, 0.f));
  w.eng.RunFor(0.1, 0.02);
  EXPECT_EQ(view->Target()->position().x, 1.5f);
  EXPECT_TRUE(view->IsShowing());
  // Half a second of drawing hasn't been reached after 0.1 s; a line that kept its old amount
  // would still read 1.
  EXPECT_LT(view->_polyline->DrawAmount, 0.5f);
  // Within 4 units (the range never goes below that) the line retracts.
  player->SetPosition(engine::Vector3(1.5f, 0.f, 14.f));
  w.eng.RunFor(0.1, 0.02);
  EXPECT_TRUE(view->IsHiding());
  w.eng.RunFor(1.5, 0.02);
  // Hiding moves the start of the drawn part up to the end, so a fully retracted line shows as
  // StartDraw 1.
  EXPECT_FLOAT_EQ(view->_polyline->StartDraw, 1.f);
  // The quest stops being current: the line goes.
  w.log->StopListening();
  // The event is raised by hand, so the quest needn't be completed. No step follows, which means
  // the view has to hide its line inside the handler.
  w.log->QuestLocationDisabled.Raise(location);
  EXPECT_FALSE(view->_polyline->gameObject()->activeSelf());
}
