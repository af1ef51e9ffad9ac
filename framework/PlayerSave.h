#pragma once
#include <limits>

#include "core/FileConfiguration.h"
#include "core/SaveData.h"
#include "framework/ItemRobot.h"
#include "framework/SharedRecordSerial.h"

namespace CorvalleFramework {

// Progress through the levels and the state of the current level. Member names and order
// are the save file's.
class PlayerSave : public CorvalleTools::Core::SaveData<PlayerSave> {
  GM_OBJECT(PlayerSave, CorvalleTools::Core::SaveData<PlayerSave>)
 public:
  struct CurrencyData {
    GM_RECORD(CurrencyData, engine::NoBase)
   public:
    int Metal = 0;
  };
  struct InventoryData {
    GM_RECORD(InventoryData, engine::NoBase)
   public:
    Gravelmarch::ItemRobotList Robots;
    void Reset() { Robots = Gravelmarch::DefaultInventoryRobots(); }
  };
  struct ShopData {
    GM_RECORD(ShopData, engine::NoBase)
   public:
    int NewRobotIndex = 0;
    int UpgradesCount = 0;
    // Each writes the player save afterwards when `save` is set.
    void IncrementNewRobotIndex(bool save);
    void IncrementUpgradesCount(bool save);
    void Reset(bool save);
  };
  struct QuestLogData {
    GM_RECORD(QuestLogData, engine::NoBase)
   public:
    int Index = -1;  // no quest
    int Advancement = 0;
    bool IsOverriding = false;
    void Reset() { *this = QuestLogData{}; }
  };

  // The last level number that has a next one: the analytics level and a won level add one.
  static constexpr int kMaxLevelToLoad = std::numeric_limits<int>::max() - 1;

  CorvalleTools::Core::FileConfiguration saveConfig;
  int LevelToLoad = 0;
  bool PortalOpened = false;
  CurrencyData Currency;
  InventoryData Inventory;
  ShopData Shop;
  QuestLogData QuestLog;

  int AnalyticsLevel() const { return LevelToLoad + 1; }

  void ResetData() override;
  void OnBeforeSave() override;
  void OnBeforeLoad() override;
  void OnAfterLoad() override;

  bool SaveInEditor() { return Save(); }
  bool LoadInEditor() { return Load(); }
  void DeleteFileInEditor() { DeleteFile(); }
};

}  // namespace CorvalleFramework
