/*
 * Marks the hierarchy as changed through the component's own transform, on enable and disable
 * alike.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/object/Transform.h"

namespace engine {

GM_REGISTER(UiBehaviour, "UiBehaviour") {}

void UiBehaviour::OnEnable() { transform()->MarkHierarchyChanged(); }
void UiBehaviour::OnDisable() { transform()->MarkHierarchyChanged(); }

}  // namespace engine
