#pragma once
#include <string_view>

namespace CorvalleTools::Core {

// The tool library's logging facade; silent in this build (the loader reports through it).
class Log {
 public:
  static void Simple(std::string_view) {}
  static void Warning(std::string_view) {}
  static void Error(std::string_view) {}
  static void Assert(bool, std::string_view) {}
};

}  // namespace CorvalleTools::Core
