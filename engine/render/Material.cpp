/*
 * Keeps shader parameters in two plain lists, floats and colours, searched from the front by exact
 * name. The setters change the first match or append a new entry, so a name may stand in both
 * lists, once as a float and once as a colour.
 */
#include "engine/render/Material.h"

namespace engine {

GM_REGISTER(MaterialFloat, "MaterialFloat") {
  t.Field("name", &MaterialFloat::name);
  t.Field("value", &MaterialFloat::value);
}

GM_REGISTER(MaterialColor, "MaterialColor") {
  t.Field("name", &MaterialColor::name);
  t.Field("value", &MaterialColor::value);
}

GM_REGISTER(Material, "Material") {
  t.Field("shader", &Material::shader);
  t.Field("floats", &Material::floats);
  t.Field("colors", &Material::colors);
}

float Material::GetFloat(std::string_view name) const {
  for (auto& f : floats)
    if (f.name == name) return f.value;
  return 0.f;
}

void Material::SetFloat(std::string_view name, float value) {
  // Counts the call even when the value stays the same. Code that edits the public lists directly
  // does not pass through here.
  ++version_;
  for (auto& f : floats)
    if (f.name == name) {
      f.value = value;
      return;
    }
  floats.push_back({});
  floats.back().name = std::string(name);
  floats.back().value = value;
}

Color Material::GetColor(std::string_view name) const {
  for (auto& c : colors)
    if (c.name == name) return c.value;
  return Color{};
}

void Material::SetColor(std::string_view name, Color value) {
  ++version_;
  for (auto& c : colors)
    if (c.name == name) {
      c.value = value;
      return;
    }
  colors.push_back({});
  colors.back().name = std::string(name);
  colors.back().value = value;
}

// Tells a parameter set to 0 from one never set, which the getters cannot.
bool Material::HasProperty(std::string_view name) const {
  for (auto& f : floats)
    if (f.name == name) return true;
  for (auto& c : colors)
    if (c.name == name) return true;
  return false;
}

Material* Material::CreateInstance() const {
  // The lists are copied by value, so later writes to the copy leave this material alone. The
  // version is not carried over.
  Material* copy = Asset::Create<Material>(name() + " (Instance)");
  copy->shader = shader;
  copy->floats = floats;
  copy->colors = colors;
  return copy;
}

}  // namespace engine
