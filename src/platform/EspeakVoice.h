#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// How one character sounds.
struct VoiceStyle {
    const char* voice;  // an espeak-ng voice name with its variant, "en+m3"
    int rate;           // words a minute
    int pitch;          // 0 to 100
    int range;          // 0 (monotone) to 100
};

// Where a word of the text ends and when it is heard.
struct WordMark {
    int endChar;  // characters of the text said once this word is heard
    int atMs;
};

struct Utterance {
    std::vector<std::int16_t> samples;  // mono
    int sampleRate = 0;
    std::vector<WordMark> words;
    // How long the samples last, in milliseconds.
    int DurationMs() const;
};

// The speech synthesiser: espeak-ng, run synchronously into memory. It starts on the
// first sentence, so a program that never speaks never loads it.
class EspeakVoice {
public:
    // The text said in that style; no samples when the synthesiser is missing.
    static Utterance Synthesize(const std::string& text, const VoiceStyle& style);
    static bool Available();
};

}  // namespace fw
