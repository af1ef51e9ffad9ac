/*
 * Switches targetability: a real change raises Status first and zeroes the count afterwards, while
 * setting the same value again does nothing.
 */
#include "_Game/Robots/Targetable.h"

#include "_Game/Robots/Robot.h"

namespace Gravelmarch {

GM_REGISTER(Targetable, "Gravelmarch.Targetable") {
  t.Field("Robot", &Targetable::Robot);
  t.Field("_isTargetable", &Targetable::_isTargetable);
}

void Targetable::SetIsTargetable(bool value) {
  if (value == _isTargetable) return;
  _isTargetable = value;
  Status.Raise(value);
  TargetedByCount = 0;
}

}  // namespace Gravelmarch
