/*
 * Renders a list of notes into one buffer of float samples, and rejects unusable lists when the
 * asset is loaded. Synthesize sizes the buffer with SampleCount, lets SynthesizeNote add each note
 * into it, then applies the clip volume and limits the peak. The divisions and buffer positions on
 * that path rely on the ranges OnLoaded enforces, so a recipe built in code must keep them too.
 * The same fields and sample rate give the same samples on each run.
 */
#include "engine/audio/AudioClipRecipe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Longer than any effect the game plays; it keeps a typo from synthesising minutes of sound.
constexpr float kMaxLength = 30.f;
// Louder mixes are scaled down to this peak instead of clipping.
constexpr float kPeak = 0.95f;
constexpr double kTwoPi = 6.283185307179586;

// A private generator: noise must not draw from the game's shared random numbers.
struct NoiseGenerator {
    uint32_t state;
    // One xorshift step. The low 24 bits fit a float exactly and map to -1 up to just below 1: 0
    // gives -1 and 0x800000 gives 0.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state & 0xffffff) / float(0x800000) - 1.f;
    }
};

// Expects a phase from 0 up to, but not including, 1. Triangle starts at its top: 1 at phase 0, 0
// at 0.25, -1 at 0.5. Noise is produced in SynthesizeNote, so its case here is only a placeholder.
float Oscillator(SynthWave wave, double phase) {
    switch (wave) {
        case SynthWave::Sine:
            return float(std::sin(kTwoPi * phase));
        case SynthWave::Square:
            return phase < 0.5 ? 1.f : -1.f;
        case SynthWave::Triangle:
            return float(4.0 * std::fabs(phase - 0.5) - 1.0);
        case SynthWave::Saw:
            return float(2.0 * phase - 1.0);
        case SynthWave::Noise:
            return 0;
    }
    return 0;
}

float Envelope(const SynthNote& n, float t) {
    float e = 1;
    if (n.Attack > 0) e = std::min(e, t / n.Attack);
    if (n.Release > 0) e = std::min(e, (n.Duration - t) / n.Release);
    if (n.Decay > 0) e *= std::exp(-t / n.Decay);
    return std::max(e, 0.f);
}

void SynthesizeNote(const SynthNote& n, uint32_t seed, int sampleRate, std::vector<float>& out) {
    const size_t first = size_t(std::lround(n.Start * sampleRate));
    // Start and Duration are rounded separately and can overrun the buffer by a sample: 10.5 +
    // 10.5 samples round to 11 + 11 = 22, but the buffer holds 21. The inner min keeps the
    // unsigned subtraction from wrapping.
    const size_t count =
        std::min(size_t(std::lround(n.Duration * sampleRate)), out.size() - std::min(first, out.size()));
    const bool glide = n.FreqEnd >= 0 && n.FreqEnd != n.Freq;
    // An exponential glide sounds even across octaves; it needs both ends above 0.
    const bool expGlide = glide && n.Freq > 0 && n.FreqEnd > 0;
    // Neighbouring notes get consecutive seeds; the multiplication spreads them so their noise
    // starts from distant states.
    NoiseGenerator noise{seed * 2654435761u + 0x9e3779b9u};
    float held = noise.Next();
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(sampleRate);
        const float u = t / n.Duration;
        // Halfway from 880 to 440 Hz the exponential glide is at about 622 Hz, the linear one at
        // 660.
        double f = n.Freq;
        if (expGlide)
            f = n.Freq * std::pow(double(n.FreqEnd) / n.Freq, double(u));
        else if (glide)
            f = n.Freq + (n.FreqEnd - n.Freq) * u;
        // Adding up the phase step by step keeps the wave continuous while the frequency changes.
        phase += f / sampleRate;
        // Must be read before the next line drops the whole part.
        const bool wrapped = phase >= 1.0;
        phase -= std::floor(phase);
        float v;
        if (n.Wave == SynthWave::Noise) {
            // Noise holds its level for one period: at 441 Hz and 44100 samples per second it
            // changes about every 100 samples.
            if (f <= 0 || wrapped) held = noise.Next();
            v = held;
        } else {
            v = Oscillator(n.Wave, phase);
        }
        out[first + i] += v * Envelope(n, t) * n.Volume;
    }
}

std::string NoteField(size_t i, const char* field) {
    return "Notes/" + std::to_string(i) + "/" + field;
}

}  // namespace

