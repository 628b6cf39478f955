/*
 * Carries voices from the game's thread to the device's thread and sums them into one clamped mono
 * stream. Submit filters the list into m_submitted under the mutex and raises m_fresh; Mix starts
 * with TakeSubmitted, which rebuilds the slots from that list while keeping the cursors of voices
 * already playing. Slots and m_volume change only on the mixing side, so the mixing loop runs
 * without the lock.
 */
#include "engine/render/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// A one-shot whose engine position and mixer cursor differ by more than this was moved on purpose
// (a seek), not by the usual lag between the frame clock and the device.
constexpr double kResyncSeconds = 0.25;
}  // namespace

void VoiceMixer::Submit(const std::vector<AudioVoice>& voices, float masterVolume) {
    // A clip's first use synthesises it: here, on the game's thread, not in the device's callback.
    for (const AudioVoice& v : voices)
        if (v.clip) v.clip->Samples();
    // Locked only after the synthesis above, so that a slow clip does not hold up Mix.
    std::lock_guard lock(m_mutex);
    m_submittedCount = 0;
    for (const AudioVoice& v : voices) {
        if (m_submittedCount == kMaxVoices) break;
        // Mix wraps by the sample count and reads samples[k], so a slot needs a clip with at least
        // one sample.
        if (!v.clip || v.clip->SampleCount() == 0) continue;
        m_submitted[size_t(m_submittedCount++)] = v;
    }
    m_submittedVolume = masterVolume;
    m_fresh = true;
}

void VoiceMixer::TakeSubmitted(int sampleRate) {
    std::lock_guard lock(m_mutex);
    if (!m_fresh) return;
    m_fresh = false;
    m_volume = m_submittedVolume;
    int count = 0;
    for (int i = 0; i < m_submittedCount; ++i) {
        const AudioVoice& v = m_submitted[size_t(i)];
        Slot slot;
        slot.clip = v.clip;
        slot.id = v.id;
        slot.gain = v.gain;
        slot.pitch = v.pitch;
        slot.loop = v.loop;
        double rate = v.clip->SampleRate();
        slot.cursor = v.position * rate;
        for (int j = 0; j < m_slotCount; ++j) {
            const Slot& old = m_slots[size_t(j)];
            if (old.id != v.id || old.clip != v.clip) continue;
            // At 44100 Hz a cursor of 22050 is 0.5 s: a position of 0.6 keeps the cursor, 0.8
            // moves it. A looping voice keeps its cursor regardless.
            bool seeked = !v.loop && std::fabs(old.cursor / rate - v.position) > kResyncSeconds;
            if (!seeked) slot.cursor = old.cursor;
            break;
        }
        // Built aside because m_slots is still searched for old cursors.
        m_scratch[size_t(count++)] = slot;
    }
    std::copy(m_scratch.begin(), m_scratch.begin() + count, m_slots.begin());
    m_slotCount = count;
}

void VoiceMixer::Mix(float* out, int frames, int sampleRate) {
    TakeSubmitted(sampleRate);
    std::fill(out, out + frames, 0.f);
    for (int s = 0; s < m_slotCount; ++s) {
        Slot& slot = m_slots[size_t(s)];
        const std::vector<float>& samples = slot.clip->Samples();
        const double count = double(samples.size());
        // A 22050 Hz clip at pitch 1 on a 44100 Hz device advances half a sample per output frame;
        // the blend below fills the gaps.
        const double step = double(slot.pitch) * slot.clip->SampleRate() / double(sampleRate);
        const float gain = slot.gain * m_volume;
        for (int i = 0; i < frames; ++i) {
            if (slot.cursor >= count) {
                if (!slot.loop || step <= 0) break;
                slot.cursor = std::fmod(slot.cursor, count);
            }
            size_t k = size_t(slot.cursor);
            double frac = slot.cursor - double(k);
            float a = samples[k];
            // Past the last sample a loop blends towards its first sample, and a one-shot towards
            // silence.
            float b = k + 1 < samples.size() ? samples[k + 1] : (slot.loop ? samples[0] : 0.f);
            out[i] += gain * float(a + (b - a) * frac);
            slot.cursor += step;
        }
    }
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine
