/*
 * Checks the assets in FELTWISE_ASSETS/Sounds. Each effect must be 16-bit WAV, peak between 3000
 * and -3 dBFS, and last under one second, or 2.5 s for Shuffle. There must be at least five MIDI
 * tracks, including Echoes.mid, and each must open in QtSdlSounds and be heard through the disk
 * driver. ReadWav walks the RIFF chunks, using Little to read their fields.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio/AudioDriver.h"
#include "core/SoundEffect.h"
#include "platform/QtSdlSounds.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(FELTWISE_ASSETS) / "Sounds";

// The parts of a plain PCM WAV file the checks need.
struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads count bytes starting at at as a little-endian number by shifting in from the highest byte
// down. Bytes 0x01 0x02 give 0x0201. bytes.at throws if the read runs past the end.
std::uint32_t Little(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

Wav ReadWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    // Starts after the 12-byte RIFF header. Each chunk is a 4-byte id and a 4-byte size, followed
    // by its body.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        if (id == "fmt ") {
            // The body starts 8 bytes into the chunk, so these fields are channels at body offset
            // 2, rate at 4 and bits per sample at 14.
            wav.channels = static_cast<int>(Little(bytes, at + 10, 2));
            wav.rate = static_cast<int>(Little(bytes, at + 12, 4));
            wav.bits = static_cast<int>(Little(bytes, at + 22, 2));
        } else if (id == "data") {
            // Treats the data as 16-bit: the size in bytes halved gives the sample count.
            wav.samples.resize(size / 2);
            std::copy_n(bytes.data() + at + 8, wav.samples.size() * 2, reinterpret_cast<char*>(wav.samples.data()));
        }
        // Chunk bodies are padded to an even length, so an odd size skips one more byte.
        at += 8 + size + (size & 1);
    }
    return wav;
}

class ShippedEffectTest : public ::testing::TestWithParam<SoundEffect> {};

TEST_P(ShippedEffectTest, IsShortAndNoLouderThanMinus3dBFS) {
    const fs::path path = kSounds / std::string(SoundEffectFile(GetParam()));
    ASSERT_TRUE(fs::exists(path)) << path;
    const Wav wav = ReadWav(path);
    ASSERT_EQ(wav.bits, 16);
    ASSERT_GT(wav.rate, 0);
    ASSERT_FALSE(wav.samples.empty());
    const int peak = std::ranges::max(wav.samples, {}, [](std::int16_t s) { return std::abs(static_cast<int>(s)); });
    // -3 dBFS corresponds to a peak of about 23198 out of 32768.
    EXPECT_LE(20.0 * std::log10(std::abs(peak) / 32768.0), -3.0);
    EXPECT_GT(std::abs(peak), 3000);  // and loud enough to be heard
    // The sample count is divided by channels, then by rate. For example, 44100 stereo samples at
    // 22050 Hz last one second.
    const double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.rate;
    EXPECT_LT(seconds, GetParam() == SoundEffect::Shuffle ? 2.5 : 1.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, ShippedEffectTest,
                         ::testing::Values(SoundEffect::Shuffle, SoundEffect::CardPlaced, SoundEffect::CardFlipped,
                                           SoundEffect::Chips, SoundEffect::WrongPlay, SoundEffect::Win,
                                           SoundEffect::Lose),
                         [](const auto& info) {
                             std::string name(SoundEffectFile(info.param));
                             // Drops the extension, so each test is named after the file's stem.
                             return name.substr(0, name.find('.'));
                         });

std::vector<fs::path> ShippedTracks() {
    std::vector<fs::path> tracks;
    for (const auto& entry : fs::directory_iterator(kSounds))
        if (entry.path().extension() == ".mid") tracks.push_back(entry.path());
    // Sorting makes the order independent of how the directory lists its entries.
    std::ranges::sort(tracks);
    return tracks;
}

TEST(ShippedMusic, HasTheDefaultTrackAndAtLeastFiveTracks) {
    const auto tracks = ShippedTracks();
    EXPECT_GE(tracks.size(), 5u);
    EXPECT_TRUE(std::ranges::count(tracks, kSounds / "Echoes.mid"));
}

TEST(ShippedMusic, EveryTrackOpensOnTheDeviceAndIsHeard) {
    // One output path is reused for every track. Each track's scope ends before the file is read,
    // and the file is removed at the end.
    const fs::path output = fs::temp_directory_path() / "feltwise-shipped-music.raw";
    for (const auto& track : ShippedTracks()) {
        {
            const auto driver = test::AudioDriver::Disk(output);
            QtSdlSounds sounds;
            ASSERT_EQ(sounds.OpenMusic(track.string()), 0) << track;
            EXPECT_GT(sounds.MusicLength(), 0);
            sounds.PlayMusic();
            // Two beats into the piece, whatever its tempo.
            ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() >= 2 * 480; }, 20000)) << track;
        }
        EXPECT_GT(test::Peak(test::ReadSamples(output)), 1000) << track;
    }
    fs::remove(output);
}

}  // namespace
}  // namespace fw
