/*
 * Runs the pay zone and the three stations built on it, for buying, repairing and upgrading
 * robots, against a level with a real save file. A purchase goes from the zone's Use through its
 * Used event to the station, which takes the metal and finishes the work after a short delay, so
 * the tests step the engine before they look at the result. They then compare inventory, squad,
 * currency and save with each other. Prices and roster must be in place before a station is
 * initialised, since it sets up its zone from them.
 */
#include <gtest/gtest.h>

#include "../Quests/QuestTestKit.h"
#include "../Zones/ZoneTestKit.h"
#include "_Game/Shops/PayZone.h"
#include "_Game/Shops/ShopPrices.h"
#include "_Game/Shops/ShopRepair.h"
#include "_Game/Shops/ShopRobots.h"
#include "_Game/Shops/ShopUpgrade.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "motion/QxTools/RichText.h"

using namespace gmtest;
using Pay = Currency::EventData::Types;

namespace shoptest {

// Counts what the pay zone asks of its UI animation players.
class CountingAnimation : public CorvalleTools::Menus::AnimationComponent {
  GM_OBJECT(CountingAnimation, CorvalleTools::Menus::AnimationComponent)
 public:
  int plays = 0, stops = 0;
  void Play() override { ++plays; }
  void Stop() override { ++stops; }
};

GM_REGISTER(CountingAnimation, "Tests.Shops.CountingAnimation") {}

}  // namespace shoptest

namespace {

// A saved level with small round prices: B01 50, L01 80, an upgrade 60 and a repair 30. The
// upgrade targets B02 and L02 have no template here; one test adds them and another relies on B02
// being absent.
struct ShopLevel : SavedLevel {
  ShopPrices* prices = nullptr;

  ShopLevel() {
    for (Robots t : {Robots::G01, Robots::B01, Robots::L01, Robots::G02}) level.Register(MakeRobotTemplate({.type = t}));
    prices = engine::Asset::Create<ShopPrices>("Prices");
    prices->_prices.resize(2);
    prices->_prices[0].Robot = Robots::B01;
    prices->_prices[0].Price = 50;
    prices->_prices[1].Robot = Robots::L01;
    prices->_prices[1].Price = 80;
    prices->_upgradePricePerOnce = 60;
    prices->_repairPrice = 30;
    level.level->ShopPrices = prices;
  }

  // The roster is the save's own list, as a level loading from the save has it.
  void Roster(const std::vector<std::pair<Robots, bool>>& entries) {
    // Replaces the roster. Each entry gets its position in the list as its index, which links it
    // to its body in the squad. The inventory is initialised first because the squad is then built
    // from its living robots; a dead entry stays in the roster without a body.
    save->Inventory.Robots.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
      save->Inventory.Robots.push_back(std::make_shared<ItemRobot>(entries[i].first, entries[i].second, static_cast<int>(i)));
    level.inventory->Initialize(*save);
    level.playerSquad->Initialize(level.inventory->GetAliveItemRobots());
  }

  void Metal(float amount) { level.currency->AddMetal(amount, Pay::Loot, engine::Vector3(0.f)); }

  // Builds a station by hand with the parts it needs: pay zone, spawn pad, use point and animator.
  // It isn't initialised yet, so a test can still set the stock or the hold time and must then
  // call Initialize itself.
  template <class S>
  S* Station(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(engine::Vector3(10.f, 0.f, 0.f));
    auto* station = go->AddComponent<S>();
    engine::GameObject* zoneGo = engine::GameObject::Create(name + " Zone", go->transform());
    // The collider is added before the zone, so it is already on the object when the PayZone
    // component is created.
    auto* box = zoneGo->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* zone = zoneGo->AddComponent<PayZone>();
    // Several tests use the same zone more than once, so it mustn't be limited to a single use.
    zone->_onceOnly = false;
    zone->_cantAffordObject = engine::GameObject::Create(name + " Too dear", zoneGo->transform());
    station->_payZone = zone;
    engine::GameObject* pad = engine::GameObject::Create(name + " Pad", go->transform());
    pad->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 2.f));
    station->_spawnPoint = pad->transform();
    station->_usePoint = go->transform();
    station->_animator = go->AddComponent<engine::Animator>();
    return station;
  }

  // These two read the file on disk instead of the save in memory, so they show whether a purchase
  // was really written.
  int FileShop(const char* field) const { return File()["Shop"][field].get<int>(); }
  std::size_t FileRoster() const { return File()["Inventory"]["Robots"].size(); }
};

}  // namespace

