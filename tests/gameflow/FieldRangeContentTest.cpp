// The ranges the game's and the engine's types declare for their content fields: a template with a
// duration, count, size or id out of range is a broken file, never a silent nonsense level.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/content/ContentError.h"

namespace {

// One component with a single bad value, and the error it must cause.
struct OutOfRange {
    const char* name;
    const char* component;  // {"type": …, <field>: <value>}
    // Relative to the component; the test puts the path to the component in front.
    const char* field;
    // A part of the expected message, so a case may leave out the end, such as the value that was
    // read.
    const char* message;
};

class FieldRangeContentTest : public EngineFixture, public ::testing::WithParamInterface<OutOfRange> {};

// Loading must throw a ContentError that names the full field path, the allowed range and the
// line.
TEST_P(FieldRangeContentTest, IsRefusedWithTheFieldAndTheRange) {
    const OutOfRange& c = GetParam();
    WriteContent("Level/Broken", std::string("{\"components\": [") + c.component + "]}");
    try {
        engine->GetContent().LoadTemplate("Level/Broken");
        // Reached only when nothing was thrown, which means the bad value was accepted.
        FAIL() << "accepted " << c.component;
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.field, std::string("components/0/") + c.field) << e.what();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.what();
        EXPECT_EQ(e.line, 1);
    }
}

// Several values are picked because a plain conversion could hide them: 1e308 fits a double but
// not a float, and 4294967297 is 2^32 + 1, which cut to 32 bits would become a believable level 1.
// The year is 365 * 86400 = 31536000 seconds against a limit of one day. In the size, just the
// middle component is negative, so each one has to be checked. The case name becomes the test's
// suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRangeContentTest,
    ::testing::Values(OutOfRange{"GreenDuraBeyondAFloat",
                                 R"({"type": "RedGreenLightLevel", "GreenDura": 1e308})", "GreenDura",
                                 "within the range of a float"},
                      OutOfRange{"NegativeRedDura", R"({"type": "RedGreenLightLevel", "RedDura": -1})",
                                 "RedDura", "expected a duration in seconds from 0 to 86400, got -1"},
                      OutOfRange{"TimerOfAYear", R"({"type": "TimerLong", "TotalSecond": 31536000})",
                                 "TotalSecond", "expected a duration in seconds"},
                      OutOfRange{"ShapeNumber", R"({"type": "Renderer", "Shape": 99999})", "Shape",
                                 "expected one of \"None\""},
                      OutOfRange{"NegativeSize", R"({"type": "BoxCollider", "Size": [1, -1, 1]})", "Size",
                                 "expected components that are a size from 0 to 1000000, got -1"},
                      OutOfRange{"NegativeCount", R"({"type": "ParticleSystem", "MaxParticles": -1})",
                                 "MaxParticles", "expected a count"},
                      OutOfRange{"Probability", R"({"type": "RedGreenLightAI", "RunOnRedProb": 1.5})",
                                 "RunOnRedProb", "expected a fraction from 0 to 1, got 1.5"},
                      OutOfRange{"LevelBeyondAnInt",
                                 R"({"type": "SkipButton", "StartShowLevel": 4294967297})", "StartShowLevel",
                                 "expected an integer from -2147483648 to 2147483647"}),
    [](const ::testing::TestParamInfo<OutOfRange>& i) { return std::string(i.param.name); });

}  // namespace
