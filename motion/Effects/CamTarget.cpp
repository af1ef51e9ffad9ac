/*
 * Places its object from the followed position on physics steps; the offset is not rotated with
 * the target, and without a target nothing moves.
 */
#include "motion/Effects/CamTarget.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace QxTools {

GM_REGISTER(CamTarget, "QxTools.CamTarget") {
  t.Field("_follow", &CamTarget::_follow);
  t.Field("_offset", &CamTarget::_offset);
}

void CamTarget::FixedUpdate() {
  if (engine::Transform* f = _follow.get()) transform()->SetPosition(f->position() + _offset);
}

}  // namespace QxTools
