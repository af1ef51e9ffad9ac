#pragma once
#include <deque>
#include <vector>

#include "_Game/Shops/ShopStation.h"
#include "engine/runtime/Routine.h"
#include "framework/Robots.h"

namespace Gravelmarch {

// Sells the robots of its stock list one after the other; the saved sale index resumes it
// in the next level, and it closes for good when the stock runs out.
class ShopRobots : public ShopStation {
  GM_OBJECT(ShopRobots, ShopStation)
 public:
  static constexpr float ROBOT_DELAY = 0.5f;

  std::vector<Robots> _stock;

  void Initialize();
  bool HasStockLeft() const { return !_stockQueue.empty(); }
  Robots ForSale() const { return _forSale; }

 protected:
  void OnPurchase() override;

 private:
  bool NextSale();
  void Deliver();
  void Close();
  engine::Routine Delivering();

  std::deque<Robots> _stockQueue;
  Robots _forSale = Robots::Unknown;
  Robots _next = Robots::Unknown;
  engine::RoutineHandle _delivery;
};

}  // namespace Gravelmarch
