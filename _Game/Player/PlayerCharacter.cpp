#include "_Game/Player/PlayerCharacter.h"

#include "_Game/Squads/Squad.h"

namespace Gravelmarch {

GM_REGISTER(PlayerCharacter, "Gravelmarch.PlayerCharacter") { t.Field("Squad", &PlayerCharacter::Squad); }

void PlayerCharacter::SetIsEnabled(bool enabled) {
  if (enabled == _isEnabled) return;
  _isEnabled = enabled;
}

}  // namespace Gravelmarch
