/*
 * Checks that overrides of the main display last only as long as the engine, and that system size
 * and rendering size are separate values.
 */
#include "engine/services/Display.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"

namespace {

using engine::Display;

TEST(ScreenDisplayTest, MainDisplayIsSettableAndResetAtTeardown) {
  ASSERT_NE(Display::main(), nullptr);
  EXPECT_EQ(Display::main()->systemWidth(), engine::Screen::width());
  {
    engine::Engine eng;
    Display::SetMainSystemSize(1440, 2560);
    engine::Screen::SetResolution(720, 1280);
    EXPECT_EQ(Display::main()->systemWidth(), 1440);
    EXPECT_EQ(Display::main()->systemHeight(), 2560);
    EXPECT_EQ(Display::main()->renderingWidth(), 720);
    EXPECT_EQ(Display::main()->renderingHeight(), 1280);
    // Detaching makes main() return null, so the sizes have to be read before this.
    Display::SetMainAttached(false);
    EXPECT_EQ(Display::main(), nullptr);
  }
  // Teardown brings back both the display and its default size.
  ASSERT_NE(Display::main(), nullptr);
  EXPECT_EQ(Display::main()->systemWidth(), 1080);
  EXPECT_EQ(Display::main()->systemHeight(), 1920);
}

}  // namespace
