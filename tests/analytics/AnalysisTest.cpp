// The service starter: the analytics flag, the social SDK's activation, first instance wins.
#include <gtest/gtest.h>

#include "analytics/Analysis.h"
#include "platform/ServiceTestFixture.h"

namespace {

using AnalysisTest = ServiceTestFixture;

TEST_F(AnalysisTest, StartsTheSocialSdkAndRaisesTheFlagOnce) {
    // Two objects carry the component, so the scene itself puts the rule to the test: the first
    // one loaded becomes Instance, and the second is gone after the frames below.
    WriteContent("Scenes/Main", R"({"objects": [{"name": "Analysis", "components": [{"type": "Analysis"}]},
                                               {"name": "Analysis2", "components": [{"type": "Analysis"}]}]})");
    engine->LoadSceneNow("Main");
    // Already true when the load returns, while the activation needs further frames. A set flag
    // therefore does not mean that the social SDK is active.
    EXPECT_TRUE(GGame::Game::IsAnalysisInited);
    ASSERT_NE(Analysis::Instance, nullptr);
    EXPECT_EQ(Analysis::Instance->GetGameObject().GetName(), "Analysis");
    EXPECT_EQ(platform::SocialSdk::ActivationCount(), 0);  // the SDK answers later
    Step(3);
    EXPECT_EQ(engine->FindObjectsOfType<Analysis>().size(), 1u);
    EXPECT_EQ(platform::SocialSdk::ActivationCount(), 1);
    EXPECT_TRUE(platform::SocialSdk::AdvertiserTracking());
    EXPECT_TRUE(Logged("Social SDK analytics: " + platform::SocialSdk::AnalyticsAddress()));
}

}  // namespace
