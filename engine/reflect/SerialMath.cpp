/*
 * Converts animation curves and gradients to JSON and back, key by key. Both readers gather the
 * keys in local lists and touch the target only after the last check, so a failed read leaves it
 * as it was. Number fetches the optional numeric members of a key, and colours go through the
 * Color description in both directions.
 */
#include "engine/reflect/SerialMath.h"

namespace engine {

namespace {
// A missing key gives the fallback, but a present value of another type, null included, is a
// failure. The Scope is opened just for that failure, so that the reported path ends in the key's
// name.
float Number(const Json& j, const char* key, float fallback, ReadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) {
    ReadContext::Scope s(ctx, key);
    ctx.Fail("a number");
  }
  return it->get<float>();
}
}  // namespace

Json Serial<AnimationCurve>::Write(const AnimationCurve& c) {
  Json keys = Json::array();
  for (auto& k : c.keys)
    keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent},
                    {"inWeight", k.inWeight}, {"outWeight", k.outWeight},
                    {"weightedMode", static_cast<int>(k.weightedMode)}});
  return Json{{"keys", keys}};
}

void Serial<AnimationCurve>::Read(AnimationCurve& c, const Json& j, ReadContext& ctx) {
  // Two forms are accepted: an object with a "keys" list, as Write produces, or the bare list
  // itself.
  const Json* keys = &j;
  if (j.is_object()) {
    auto it = j.find("keys");
    if (it == j.end()) ctx.Fail("an object with a list of keys");
    keys = &*it;
  }
  if (!keys->is_array()) ctx.Fail("a list of keys");
  std::vector<Keyframe> out;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    ReadContext::Scope s(ctx, "keys/" + std::to_string(i));
    const Json& k = (*keys)[i];
    if (!k.is_object()) ctx.Fail("a key with time and value");
    Keyframe key;
    key.time = Number(k, "time", 0, ctx);
    key.value = Number(k, "value", 0, ctx);
    key.inTangent = Number(k, "inTangent", 0, ctx);
    key.outTangent = Number(k, "outTangent", 0, ctx);
    // Weights fall back to 1/3 and not to 0 like the other members: {"time": 1, "value": 2}
    // becomes a key with zero tangents and both weights at 1/3.
    key.inWeight = Number(k, "inWeight", 1.f / 3.f, ctx);
    key.outWeight = Number(k, "outWeight", 1.f / 3.f, ctx);
    key.weightedMode = static_cast<WeightedMode>(static_cast<int>(Number(k, "weightedMode", 0, ctx)));
    out.push_back(key);
  }
  c = AnimationCurve(std::move(out));
}

Json Serial<Gradient>::Write(const Gradient& g) {
  Json colors = Json::array(), alphas = Json::array();
  for (auto& k : g.colorKeys) colors.push_back({{"color", Serial<Color>::Write(k.color)}, {"time", k.time}});
  for (auto& k : g.alphaKeys) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
  return Json{{"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", static_cast<int>(g.mode)}};
}

void Serial<Gradient>::Read(Gradient& g, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("an object with colorKeys and alphaKeys");
  // Starting from the present keys lets an absent list keep them, while a list that is given
  // replaces its half entirely. With {"alphaKeys": []}, SetKeys receives the old colour keys and
  // no alpha keys.
  std::vector<GradientColorKey> colors = g.colorKeys;
  std::vector<GradientAlphaKey> alphas = g.alphaKeys;
  if (auto it = j.find("colorKeys"); it != j.end()) {
    ReadContext::Scope s(ctx, "colorKeys");
    if (!it->is_array()) ctx.Fail("a list of colour keys");
    colors.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
      ReadContext::Scope e(ctx, std::to_string(i));
      const Json& k = (*it)[i];
      if (!k.is_object()) ctx.Fail("a colour key");
      // A key without a colour is opaque white, and one without a time sits at 0.
      GradientColorKey key{Color(1, 1, 1, 1), Number(k, "time", 0, ctx)};
      if (auto c = k.find("color"); c != k.end()) {
        ReadContext::Scope cs(ctx, "color");
        Serial<Color>::Read(key.color, *c, ctx);
      }
      colors.push_back(key);
    }
  }
  if (auto it = j.find("alphaKeys"); it != j.end()) {
    ReadContext::Scope s(ctx, "alphaKeys");
    if (!it->is_array()) ctx.Fail("a list of alpha keys");
    alphas.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
      ReadContext::Scope e(ctx, std::to_string(i));
      const Json& k = (*it)[i];
      if (!k.is_object()) ctx.Fail("an alpha key");
      alphas.push_back({Number(k, "alpha", 1, ctx), Number(k, "time", 0, ctx)});
    }
  }
  if (auto it = j.find("mode"); it != j.end()) {
    if (!it->is_number_integer()) ctx.Fail("a gradient mode number");
    // This is the first change to g, and no check that could fail comes after it.
    g.mode = static_cast<GradientMode>(it->get<int>());
  }
  g.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace engine
