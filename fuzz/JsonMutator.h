#pragma once
// A mutator that knows JSON: half of the time the input is parsed and one value in it is
// changed as a whole (an extreme number, another type, a list grown or cut, a key the game
// uses added, a member dropped), so the loaders see well-formed files with odd contents and
// not only broken syntax. Otherwise, and whenever the input is no JSON, libFuzzer's byte
// mutations run. Included by exactly one file of each harness.
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

namespace json_mutator {

using Json = nlohmann::ordered_json;

inline const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = {
      "type", "name", "id", "ref", "asset", "active", "layer", "tag", "transform", "position", "euler",
      "rotation", "scale", "components", "children", "objects", "x", "y", "z", "w", "touches", "finger",
      "time", "phase", "configs", "readyAfterSeconds", "PriceFactor", "saveConfig", "LevelToLoad",
      "PortalOpened", "Currency", "Metal", "Inventory", "Robots", "Robot", "Alive", "Index", "Position",
      "Rotation", "Shop", "NewRobotIndex", "UpgradesCount", "QuestLog", "Advancement", "IsOverriding",
      "SessionCount", "LastTimePlayed", "sDate", "GameOptions", "directoryMode", "fileName"};
  return keys;
}

inline Json Extreme(std::mt19937& rng) {
  const Json values[] = {0, -1, 1, 2147483647, -2147483648LL, 2147483648LL, 4294967296LL,
                         9223372036854775807LL, 18446744073709551615ULL, 0.5, -0.0, 1e38, 3.5e38, 1e300,
                         -1e300, 5e-324, 1e-45, nullptr, true, false, "", "Fuzz/Input", "../x", "/etc/x",
                         "Templates/HealthBar", "Materials/Ground#x", "GameObject", "12/31/9999 23:59:59",
                         "1e39", "NaN", "Infinity", Json::array(), Json::object(), {{"ref", 1}},
                         {{"asset", "Fuzz/Input"}}};
  return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(rng)];
}

// Values of the document, outermost first; false when it nests too deep to write back
// (writing recurses).
inline bool Collect(Json& j, std::vector<Json*>& out) {
  std::vector<std::pair<Json*, int>> stack{{&j, 0}};
  while (!stack.empty()) {
    auto [v, depth] = stack.back();
    stack.pop_back();
    if (depth > 200) return false;
    if (out.size() < 4096) out.push_back(v);
    if (v->is_structured())
      for (auto& child : *v) stack.push_back({&child, depth + 1});
  }
  return true;
}

inline void MutateValue(Json& v, std::mt19937& rng) {
  switch (std::uniform_int_distribution<int>(0, 6)(rng)) {
    case 0:
    case 1:
      v = Extreme(rng);
      break;
    case 2:  // grow a list with a copy of one of its values
      if (v.is_array() && !v.empty() && v.size() < 256) v.push_back(Json(v[rng() % v.size()]));
      else v = Extreme(rng);
      break;
    case 3:  // drop a member or element
      if (v.is_object() && !v.empty()) {
        auto it = v.begin();
        std::advance(it, static_cast<long>(rng() % v.size()));
        v.erase(it);
      } else if (v.is_array() && !v.empty()) {
        v.erase(v.begin() + static_cast<long>(rng() % v.size()));
      }
      break;
    case 4:  // add a key the game reads
      if (v.is_object()) v[Keys()[rng() % Keys().size()]] = Extreme(rng);
      else v = Json::object({{Keys()[rng() % Keys().size()], Extreme(rng)}});
      break;
    case 5:  // nudge a number
      if (v.is_number_integer())
        v = static_cast<long long>(static_cast<unsigned long long>(v.get<long long>()) + rng() % 5 - 2);
      else if (v.is_number_float()) v = v.get<double>() * ((rng() % 2) ? 1024.0 : -1.0 / 1024.0);
      else v = Extreme(rng);
      break;
    default:  // wrap it in a list
      v = Json::array({v});
      break;
  }
}

}  // namespace json_mutator

}  // namespace fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  using fuzz::json_mutator::Json;
  std::mt19937 rng(seed);
  if (rng() % 2) return LLVMFuzzerMutate(data, size, maxSize);
  Json doc = Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
  std::vector<Json*> values;
  if (!fuzz::json_mutator::Collect(doc, values)) return LLVMFuzzerMutate(data, size, maxSize);
  fuzz::json_mutator::MutateValue(*values[rng() % values.size()], rng);
  std::string text;
  try {
    text = doc.dump(rng() % 2 ? -1 : 1);
  } catch (const nlohmann::json::exception&) {
    return LLVMFuzzerMutate(data, size, maxSize);  // a string that is no UTF-8
  }
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
