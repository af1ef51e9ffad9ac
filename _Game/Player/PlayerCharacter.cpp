#include "_Game/Player/PlayerCharacter.h"

#include "_Game/Squads/Squad.h"

namespace Gravelmarch {

GM_REGISTER(PlayerCharacter, "Gravelmarch.PlayerCharacter") { t.Field("Squad", &PlayerCharacter::Squad); }

}  // namespace Gravelmarch
