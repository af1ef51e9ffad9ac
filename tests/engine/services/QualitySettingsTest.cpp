/*
 * Checks that the fixed DPI factor is 1 without an engine, keeps a value set while one lives, and
 * is 1 again after its teardown.
 */
#include "engine/services/QualitySettings.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace {

using engine::QualitySettings;

TEST(ScreenQualitySettingsTest, FixedDpiFactorIsSettableAndResetAtTeardown) {
  EXPECT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 1.f);
  {
    engine::Engine eng;
    QualitySettings::SetResolutionScalingFixedDPIFactor(2.5f);
    EXPECT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 2.5f);
  }
  EXPECT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 1.f);
}

}  // namespace
