/*
 * Turns text into mono samples and word timings with espeak-ng when built with it, and gives empty
 * utterances otherwise. The synthesiser is initialised once on first use. Synthesize then points a
 * global at a local utterance, lets synchronous synthesis fill it through the callback, and clears
 * the pointer again.
 */
#include "platform/EspeakVoice.h"

#include <cstring>

#ifdef FELTWISE_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

namespace fw {

int Utterance::DurationMs() const {
    if (sampleRate <= 0) return 0;
    // The 64-bit product keeps long utterances from overflowing; 44100 samples at 22050 Hz give
    // 2000 ms.
    return static_cast<int>(static_cast<std::int64_t>(samples.size()) * 1000 / sampleRate);
}

#ifdef FELTWISE_HAVE_ESPEAK

namespace {

// The synthesiser is process-wide and runs on the caller's thread; the callback fills
// the utterance being made.
Utterance* g_target = nullptr;

int Collect(short* wav, int count, espeak_EVENT* events) {
    if (!g_target) return 0;
    if (wav && count > 0) g_target->samples.insert(g_target->samples.end(), wav, wav + count);
    for (espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_WORD)
            g_target->words.push_back({event->text_position - 1 + event->length, event->audio_position});
    }
    return 0;
}

int SampleRate() {
    static const int rate = [] {
        // Runs once; a positive result is the sample rate, and the callback is installed only
        // then.
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (r > 0) espeak_SetSynthCallback(Collect);
        return r;
    }();
    return rate;
}

void Apply(const VoiceStyle& style) {
    static std::string current;
    // Only a change of voice reloads the voice; rate, pitch and range are set on every call.
    if (current != style.voice) {
        espeak_SetVoiceByName(style.voice);
        current = style.voice;
    }
    espeak_SetParameter(espeakRATE, style.rate, 0);
    espeak_SetParameter(espeakPITCH, style.pitch, 0);
    espeak_SetParameter(espeakRANGE, style.range, 0);
}

}  // namespace

Utterance EspeakVoice::Synthesize(const std::string& text, const VoiceStyle& style) {
    Utterance utterance;
    const int rate = SampleRate();
    if (rate <= 0 || text.empty()) return utterance;
    Apply(style);
    utterance.sampleRate = rate;
    // The callback fills this local only while synthesis runs here; the pointer is cleared before
    // the utterance is returned.
    g_target = &utterance;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    g_target = nullptr;
    return utterance;
}

bool EspeakVoice::Available() { return SampleRate() > 0; }

#else

Utterance EspeakVoice::Synthesize(const std::string&, const VoiceStyle&) { return {}; }

bool EspeakVoice::Available() { return false; }

#endif

}  // namespace fw
