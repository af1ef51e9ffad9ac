/*
 * Gives each new element a random guid and runs the callbacks waiting for its initialisation.
 */
#include "framework/Datastores/Element.h"

#include <random>

namespace CorvalleTools::Core {

GM_REGISTER(Element, "CorvalleTools.Core.Element") {
  t.Field("guid", &Element::guid);
  t.Field("_name", &Element::_name);
}
Element::Element() : guid(NewGuid()) {}

std::string Element::NewGuid() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char* hex = "0123456789abcdef";
  std::uniform_int_distribution<int> digit(0, 15);
  std::string out;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
    int d = digit(generator);
    if (i == 12) d = 4;                 // version 4: random
    // Keeps the low two bits and sets the 8, so the digit is 8, 9, a or b: d = 7 gives 8 | 3 = 11,
    // 'b'.
    if (i == 16) d = 8 | (d & 3);       // variant 1
    out += hex[d];
  }
  return out;
}

void Element::Initialize() {
  initialized_ = true;
  // Moved out before running, so a callback that registers another does not change the list being
  // walked.
  auto callbacks = std::move(onInitialize_);
  onInitialize_.clear();
  for (auto& c : callbacks) c();
}

void Element::AfterInitialization(std::function<void()> callback) {
  if (!callback) return;
  if (initialized_) callback();
  else onInitialize_.push_back(std::move(callback));
}

}  // namespace CorvalleTools::Core