// Tests the zone by itself; the station around it is never initialised. Being usable takes both
// conditions: 40 metal is too little for 50, and 40 + 10 is exactly enough.
TEST(PayZone, UsableOnlyWhileEnabledAndAffordable) {
  ShopLevel w;
  w.Metal(40.f);
  auto* zone = w.Station<ShopRepair>("Repair")->_payZone.get();
  zone->Initialize(50);
  EXPECT_TRUE(zone->IsEnabled());
  EXPECT_FALSE(zone->CanAfford());
  EXPECT_FALSE(zone->CanBeUsed);
  EXPECT_TRUE(zone->_cantAffordObject->activeSelf());
  EXPECT_NE(zone->PriceText().find("50"), std::string::npos);
  w.Metal(10.f);
  EXPECT_TRUE(zone->CanAfford());
  EXPECT_TRUE(zone->CanBeUsed);
  EXPECT_FALSE(zone->_cantAffordObject->activeSelf());
  EXPECT_TRUE(zone->Collider()->enabled());
  zone->SetIsEnabled(false);
  EXPECT_FALSE(zone->CanBeUsed);
  EXPECT_FALSE(zone->Collider()->enabled());
  // The price changes while the zone is off. Switching it on again must compare the 50 metal with
  // the new price of 70, not return to the earlier usable state.
  zone->SetPrice(70);
  zone->SetIsEnabled(true);
  EXPECT_FALSE(zone->CanBeUsed);
}

TEST(PayZone, ThePriceLabelShowsTheNumberAndTheMetalIcon) {
  ShopLevel w;
  auto* zone = w.Station<ShopRepair>("Repair")->_payZone.get();
  engine::GameObject* label = engine::GameObject::Create("Price", zone->transform());
  // Assigned before Initialize, which writes the first text. After that SetPrice alone has to keep
  // the label up to date.
  zone->_priceText = label->AddComponent<engine::Text>();
  zone->Initialize(1030);
  EXPECT_EQ(zone->_priceText->text(), QxTools::RichText::GetRightIconedValue(1030, 0, 0.25f));
  zone->SetPrice(200);
  EXPECT_EQ(zone->_priceText->text(), QxTools::RichText::GetRightIconedValue(200, 0, 0.25f));
  EXPECT_EQ(zone->PriceText(), zone->_priceText->text());
}

// Each station's purchase path: too little metal, exactly enough, and a free price.
TEST(Shops, RobotShopPurchasePaths) {
  struct Case {
    const char* name;
    int price;
    float metal;
    bool bought;
  };
  // Each case gets its own level, so metal, save and stock never carry over from one to the next.
  for (const Case& c : std::vector<Case>{{"too little", 50, 49.f, false}, {"exactly", 50, 50.f, true}, {"free", 0, 0.f, true}}) {
    ShopLevel w;
    w.prices->_prices[0].Price = c.price;
    w.Roster({{Robots::G01, true}});
    w.Metal(c.metal);
    auto* shop = w.Station<ShopRobots>("Robots");
    shop->_stock = {Robots::B01, Robots::L01};
    shop->Initialize();
    PayZone* zone = shop->_payZone.get();
    EXPECT_EQ(zone->Price(), c.price) << c.name;
    // With 49 metal this does nothing, as the zone can't be used. The event raised next still
    // reaches the station, whose own payment must then fail and leave the 49 untouched. In the
    // bought cases the extra event mustn't deliver a second robot, so the count ends at 2.
    zone->Use();
    zone->Used.Raise(zone);  // a stale use: still only a successful payment buys
    w.eng.RunFor(1.0, 0.02);
    EXPECT_EQ(w.level.inventory->RobotsCount(), c.bought ? 2 : 1) << c.name;
    EXPECT_FLOAT_EQ(w.level.currency->Metal(), c.bought ? 0.f : c.metal) << c.name;
    EXPECT_EQ(w.save->Shop.NewRobotIndex, c.bought ? 1 : 0) << c.name;
    if (c.bought) {
      // The delivery wrote the save: the new robot and the sale index are in the file.
      EXPECT_EQ(w.FileShop("NewRobotIndex"), 1) << c.name;
      EXPECT_EQ(w.FileRoster(), 2u) << c.name;
      EXPECT_EQ(w.level.playerSquad->Count(), 2) << c.name;
      EXPECT_EQ(shop->ForSale(), Robots::L01) << c.name;
      // The zone moves on to the next robot in the stock, so the price goes from 50 to L01's 80.
      EXPECT_EQ(zone->Price(), 80) << c.name;
    }
  }
}

