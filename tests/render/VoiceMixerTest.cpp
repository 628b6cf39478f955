// The sound mixer between the frame clock and the device thread: cursors carried across frames by
// voice id, restarts, stops, loops, pitch, gain and the master volume.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/VoiceMixer.h"

namespace {

constexpr int kRate = engine::AudioClip::kSampleRate;

// Sample i of the ramp is i / 100000 (below 1 for a second of sound), so a mixed value tells which
// sample was played.
float Sample(double i) {
    return float(i / 100000.0);
}
engine::AudioClip Ramp(int samples) {
    std::vector<float> s(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) s[size_t(i)] = Sample(i);
    return engine::AudioClip("ramp", std::move(s));
}

engine::AudioVoice Voice(const engine::AudioClip& clip, uint64_t id, double position = 0) {
    engine::AudioVoice v;
    v.clip = &clip;
    v.id = id;
    v.position = position;
    return v;
}

std::vector<float> Mix(engine::VoiceMixer& m, int frames) {
    std::vector<float> out(size_t(frames), 99.f);
    m.Mix(out.data(), frames, kRate);
    return out;
}

TEST(VoiceMixer, SameIdContinuesAcrossSubmitsAndNewIdRestarts) {
    engine::AudioClip clip = Ramp(kRate);
    engine::VoiceMixer m;
    m.Submit({Voice(clip, 1)}, 1);
    std::vector<float> a = Mix(m, 10);
    EXPECT_FLOAT_EQ(a[0], 0.f);
    EXPECT_FLOAT_EQ(a[9], Sample(9));
    // The frame's report lags the device a little: the device's own cursor wins.
    m.Submit({Voice(clip, 1, 0.0001)}, 1);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], Sample(10));
    // A Play again is a new id: from the start.
    m.Submit({Voice(clip, 2)}, 1);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.f);
    // A seek of a one-shot beyond the lag follows the engine.
    m.Submit({Voice(clip, 2, 0.5)}, 1);
    EXPECT_NEAR(Mix(m, 1)[0], Sample(kRate / 2), 1e-5f);
}

TEST(VoiceMixer, StoppedAndFinishedVoicesAreSilent) {
    engine::AudioClip clip = Ramp(4);
    engine::VoiceMixer m;
    m.Submit({Voice(clip, 1, 0)}, 1);
    std::vector<float> a = Mix(m, 8);
    EXPECT_EQ(a, (std::vector<float>{0, Sample(1), Sample(2), Sample(3), 0, 0, 0, 0}));
    m.Submit({}, 1);
    std::vector<float> b = Mix(m, 4);
    EXPECT_EQ(b, std::vector<float>(4, 0.f));
    EXPECT_EQ(m.ActiveVoices(), 0);
}

TEST(VoiceMixer, LoopsWrapPitchStepsAndGainsMultiply) {
    engine::AudioClip clip = Ramp(4);
    engine::VoiceMixer m;
    engine::AudioVoice looped = Voice(clip, 1);
    looped.loop = true;
    engine::AudioVoice fast = Voice(clip, 2);
    fast.pitch = 2;
    fast.gain = 0.5f;
    m.Submit({looped}, 1);
    std::vector<float> a = Mix(m, 6);
    EXPECT_FLOAT_EQ(a[4], 0.f);
    EXPECT_FLOAT_EQ(a[5], Sample(1));
    m.Submit({fast}, 0.5f);
    std::vector<float> b = Mix(m, 3);
    // Every second sample, at a quarter of its level, then the clip is over.
    EXPECT_FLOAT_EQ(b[0], 0.f);
    EXPECT_FLOAT_EQ(b[1], Sample(2) * 0.25f);
    EXPECT_FLOAT_EQ(b[2], 0.f);
}

TEST(VoiceMixer, LoudSumsAreClippedAndExtraVoicesDropped) {
    std::vector<float> ones(100, 1.f);
    engine::AudioClip loud("loud", ones);
    std::vector<engine::AudioVoice> many;
    for (uint64_t id = 1; id <= engine::VoiceMixer::kMaxVoices + 10; ++id) many.push_back(Voice(loud, id));
    engine::VoiceMixer m;
    m.Submit(many, 1);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.f);
    EXPECT_EQ(m.ActiveVoices(), engine::VoiceMixer::kMaxVoices);
}

}  // namespace
