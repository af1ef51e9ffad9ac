#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace engine {

struct MaterialFloat {
  GM_RECORD(MaterialFloat, NoBase)
 public:
  std::string name;
  float value = 0.f;
};

struct MaterialColor {
  GM_RECORD(MaterialColor, NoBase)
 public:
  std::string name;
  Color value;
};

// Shader parameters by name. A name that was never set reads 0 (or transparent black), so
// effects can drive properties a shader may or may not declare.
class Material : public Asset {
  GM_OBJECT(Material, Asset)
 public:
  std::string shader;
  std::vector<MaterialFloat> floats;
  std::vector<MaterialColor> colors;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  bool HasProperty(std::string_view name) const;

  // The main colour ("_Color").
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }

  // Bumped by every write, so a backend can tell a material changed.
  std::uint32_t version() const { return version_; }

  // A runtime copy carrying this material's values, named "<name> (Instance)".
  Material* CreateInstance() const;

 private:
  std::uint32_t version_ = 0;
};

}  // namespace engine
