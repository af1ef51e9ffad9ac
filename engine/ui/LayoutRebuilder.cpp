/*
 * Forces a layout of all active groups at and below a rect.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  std::vector<Ref<LayoutGroup>> groups;
  // Held as Refs and checked again before use, because rebuilding one group can run handlers that
  // destroy or disable a later one.
  for (LayoutGroup* g : UiModule::Get().LayoutGroupsParentsFirst(&rect)) groups.emplace_back(g);
  for (auto& g : groups)
    if (LayoutGroup* group = g.get(); group && group->isActiveAndEnabled()) group->Rebuild();
}

}  // namespace engine
