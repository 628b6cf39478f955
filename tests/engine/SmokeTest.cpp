/*
 * Starts an engine on the game's content and checks that one frame is counted.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Smoke, Frame) { engine::Engine e(GAMENIGHT_CONTENT_DIR); e.Frame(1/60.f); EXPECT_EQ(e.GetClock().frameCount, 1u); }
