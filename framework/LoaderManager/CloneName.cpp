/*
 * Erases "(Clone)" wherever it stands in a name. The search restarts at the front after each
 * erase, so "(Clo(Clone)ne)" ends up empty too.
 */
#include "framework/LoaderManager/CloneName.h"

#include <string_view>

namespace CorvalleTools::LoaderManager {

std::string WithoutCloneSuffix(std::string name) {
  constexpr std::string_view kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}

void RemoveCloneSuffix(engine::Object& object) { object.SetName(WithoutCloneSuffix(object.name())); }

}  // namespace CorvalleTools::LoaderManager
