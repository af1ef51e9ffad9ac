/*
 * Holds the framework's version as a compile-time string constant.
 */
#pragma once

namespace CorvalleFramework {

struct FrameworkVersion {
  static constexpr const char* VERSION = "3.0.9.3";
};

}  // namespace CorvalleFramework