TEST(Shops, RobotShopKeepsItsZoneOffUntilTheDeliveryAndClosesWhenSoldOut) {
  ShopLevel w;
  w.Roster({{Robots::G01, true}});
  w.Metal(500.f);
  auto* shop = w.Station<ShopRobots>("Robots");
  shop->_stock = {Robots::B01, Robots::L01};
  shop->Initialize();
  PayZone* zone = shop->_payZone.get();
  zone->Use();
  // After 0.3 s the delivery is still under way. 500 - 50 = 450 metal would pay for L01 at 80, so
  // only the running delivery can be holding the zone shut; at 0.7 s it is open again.
  w.eng.RunFor(0.3, 0.02);
  EXPECT_FALSE(zone->IsEnabled());  // enough metal is left for the next, but the delivery runs
  EXPECT_FALSE(zone->CanBeUsed);
  w.eng.RunFor(0.4, 0.02);
  EXPECT_TRUE(zone->IsEnabled());
  EXPECT_TRUE(zone->CanBeUsed);
  zone->Use();
  w.eng.RunFor(1.0, 0.02);
  // 450 - 80 = 370 metal is left, so the shop closes because its stock is empty and not for lack
  // of money.
  EXPECT_FALSE(shop->HasStockLeft());
  EXPECT_FALSE(zone->gameObject()->activeSelf());
  EXPECT_TRUE(shop->_animator->GetBool("Closed"));
  EXPECT_EQ(w.save->Shop.NewRobotIndex, 2);
}

// The saved index is the position in the stock of the next robot for sale. With two robots, 1
// offers L01, 2 lies past the end and closes the shop, and the invalid -4 starts again at the
// first.
TEST(Shops, RobotShopResumesFromTheSavedIndex) {
  for (const auto& [index, open, forSale] :
       std::vector<std::tuple<int, bool, Robots>>{{1, true, Robots::L01}, {2, false, Robots::Unknown}, {-4, true, Robots::B01}}) {
    ShopLevel w;
    w.Roster({{Robots::G01, true}});
    // Written before Initialize, where the station takes up the saved position.
    w.save->Shop.NewRobotIndex = index;
    auto* shop = w.Station<ShopRobots>("Robots");
    shop->_stock = {Robots::B01, Robots::L01};
    shop->Initialize();
    EXPECT_EQ(shop->_payZone->gameObject()->activeSelf(), open) << index;
    EXPECT_EQ(shop->ForSale(), forSale) << index;
  }
}

