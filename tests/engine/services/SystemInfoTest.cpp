/*
 * Checks the facts reported about the device, with and without an engine. Overrides made while an
 * engine lives last until its teardown, after which the same identifier as before must come back.
 */
#include "engine/services/SystemInfo.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/runtime/Engine.h"
#include "engine/services/TempDataDir.h"

namespace {

using engine::SystemInfo;

// Accepts exactly 32 hex digits in either case. The cast matters because isxdigit is undefined for
// negative char values.
bool IsHex32(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST(ApplicationSystemInfoTest, DeviceIdIsStableAndOverridable) {
  services_test::TempDataDir dir;
  // Taken before any engine exists and compared again inside and after one, so the id can't depend
  // on the engine's life.
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHex32(id)) << id;
  {
    engine::Engine eng;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    SystemInfo::SetDeviceUniqueIdentifier("test-device");
    SystemInfo::SetGraphicsDeviceName("Test GPU");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "test-device");
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Test GPU");
  }
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");
}

TEST(ApplicationSystemInfoTest, DeviceFactsAreNamed) {
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  EXPECT_FALSE(SystemInfo::deviceName().empty());
  EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

}  // namespace