// The latest end counts, not the last entry, as notes may overlap or be listed in any order.
float AudioClipRecipe::Length() const {
    float end = 0;
    for (const SynthNote& n : Notes) end = std::max(end, n.Start + n.Duration);
    return end;
}

// Synthesize uses this same count for its buffer, so a length announced beforehand matches the
// samples made later.
size_t AudioClipRecipe::SampleCount(int sampleRate) const {
    return size_t(std::ceil(double(Length()) * sampleRate));
}

std::vector<float> AudioClipRecipe::Synthesize(int sampleRate) const {
    std::vector<float> out(SampleCount(sampleRate), 0.f);
    for (size_t i = 0; i < Notes.size(); ++i) SynthesizeNote(Notes[i], Seed + uint32_t(i), sampleRate, out);
    float peak = 0;
    for (float& s : out) {
        s *= Volume;
        peak = std::max(peak, std::fabs(s));
    }
    // A peak of 1.9 halves every sample. Quieter mixes are left alone, and a silent one never
    // reaches the division.
    if (peak > kPeak)
        for (float& s : out) s *= kPeak / peak;
    return out;
}

void AudioClipRecipe::OnLoaded() {
    if (Notes.empty()) throw FieldError("a clip needs at least one note in \"Notes\"");
    // The checks are written as !(x >= 0) so that NaN, which fails every comparison, is rejected
    // as well.
    if (!(Volume >= 0)) throw FieldError("\"Volume\" must be 0 or more");
    for (size_t i = 0; i < Notes.size(); ++i) {
        const SynthNote& n = Notes[i];
        auto fail = [&](const char* field, const char* what) {
            throw FieldError(NoteField(i, field) + " " + what);
        };
        if (!(n.Duration > 0)) fail("Duration", "must be above 0");
        if (!(n.Start >= 0)) fail("Start", "must be 0 or more");
        // Only noise may have a frequency of 0, where it means a new level for each sample.
        if (!(n.Freq >= 0) || (n.Wave != SynthWave::Noise && n.Freq == 0)) fail("Freq", "must be above 0");
        if (!(n.Volume >= 0)) fail("Volume", "must be 0 or more");
        if (!(n.Attack >= 0) || !(n.Release >= 0) || !(n.Decay >= 0))
            fail("Attack", "and Release and Decay must be 0 or more");
        // Keeps the two ramps from overlapping, so a note can reach its full level.
        if (n.Attack + n.Release > n.Duration) fail("Attack", "plus Release must fit in Duration");
    }
    if (Length() > kMaxLength) throw FieldError("the clip would last over 30 seconds");
}

ENGINE_REGISTER_TYPE(SynthNote, void, "SynthNote") {
    // Each wave is listed in two spellings with the same value; a new wave needs its entries here
    // and a case in Oscillator.
    RegisterEnumNames(typeid(SynthWave), {{"Sine", int(SynthWave::Sine)},
                                          {"Square", int(SynthWave::Square)},
                                          {"Triangle", int(SynthWave::Triangle)},
                                          {"Saw", int(SynthWave::Saw)},
                                          {"Noise", int(SynthWave::Noise)},
                                          {"sine", int(SynthWave::Sine)},
                                          {"square", int(SynthWave::Square)},
                                          {"triangle", int(SynthWave::Triangle)},
                                          {"saw", int(SynthWave::Saw)},
                                          {"noise", int(SynthWave::Noise)}});
    type.Field("Wave", &SynthNote::Wave);
    type.Field("Freq", &SynthNote::Freq, FieldRange::Between(0, 96000, "a frequency in Hz"));
    // Has no range because a negative value is meaningful: it turns the glide off.
    type.Field("FreqEnd", &SynthNote::FreqEnd);
    type.Field("Start", &SynthNote::Start, FieldRange::Seconds());
    type.Field("Duration", &SynthNote::Duration, FieldRange::Seconds());
    type.Field("Volume", &SynthNote::Volume);
    type.Field("Attack", &SynthNote::Attack, FieldRange::Seconds());
    type.Field("Release", &SynthNote::Release, FieldRange::Seconds());
    type.Field("Decay", &SynthNote::Decay, FieldRange::Seconds());
}

ENGINE_REGISTER_TYPE(AudioClipRecipe, DataAsset, "AudioClipRecipe") {
    type.Field("Notes", &AudioClipRecipe::Notes);
    type.Field("Volume", &AudioClipRecipe::Volume);
    type.Field("Seed", &AudioClipRecipe::Seed);
}

}  // namespace engine