// The same three payments as for the robot shop. The difference is the ending: with its only dead
// robot repaired, the station has nothing to sell and closes, while a failed payment leaves it
// open.
TEST(Shops, RepairStationPurchasePaths) {
  struct Case {
    const char* name;
    int price;
    float metal;
    bool repaired;
  };
  for (const Case& c : std::vector<Case>{{"too little", 30, 29.f, false}, {"exactly", 30, 30.f, true}, {"free", 0, 0.f, true}}) {
    ShopLevel w;
    w.prices->_repairPrice = c.price;
    w.Roster({{Robots::G01, true}, {Robots::B01, false}});
    w.Metal(c.metal);
    auto* shop = w.Station<ShopRepair>("Repair");
    shop->Initialize();
    PayZone* zone = shop->_payZone.get();
    ASSERT_TRUE(zone->gameObject()->activeSelf()) << c.name;
    zone->Use();
    // Raised a second time by hand: with 29 metal the repair must still not happen, and with
    // exactly 30 the balance must end at 0.
    zone->Used.Raise(zone);
    w.eng.RunFor(1.0, 0.02);
    EXPECT_EQ(w.level.inventory->GetRobots()[1]->Alive, c.repaired) << c.name;
    EXPECT_FLOAT_EQ(w.level.currency->Metal(), c.repaired ? 0.f : c.metal) << c.name;
    if (c.repaired) {
      EXPECT_TRUE(w.File()["Inventory"]["Robots"][1]["Alive"].get<bool>()) << c.name;
      EXPECT_FALSE(zone->gameObject()->activeSelf()) << c.name;  // nothing left to repair
      EXPECT_TRUE(shop->_animator->GetBool("Closed")) << c.name;
    } else {
      EXPECT_TRUE(zone->gameObject()->activeSelf()) << c.name;
    }
  }
}

TEST(Shops, ARepairDoneElsewhereMeanwhileLeavesTheStationRefreshed) {
  ShopLevel w;
  w.Roster({{Robots::G01, true}, {Robots::B01, false}, {Robots::B01, false}});
  w.Metal(30.f);
  auto* shop = w.Station<ShopRepair>("Repair");
  shop->Initialize();
  shop->_payZone->Use();
  // The zone goes away as soon as the repair is paid for, before the delayed work is done.
  EXPECT_FALSE(shop->_payZone->gameObject()->activeSelf());
  // A full repair lands during the station's delay.
  w.level.inventory->RepairAll(engine::Vector3(0.f), engine::Quat::Identity());
  // The robots that were dead at payment are alive by now. The station must look at the roster
  // again when its delay ends, and so repairs the one that has fallen since.
  w.level.inventory->GetRobots()[2]->Alive = false;  // and one falls again
  w.eng.RunFor(1.0, 0.02);
  EXPECT_TRUE(w.level.inventory->GetRobots()[2]->Alive);
  w.level.inventory->GetRobots()[1]->Alive = false;
  shop->_payZone->Use();
  w.level.inventory->RepairAll(engine::Vector3(0.f), engine::Quat::Identity());
  w.eng.RunFor(1.0, 0.02);
  EXPECT_FALSE(shop->_payZone->gameObject()->activeSelf());
  EXPECT_TRUE(shop->_animator->GetBool("Closed"));
  w.level.inventory->GetRobots()[1]->Alive = false;
  // The flag was changed by hand, so the event that tells the station about a death is raised by
  // hand too. It has to reopen a station that had closed.
  w.level.inventory->RobotDied.Raise(w.level.inventory->GetRobots()[1]);
  EXPECT_TRUE(shop->_payZone->gameObject()->activeSelf());
}

// Checks the upgrade in three places: the roster entry becomes G02, the save counts one upgrade,
// and the squad holds a body of the new type.
TEST(Shops, UpgradeStationPurchasePaths) {
  struct Case {
    const char* name;
    int price;
    float metal;
    bool upgraded;
  };
  for (const Case& c : std::vector<Case>{{"too little", 60, 59.f, false}, {"exactly", 60, 60.f, true}, {"free", 0, 0.f, true}}) {
    ShopLevel w;
    w.prices->_upgradePricePerOnce = c.price;
    w.Roster({{Robots::G01, true}});
    w.Metal(c.metal);
    auto* shop = w.Station<ShopUpgrade>("Upgrade");
    shop->Initialize();
    PayZone* zone = shop->_payZone.get();
    // Followed by a second, hand-raised event as in the other stations. One upgrade must come out
    // of the two, so UpgradesCount stays at 1.
    zone->Use();
    zone->Used.Raise(zone);
    w.eng.RunFor(1.0, 0.02);
    EXPECT_EQ(w.level.inventory->GetRobots()[0]->Robot, c.upgraded ? Robots::G02 : Robots::G01) << c.name;
    EXPECT_EQ(w.save->Shop.UpgradesCount, c.upgraded ? 1 : 0) << c.name;
    if (c.upgraded) {
      EXPECT_EQ(w.File()["Inventory"]["Robots"][0]["Robot"].get<int>(), static_cast<int>(Robots::G02)) << c.name;
      // An ASSERT, because the next line reads through this pointer.
      ASSERT_NE(w.level.playerSquad->GetRobot(0), nullptr);
      EXPECT_EQ(w.level.playerSquad->GetRobot(0)->Type, Robots::G02) << c.name;
    }
  }
}

