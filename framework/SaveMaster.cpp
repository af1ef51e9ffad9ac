/*
 * Registers the two saved records and the settings-asset name, and reaches the records through the
 * singleton instance, giving null while there is none.
 */
#include "framework/SaveMaster.h"

#include "core/SingletonSettingsAssetAttribute.h"

namespace CorvalleFramework {

GM_REGISTER(SaveMaster, "CorvalleFramework.SaveMaster") {
  t.Field("_userSave", &SaveMaster::_userSave);
  t.Field("_playerSave", &SaveMaster::_playerSave);
  t.Attr(CorvalleTools::Core::SingletonSettingsAssetAttribute::kName,
         CorvalleTools::Core::SingletonSettingsAssetAttribute("SaveMaster").ToJson());
}

class UserSave* SaveMaster::UserSave() {
  SaveMaster* m = Instance();
  return m ? m->_userSave.get() : nullptr;
}

class PlayerSave* SaveMaster::PlayerSave() {
  SaveMaster* m = Instance();
  return m ? m->_playerSave.get() : nullptr;
}

// Each record is checked by itself, so a missing user save does not keep the player save from
// loading.
void SaveMaster::LoadAll() {
  if (auto* u = UserSave()) u->Load();
  if (auto* p = PlayerSave()) p->Load();
}

}  // namespace CorvalleFramework
