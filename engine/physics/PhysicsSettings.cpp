/*
 * Keeps one settings object and fills it from two JSON assets. The first call to Current builds
 * the defaults, lets Load overwrite what the assets supply, and registers a teardown callback that
 * drops the object, so the next use loads again. Load checks a value in a local before assigning
 * it; the first DataError is logged and ends the load, keeping what was already assigned.
 */
#include "engine/physics/PhysicsSettings.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/reflect/DataError.h"
#include "engine/reflect/SerialMath.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
std::unique_ptr<PhysicsSettings>& Instance() {
  static std::unique_ptr<PhysicsSettings> instance;
  return instance;
}

constexpr const char* kTagManager = "ProjectSettings/TagManager";
constexpr const char* kPhysics = "ProjectSettings/Physics";
}  // namespace

PhysicsSettings::PhysicsSettings() {
  layerNames = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  // Bit b of row a set means layers a and b collide, so until a matrix is loaded all pairs do.
  collides.fill(0xFFFFFFFFu);
}

PhysicsSettings& PhysicsSettings::Current() {
  auto& p = Instance();
  if (!p) {
    p = std::make_unique<PhysicsSettings>();
    p->Load();
    Engine::AtTeardown([] { Instance().reset(); });
  }
  return *p;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
  // Wraps the index into 0 to 31, which keeps the shifts defined: 33 becomes 1 and -1 becomes 31.
  a &= 31;
  b &= 31;
  if (collide) {
    // Both rows change together because LayersCollide reads only row a, and its answer must not
    // depend on argument order.
    collides[a] |= 1u << b;
    collides[b] |= 1u << a;
  } else {
    collides[a] &= ~(1u << b);
    collides[b] &= ~(1u << a);
  }
}

void PhysicsSettings::Load() {
  Engine* e = Engine::Current();
  // Without an engine there are no assets to read, and the constructor's defaults stand.
  if (!e) return;
  AssetDatabase& assets = e->assets();
  try {
    if (assets.Exists(kTagManager)) {
      Json j = assets.ReadJson(kTagManager);
      if (j.contains("layers")) {
        const Json& layers = j["layers"];
        if (!layers.is_array() || layers.size() > 32)
          throw DataError(assets.FullPath(kTagManager), "/layers", "an array of at most 32 names");
        std::array<std::string, 32> names;
        for (std::size_t i = 0; i < layers.size(); ++i) {
          if (!layers[i].is_string())
            throw DataError(assets.FullPath(kTagManager), "/layers/" + std::to_string(i), "a string");
          names[i] = layers[i].get<std::string>();
        }
        layerNames = names;
      }
    }
    if (assets.Exists(kPhysics)) {
      Json j = assets.ReadJson(kPhysics);
      const std::string file = assets.FullPath(kPhysics);
      if (j.contains("gravity")) {
        ReadContext ctx;
        ctx.file = file;
        ReadContext::Scope scope(ctx, "gravity");
        Vector3 g = gravity;
        Serial<Vector3>::Read(g, j["gravity"], ctx);
        gravity = g;
      }
      if (j.contains("queriesHitTriggers")) {
        if (!j["queriesHitTriggers"].is_boolean()) throw DataError(file, "/queriesHitTriggers", "a boolean");
        queriesHitTriggers = j["queriesHitTriggers"].get<bool>();
      }
      if (j.contains("layerCollisionMatrix")) {
        const Json& m = j["layerCollisionMatrix"];
        if (!m.is_array() || m.size() != 32) throw DataError(file, "/layerCollisionMatrix", "an array of 32 bit masks");
        std::array<std::uint32_t, 32> rows;
        for (std::size_t i = 0; i < 32; ++i) {
          if (!m[i].is_number_integer())
            throw DataError(file, "/layerCollisionMatrix/" + std::to_string(i), "an integer bit mask");
          // Goes through a signed 64-bit value, so a row written as -1 becomes all 32 bits set.
          rows[i] = static_cast<std::uint32_t>(m[i].get<long long>());
        }
        // Keep it symmetric: a pair collides only when both rows say so.
        for (int a = 0; a < 32; ++a)
          for (int b = 0; b < 32; ++b)
            if (!((rows[a] >> b) & 1u) || !((rows[b] >> a) & 1u)) rows[a] &= ~(1u << b);
        collides = rows;
      }
    }
  } catch (const DataError& err) {
    Debug::LogError(err.what());
  }
}

}  // namespace engine
