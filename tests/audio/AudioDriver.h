#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fw::test {

// Chooses SDL's audio driver for one test and puts the previous choice back after it.
// The disk driver writes every mixed sample (16-bit stereo) to a file instead of a
// sound card.
class AudioDriver {
public:
    explicit AudioDriver(const std::string& name);
    ~AudioDriver();
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

    // The disk driver, writing to the given file.
    static AudioDriver Disk(const std::filesystem::path& output);

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

// The samples the disk driver wrote.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file);
// The largest absolute sample among [from, to) (whole range when to is 0).
int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = 0);

}  // namespace fw::test
