// The six theme templates of the game's content load and carry their environment.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "gameflow/Env.h"

TEST(ThemeContentTest, EveryThemeTemplateLoadsWithAnEnv) {
    engine::Engine e(GAMENIGHT_CONTENT_DIR);
    for (int i = 1; i <= 6; ++i) {
        engine::GameObject* proto = e.GetContent().LoadTemplate("Theme/" + std::to_string(i));
        ASSERT_NE(proto, nullptr) << i;
        EXPECT_NE(proto->GetComponent<Env>(), nullptr) << i;
    }
}
