/*
 * Answers name, tag and transform from the owning object, so all components on it share them.
 * Without an owner the getters return neutral values and SetName does nothing.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

GM_REGISTER(Component, "Component") {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // Static because the function returns a reference.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}
void Component::SetName(std::string name) {
  if (gameObject_) gameObject_->SetName(std::move(name));
}
const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}
bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

}  // namespace engine