TEST(Shops, UpgradePricesRiseWithEachUpgradeOfTheLevel) {
  ShopLevel w;
  w.prices->_upgradePricePerOnce = 900;
  w.Roster({{Robots::G01, true}, {Robots::B01, true}, {Robots::L01, true}});
  // With these two, the upgrades of B01 and L01 have a template as well as that of G01, so three
  // purchases in a row can succeed.
  w.level.Register(MakeRobotTemplate({.type = Robots::B02}));
  w.level.Register(MakeRobotTemplate({.type = Robots::L02}));
  w.Metal(10000.f);
  auto* shop = w.Station<ShopUpgrade>("Upgrade");
  shop->Initialize();
  std::vector<int> paid;
  w.level.currency->Changed.Subscribe([&](const Currency::EventData& d) {
    // A purchase arrives as a negative change, so the sign is turned to get the price paid. The
    // type filter leaves out any other movement of metal.
    if (d.Type == Pay::BuyUpgrade) paid.push_back(static_cast<int>(-d.Delta));
  });
  for (int i = 0; i < 3; ++i) {
    shop->_payZone->Use();
    // A full second lets one upgrade finish before the next is bought. The price follows the
    // number already done, 900 x (count + 1), and the three add up to 5400 of the 10000 metal.
    w.eng.RunFor(1.0, 0.02);
  }
  EXPECT_EQ(paid, (std::vector<int>{900, 1800, 2700}));
}

TEST(Shops, UpgradeStationPaysNothingWithoutARobotAndStopsWhenItVanishes) {
  ShopLevel w;
  w.Roster({{Robots::G01, true}});
  w.Metal(200.f);
  auto* shop = w.Station<ShopUpgrade>("Upgrade");
  shop->Initialize();
  // The candidate's body is missing from the squad: no payment.
  Robot* body = w.level.playerSquad->GetRobot(0);
  // The squad finds a body by its Index, so 7 hides it from the roster entry with index 0 without
  // destroying it. Setting it back to 0 below makes the robot available again.
  body->Index = 7;
  shop->_payZone->Use();
  EXPECT_FLOAT_EQ(w.level.currency->Metal(), 200.f);
  body->Index = 0;
  // It dies while it is pulled onto the pad: the upgrade stops there.
  shop->_payZone->Use();
  // The payment is taken at once, 200 - 60 = 140, while the upgrade itself still lies ahead.
  EXPECT_FLOAT_EQ(w.level.currency->Metal(), 140.f);
  w.eng.RunFor(0.2, 0.02);
  CombatManager::InCombat = true;
  body->Health->Damage(1000.f);
  // InCombat is static, so it is lowered right after the damage; left raised, it would still apply
  // to the steps below and to later tests.
  CombatManager::InCombat = false;
  w.eng.RunFor(1.0, 0.02);
  EXPECT_EQ(w.level.inventory->GetRobots()[0]->Robot, Robots::G01);
  // The interrupted upgrade must also clear its running state, or the station would go on counting
  // as busy.
  EXPECT_FALSE(shop->IsUpgrading());
}

