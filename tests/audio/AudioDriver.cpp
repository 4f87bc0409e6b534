/*
 * Sets SDL_AUDIODRIVER for the lifetime of an AudioDriver and restores or unsets it in the
 * destructor. ReadSamples turns the disk driver's raw output into 16-bit samples, and Peak
 * measures how loud any stretch of them is.
 */
#include "audio/AudioDriver.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fw::test {

AudioDriver::AudioDriver(const std::string& name) {
    if (const char* value = std::getenv("SDL_AUDIODRIVER")) {
        previous_ = value;
        hadPrevious_ = true;
    }
    // The third argument overwrites any existing value; the copy saved above lets the destructor
    // put it back.
    setenv("SDL_AUDIODRIVER", name.c_str(), 1);
}

AudioDriver::~AudioDriver() {
    if (hadPrevious_) {
        setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    // Cleared in every case, so the next driver never inherits an output file from Disk.
    unsetenv("SDL_DISKAUDIOFILE");
}

AudioDriver AudioDriver::Disk(const std::filesystem::path& output) {
    // Set before the constructor runs, so both variables are in place before a QtSdlSounds opens
    // the device.
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    return AudioDriver("disk");
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A trailing odd byte is dropped: 7 bytes give 3 samples.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    // A to of 0 or past the end means the end: Peak(s, 10) on 100 samples scans indices 10 to 99.
    if (to == 0 || to > samples.size()) to = samples.size();
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

}  // namespace fw::test
