/*
 * Checks sound from recipe to playback without listening to it. A recipe of notes in JSON is
 * turned into samples once and then shared by name; an AudioSource plays that clip, and the
 * AudioSystem lists the active voices with their gains. The playback tests advance whole frames of
 * 1/60 s and compare the source's time with the real time passed, since time scale has no hold on
 * it. The last test builds the game's own sounds and checks length and loudness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::AudioClips;
using engine::AudioSource;

namespace {

// Two notes: a glide ending at 0.3 s and a noise hit from 0.3 s to 0.5 s.
constexpr const char* kBeep = R"({"type": "AudioClipRecipe", "Notes": [
    {"Wave": "Sine", "Freq": 880, "FreqEnd": 440, "Start": 0, "Duration": 0.3, "Volume": 0.6},
    {"Wave": "noise", "Freq": 0, "Start": 0.3, "Duration": 0.2, "Volume": 0.4, "Decay": 0.05}]})";

class AudioTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteContent("AudioClip/Beep", kBeep);
    }
    // The clip is given by its name under the AudioClip folder, "Beep" for AudioClip/Beep.
    AudioSource* MakeSource(const std::string& clip, bool loop = false) {
        auto* go = engine->CreateGameObject("Speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->Clip = clip;
        s->Loop = loop;
        return s;
    }
    // The source's own clip comes before its one-shots in this list, which the gain checks rely
    // on.
    static std::vector<engine::AudioVoice> Voices() {
        std::vector<engine::AudioVoice> v;
        engine::Engine::Current().GetSystem<engine::AudioSystem>()->CollectVoices(v);
        return v;
    }
};

TEST_F(AudioTest, ClipIsSynthesisedOnceWithTheRecipeLength) {
    const engine::AudioClip* clip = AudioClips::Get("Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(AudioClips::Get("Beep"), clip);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), 0.5f, 1.f / 44100);
    float peak = 0, noisePeak = 0;
    for (int i = 0; i < clip->SampleCount(); ++i) {
        float s = std::fabs(clip->Samples()[i]);
        peak = std::max(peak, s);
        // The noise starts at 0.3 s; the extra 0.01 s keeps the end of the first note out of its
        // peak.
        if (i > int(0.31 * 44100)) noisePeak = std::max(noisePeak, s);
    }
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(noisePeak, 0.05f);                       // the second note is really there
    EXPECT_NEAR(clip->Samples().front(), 0.f, 1e-3f);  // attack starts from silence
    EXPECT_NEAR(clip->Samples().back(), 0.f, 1e-2f);   // release ends in silence
}

TEST_F(AudioTest, MissingClipIsNullWithOneWarning) {
    int warnings = 0;
    int handle = engine::Log::AddListener([&](spdlog::level::level_enum level, const std::string& line) {
        if (level == spdlog::level::warn && line.find("Nope") != std::string::npos) ++warnings;
    });
    EXPECT_EQ(AudioClips::Get("Nope"), nullptr);
    EXPECT_EQ(AudioClips::Get("Nope"), nullptr);
    // The failed name is remembered: two lookups and a Play together give one warning.
    auto* s = MakeSource("Nope");
    s->Play();
    engine::Log::RemoveListener(handle);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioTest, BrokenRecipeIsAContentError) {
    // The attack and release of the fourth recipe add up to 0.2 s in a note of 0.1 s, and the last
    // text ends before its JSON does. Unknown keys such as Tempo are errors too.
    const char* broken[] = {
        R"({"type": "AudioClipRecipe", "Notes": []})",
        R"({"type": "AudioClipRecipe", "Notes": [{"Wave": "Kazoo"}]})",
        R"({"type": "AudioClipRecipe", "Notes": [{"Duration": 0}]})",
        R"({"type": "AudioClipRecipe", "Notes": [{"Duration": 0.1, "Attack": 0.1, "Release": 0.1}]})",
        R"({"type": "AudioClipRecipe", "Notes": [{"Freq": "high"}]})",
        R"({"type": "AudioClipRecipe", "Notes": {"Freq": 1}})",
        R"({"type": "AudioClipRecipe", "Notes": [{"Duration": 0.1}], "Tempo": 3})",
        R"({"type": "AudioClipRecipe", "Notes": [)",
    };
    int n = 0;
    for (const char* text : broken) {
        std::string name = "Broken" + std::to_string(++n);
        WriteContent("AudioClip/" + name, text);
        try {
            AudioClips::Get(name);
            ADD_FAILURE() << "no error for " << text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(e.file.find("AudioClip/" + name + ".json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AudioTest, SourceStopsByItselfAtTheEndOfTheClip) {
    auto* s = MakeSource("Beep");
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    StepSeconds(0.4);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.4f, 0.02f);
    // 0.4 + 0.12 = 0.52 s, just past the 0.5 s clip.
    StepSeconds(0.12);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioTest, LoopingSourceWrapsAndKeepsPlaying) {
    auto* s = MakeSource("Beep", true);
    s->Play();
    // Two full passes of 0.5 s leave 0.2 s of the third.
    StepSeconds(1.2);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2f, 0.02f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.f);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeAtTimeScaleZero) {
    auto* s = MakeSource("Beep");
    s->Play();
    engine::Time::SetTimeScale(0);
    Step(15);  // 0.25 s of real time, no game time
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.25f, 0.01f);
    // 31 frames in all, about 0.517 s.
    Step(16);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, PausePitchMuteAndOneShots) {
    auto* s = MakeSource("Beep");
    s->Play();
    Step(6);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    float held = s->Time();
    // Half a second of frames would run past the end of the clip if the pause did not hold.
    Step(30);
    EXPECT_EQ(s->Time(), held);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());

    s->Pitch = 2;  // twice as fast: the 0.5 s clip is over in 0.25 s
    s->Play();
    // 14 frames at double speed reach 0.467 s of the clip, and 16 reach 0.533 s. Play also starts
    // over from 0, so the time held above does not count.
    Step(14);
    EXPECT_TRUE(s->IsPlaying());
    Step(2);
    EXPECT_FALSE(s->IsPlaying());

    s->Pitch = 1;
    s->Volume = 0.5f;
    s->Play();
    // One-shots sound beside the clip and beside each other. Their gain is the source's volume
    // times their own scale: 0.5 * 0.5 = 0.25 for the first.
    s->PlayOneShot("Beep", 0.5f);
    s->PlayOneShot("Beep");
    auto voices = Voices();
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.25f);
    EXPECT_NE(voices[1].id, voices[2].id);
    // Muting keeps the voices and sets their gain to 0, whereas Stop removes them, one-shots
    // included.
    s->Mute = true;
    for (auto& v : Voices()) EXPECT_EQ(v.gain, 0.f);
    s->Stop();
    EXPECT_TRUE(Voices().empty());

    s->PlayOneShot("Beep");  // one-shots alone count as playing, and end on their own
    EXPECT_TRUE(s->IsPlaying());
    StepSeconds(0.52);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, SwitchingOffStopsAndPlayOnAwakeRestartsOnEnable) {
    // Nothing here asks for playing on awake, yet the instance plays at once: that is the default,
    // and enabling the source later starts it again for the same reason.
    WriteContent("Speaker", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "Clip": "Beep", "Volume": 0.7, "Loop": true}]})");
    auto* go = engine->Instantiate(*engine->GetContent().LoadTemplate("Speaker"));
    auto* s = go->GetComponent<AudioSource>();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Volume, 0.7f);
    auto* copy = engine->Instantiate(*go)->GetComponent<AudioSource>();
    EXPECT_TRUE(copy->Loop);
    StepSeconds(0.2);
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();  // a switched-off source stays silent
    EXPECT_FALSE(s->IsPlaying());
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());
    // Enabling starts from the beginning, not from the 0.2 s played before.
    EXPECT_EQ(s->Time(), 0.f);
    engine->Destroy(go);
    Step();
    // Only the copy's source is left; the destroyed one is gone after the frame, and the
    // template's is not counted.
    EXPECT_EQ(engine->GetSystem<engine::AudioSystem>()->Sources().size(), 1u);
}

TEST_F(AudioTest, ListenerVolumeIsStoredExactly) {
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
    // Values within 0 to 1 come back unchanged, so exact comparison is right here; values outside
    // are clamped, 3 to 1 and -1 to 0.
    for (float v : {0.f, 1.f, 0.35f}) {
        engine::AudioListener::SetVolume(v);
        EXPECT_EQ(engine::AudioListener::Volume(), v);
    }
    engine::AudioListener::SetVolume(3.f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
    engine::AudioListener::SetVolume(-1.f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.f);
}

// The game's own sounds: each builds, is short, and is not silent.
TEST(AudioContent, GameSoundsBuildWithTheirLengths) {
    // AudioClips::Get takes no engine, so one opened on the game's content folder has to exist
    // before the loop.
    engine::Engine e(GAMENIGHT_CONTENT_DIR);
    struct Sound {
        const char* name;
        float minLength, maxLength;
    } sounds[] = {
        {"Button_01", 0.03f, 0.15f},    {"Win", 0.6f, 1.0f},         {"Fail", 0.5f, 0.9f},
        {"level_complete", 1.0f, 1.5f}, {"CashCounter", 0.4f, 0.8f}, {"Cash_Appear", 0.3f, 0.55f},
        {"Gun_Shot", 0.2f, 0.4f},       {"Doll_Song", 2.5f, 3.5f},   {"Red_Light", 0.3f, 0.5f},
        {"Whistle", 0.4f, 0.6f},        {"Footstep", 0.05f, 0.15f},  {"Confetti", 0.4f, 0.6f},
    };
    for (auto& s : sounds) {
        const engine::AudioClip* clip = AudioClips::Get(s.name);
        ASSERT_NE(clip, nullptr) << s.name;
        EXPECT_GE(clip->Length(), s.minLength) << s.name;
        EXPECT_LE(clip->Length(), s.maxLength) << s.name;
        float peak = 0;
        for (float x : clip->Samples()) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.1f) << s.name;
        EXPECT_LE(peak, 1.f) << s.name;
    }
}

}  // namespace