TEST(Shops, AnUpgradeToATypeWithoutATemplateKeepsTheRobot) {
  ShopLevel w;
  w.Roster({{Robots::B01, true}});  // no B02 template
  w.Metal(200.f);
  auto* shop = w.Station<ShopUpgrade>("Upgrade");
  shop->Initialize();
  Robot* body = w.level.playerSquad->GetRobot(0);
  shop->_payZone->Use();
  w.eng.RunFor(1.0, 0.02);
  EXPECT_EQ(w.level.inventory->GetRobots()[0]->Robot, Robots::B01);
  // Compares the pointer, not just the type: the robot keeps its old body. Since the upgrade had
  // already begun to handle that body, the test also checks that it is active and still counted in
  // the squad.
  EXPECT_EQ(w.level.playerSquad->GetRobot(0), body);
  EXPECT_TRUE(body->gameObject()->activeSelf());
  EXPECT_EQ(w.level.playerSquad->Count(), 1);
}

TEST(PayZone, EarningEnoughWhileStandingInTheZoneStartsTheHold) {
  ShopLevel w;
  w.Roster({{Robots::G01, true}, {Robots::B01, false}});
  w.Metal(10.f);
  auto* shop = w.Station<ShopRepair>("Repair");
  PayZone* zone = shop->_payZone.get();
  // The hold is set up before Initialize: a player has to stay in the zone for one second before
  // it is used.
  zone->IsDelayed = true;
  zone->DelayTime = 1.f;
  shop->Initialize();
  Walker walker;
  w.eng.Step(kFrame);
  walker.MoveTo(zone->transform()->position());
  RunUntil(w.eng, engine::Time::time() + 0.5f);
  EXPECT_TRUE(zone->PlayerInside());
  // The player is inside, but 10 metal doesn't cover the price of 30, so no hold has begun.
  EXPECT_FALSE(walker.user->IsDelayingUse());
  w.Metal(20.f);  // now 30, the price
  RunUntil(w.eng, engine::Time::time() + 0.1f);
  // The walker hasn't moved, so the hold must start from the change in metal alone, without
  // leaving and entering the zone again.
  EXPECT_TRUE(walker.user->IsDelayingUse());
  // 1.6 s covers the rest of the one-second hold and the station's own delay before the repair.
  RunUntil(w.eng, engine::Time::time() + 1.6f);
  EXPECT_TRUE(w.level.inventory->GetRobots()[1]->Alive);
  EXPECT_FLOAT_EQ(w.level.currency->Metal(), 0.f);
}

TEST(PayZone, PlaysItsUsingAnimationWhileInsideAndItsUseAnimationOnUse) {
  using shoptest::CountingAnimation;
  ShopLevel w;
  w.Metal(100.f);
  PayZone* zone = w.Station<ShopRepair>("Repair")->_payZone.get();
  auto* use = engine::GameObject::Create("Use animation")->AddComponent<CountingAnimation>();
  auto* using_ = engine::GameObject::Create("Using animation")->AddComponent<CountingAnimation>();
  zone->_useAnimation = use;
  zone->_usingAnimation = using_;
  zone->Initialize(50);
  // Counts are taken after Initialize and compared as differences, so plays or stops during the
  // setup don't matter.
  const int usePlays = use->plays, usingPlays = using_->plays, usingStops = using_->stops;

  zone->PlayerEnterZone();
  EXPECT_EQ(using_->plays, usingPlays + 1);
  // Stands for an animation caught halfway. Stopping must also bring the scale back to 1, or the
  // object would keep the size it had at that moment.
  using_->transform()->SetLocalScale(engine::Vector3(1.4f));
  zone->Use();
  EXPECT_EQ(using_->stops, usingStops + 1);
  EXPECT_FLOAT_EQ(using_->transform()->localScale().x, 1.f);
  EXPECT_EQ(use->plays, usePlays + 1);

  using_->transform()->SetLocalScale(engine::Vector3(1.4f));
  zone->PlayerExitZone();
  // Leaving stops the animation again although Use has already stopped it, hence two stops in
  // total.
  EXPECT_EQ(using_->stops, usingStops + 2);
  EXPECT_FLOAT_EQ(using_->transform()->localScale().x, 1.f);

  // Not affordable: entering plays nothing.
  zone->SetPrice(500);
  zone->PlayerEnterZone();
  // The count is still the one from the first entry: at a price of 500 against 100 metal, entering
  // adds no play.
  EXPECT_EQ(using_->plays, usingPlays + 1);
}
