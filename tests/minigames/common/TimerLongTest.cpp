// TimerLong on the scripted clock: the label format, the single time-out and what its handler sees.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/common/TimerLong.h"

namespace {
// Records each time-out with the label as the handler saw it.
class TimeOutProbe : public engine::Component {
  public:
    TextLabel3D* Label = nullptr;
    std::vector<std::string> seen;
    std::vector<double> at;
    // The text is copied at the moment of the call, because the label moves on to "00:00" after
    // the handler returns.
    void OnTimeOut() {
        seen.push_back(Label->Text);
        at.push_back(engine::Time::GetTime());
    }
};
// Registration lets the JSON template create the probe by its type name, fill Label, and name
// OnTimeOut as the operation to call on a time-out.
ENGINE_REGISTER_TYPE(TimeOutProbe, void, "TimeOutProbe") {
    type.Field("Label", &TimeOutProbe::Label);
    type.Operation("OnTimeOut", &TimeOutProbe::OnTimeOut);
}
}  // namespace

class TimerLongTest : public EngineFixture {
  protected:
    // The length goes into both the path and TotalSecond: 90 gives the template "Timer90". The
    // probe sits on the child "Owner", which the timer's binding targets by name.
    void Build(int totalSecond) {
        // One path per length: templates are loaded once per path.
        std::string path = "Timer" + std::to_string(totalSecond);
        WriteContent(path, R"({"name": "Timer", "components": [
            {"type": "TextLabel3D"},
            {"type": "TimerLong", "TimeText": "", "TotalSecond": )" +
                               std::to_string(totalSecond) + R"(,
             "onTimeOut": [{"target": "Owner", "operation": "OnTimeOut"}]}],
            "children": [{"name": "Owner", "components": [{"type": "TimeOutProbe", "Label": ""}]}]})");
        engine::GameObject* go = engine->Instantiate(*engine->GetContent().LoadTemplate(path));
        timer = go->GetComponent<TimerLong>();
        label = go->GetComponent<TextLabel3D>();
        probe = go->GetComponentInChildren<TimeOutProbe>();
    }
    TimerLong* timer = nullptr;
    TextLabel3D* label = nullptr;
    TimeOutProbe* probe = nullptr;
};

TEST_F(TimerLongTest, LabelShowsTheFullTimeAsMinutesAndSeconds) {
    struct Case {
        int total;
        const char* shown;
    };
    // The timer is not started here, so the label must be right from creation: 90 s is 1 minute
    // and 30 seconds, "01:30", and 600 s is "10:00".
    for (Case c :
         {Case{30, "00:30"}, Case{90, "01:30"}, Case{1, "00:01"}, Case{600, "10:00"}, Case{59, "00:59"}}) {
        Build(c.total);
        EXPECT_EQ(label->Text, c.shown) << c.total;
    }
}

TEST_F(TimerLongTest, OneSecondTimerFiresOnceAfterASecondWhileTheLabelStillReadsOne) {
    Build(1);
    Step();
    double start = engine->GetClock().time;
    timer->StartTimer();
    // The two steps bracket the time-out: nothing at 0.95 s, exactly one call by 1.05 s.
    StepSeconds(0.95);
    EXPECT_TRUE(probe->seen.empty());
    StepSeconds(0.1);
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0], "00:01");
    // The time-out can only be noticed on a frame, so it may come up to one frame of 1/60 s late;
    // 1e-6 covers rounding.
    EXPECT_NEAR(probe->at[0] - start, 1.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(label->Text, "00:00");
    // Three more seconds would bring further calls, or a higher Passed, if the timer ran on after
    // its time-out.
    StepSeconds(3);
    EXPECT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(timer->Passed(), 1);
}

TEST_F(TimerLongTest, CountsDownEachSecondAndStopFreezesIt) {
    Build(65);
    timer->StartTimer();
    // Just past the fifth second, so the fifth tick is surely counted: 65 - 5 = 60, shown as
    // "01:00".
    StepSeconds(5.01);
    EXPECT_EQ(label->Text, "01:00");
    timer->Stop();
    StepSeconds(3);
    EXPECT_EQ(label->Text, "01:00");
    EXPECT_TRUE(probe->seen.empty());
}

TEST_F(TimerLongTest, ScaledTimeHoldsTheCountDown) {
    Build(3);
    timer->StartTimer();
    engine::Time::SetTimeScale(0);
    // 300 frames of 1/60 s make 5 s of unscaled time, more than the timer's 3 s, so a timer that
    // ignored the scale would have run out.
    for (int i = 0; i < 300; ++i) Step();
    EXPECT_EQ(label->Text, "00:03");
    engine::Time::SetTimeScale(1);
    // The held frames counted for nothing, so the full 3 s are still to run after the scale is
    // restored.
    StepSeconds(3.05);
    EXPECT_EQ(probe->seen.size(), 1u);
}
