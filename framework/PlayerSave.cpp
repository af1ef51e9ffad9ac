/*
 * Describes the player's save to the serializer, resets it, and repairs what a load brought in.
 * The base class supplies Save and Load, and the OnBefore and OnAfter overrides fit around them:
 * the file configuration is set before either, and values are checked after a load. Shop counters
 * can trigger a save themselves through SaveMaster.
 */
#include "framework/PlayerSave.h"

#include "engine/core/Debug.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

GM_REGISTER(PlayerSave::CurrencyData, "CorvalleFramework.PlayerSave.CurrencyData") {
  t.Field("Metal", &CurrencyData::Metal);
}
GM_REGISTER(PlayerSave::InventoryData, "CorvalleFramework.PlayerSave.InventoryData") {
  t.Field("Robots", &InventoryData::Robots);
}
GM_REGISTER(PlayerSave::ShopData, "CorvalleFramework.PlayerSave.ShopData") {
  t.Field("NewRobotIndex", &ShopData::NewRobotIndex);
  t.Field("UpgradesCount", &ShopData::UpgradesCount);
}
GM_REGISTER(PlayerSave::QuestLogData, "CorvalleFramework.PlayerSave.QuestLogData") {
  t.Field("Index", &QuestLogData::Index);
  t.Field("Advancement", &QuestLogData::Advancement);
  t.Field("IsOverriding", &QuestLogData::IsOverriding);
}
GM_REGISTER(PlayerSave, "CorvalleFramework.PlayerSave") {
  t.Field("saveConfig", &PlayerSave::saveConfig);
  t.Field("LevelToLoad", &PlayerSave::LevelToLoad);
  t.Field("PortalOpened", &PlayerSave::PortalOpened);
  t.Field("Currency", &PlayerSave::Currency);
  t.Field("Inventory", &PlayerSave::Inventory);
  t.Field("Shop", &PlayerSave::Shop);
  t.Field("QuestLog", &PlayerSave::QuestLog);
  t.Method("SaveInEditor", &PlayerSave::SaveInEditor);
  t.Method("LoadInEditor", &PlayerSave::LoadInEditor);
  t.Method("DeleteFileInEditor", &PlayerSave::DeleteFileInEditor);
}

namespace {
// The nested records hold no link to their owner, so the save goes to the PlayerSave that
// SaveMaster gives; when it gives none, nothing is written.
void WritePlayerSave(bool save) {
  if (!save) return;
  if (PlayerSave* p = SaveMaster::PlayerSave()) p->Save();
}
}  // namespace

void PlayerSave::ShopData::IncrementNewRobotIndex(bool save) {
  ++NewRobotIndex;
  WritePlayerSave(save);
}
void PlayerSave::ShopData::IncrementUpgradesCount(bool save) {
  ++UpgradesCount;
  WritePlayerSave(save);
}
void PlayerSave::ShopData::Reset(bool save) {
  NewRobotIndex = 0;
  UpgradesCount = 0;
  WritePlayerSave(save);
}

// Resets progress in memory only and writes no file. The shop counters are set directly, with the
// same result as Shop.Reset(false), and saveConfig is kept.
void PlayerSave::ResetData() {
  LevelToLoad = 0;
  PortalOpened = false;
  Currency.Metal = 0;
  Inventory.Reset();
  Shop.NewRobotIndex = 0;
  Shop.UpgradesCount = 0;
  QuestLog.Reset();
}

// The editor-set configuration decides where the file lives.
void PlayerSave::OnBeforeSave() { SetSaveFileConfig(saveConfig); }
void PlayerSave::OnBeforeLoad() { SetSaveFileConfig(saveConfig); }

// saveConfig is a registered field too, so a load can overwrite it; the configuration in use is
// copied back over it. The steps after that bring out-of-range values back to ones the game can
// use, with a warning.
void PlayerSave::OnAfterLoad() {
  // A loaded file never moves the save.
  saveConfig = saveFileConfig();
  if (LevelToLoad < 0) {
    engine::Debug::LogWarning("[Save] LevelToLoad " + std::to_string(LevelToLoad) + " read as 0");
    LevelToLoad = 0;
  } else if (LevelToLoad > kMaxLevelToLoad) {
    engine::Debug::LogWarning("[Save] LevelToLoad " + std::to_string(LevelToLoad) + " read as " +
                              std::to_string(kMaxLevelToLoad));
    // For example, 2147483647 becomes 2147483646, so AnalyticsLevel() can add one without
    // overflowing.
    LevelToLoad = kMaxLevelToLoad;
  }
  // -1 stands for no quest and is the lowest index kept, so -7 becomes -1.
  if (QuestLog.Index < -1) {
    engine::Debug::LogWarning("[Save] Quest index " + std::to_string(QuestLog.Index) + " read as -1");
    QuestLog.Index = -1;
  }
  // Null entries go silently, unknown robot types with a warning.
  std::erase_if(Inventory.Robots, [](const std::shared_ptr<Gravelmarch::ItemRobot>& r) {
    if (!r) return true;
    if (Gravelmarch::IsKnownRobot(static_cast<int>(r->Robot))) return false;
    engine::Debug::LogWarning("[Save] Unknown robot type " + std::to_string(static_cast<int>(r->Robot)) +
                              " dropped from the roster");
    return true;
  });
  // Checked after the filtering, so a roster that lost its last entry there also gets the default
  // robots.
  if (Inventory.Robots.empty()) Inventory.Reset();
}

}  // namespace CorvalleFramework
