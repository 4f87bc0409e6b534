/*
 * Tests MidiFileInfo::LengthInTicks on hand-built Standard MIDI Files. The length is the largest
 * per-track sum of delta times. Running status and unknown chunks are read correctly, and each row
 * of malformed bytes must give no value. OneTrack wraps event bytes in a header and a single track
 * chunk.
 */
#include "platform/MidiFileInfo.h"

#include <gtest/gtest.h>

#include "audio/TestMidi.h"

namespace fw {
namespace {

using Bytes = std::vector<unsigned char>;

std::optional<std::int64_t> Length(const Bytes& bytes) { return MidiFileInfo::LengthInTicks(bytes); }

// A file of one track holding the given events.
Bytes OneTrack(const Bytes& events) {
    // The header declares format 1, one track and 0x01E0 = 480 ticks a beat. Only one byte holds
    // the track length, so the events must stay under 256 bytes.
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0,
                  static_cast<unsigned char>(events.size())};
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

TEST(MidiFileInfo, TheLengthIsTheSumOfTheDeltaTimes) {
    EXPECT_EQ(Length(test::PianoBeats(4)), 4 * 480);
}

TEST(MidiFileInfo, TheLongestTrackGivesTheLength) {
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0};
    // 0x60 is a delta of 96 ticks, and 0x81 0x00 as a variable-length number is 128 ticks, so the
    // second track sets the length.
    const Bytes shortTrack = {'M', 'T', 'r', 'k', 0, 0, 0, 4, 0x60, 0xFF, 0x2F, 0x00};
    const Bytes longTrack = {'M', 'T', 'r', 'k', 0, 0, 0, 5, 0x81, 0x00, 0xFF, 0x2F, 0x00};
    file.insert(file.end(), shortTrack.begin(), shortTrack.end());
    file.insert(file.end(), longTrack.begin(), longTrack.end());
    EXPECT_EQ(Length(file), 128);
}

TEST(MidiFileInfo, RunningStatusIsRead) {
    // Three deltas of 0x10 make 0x30. The events after the first omit the 0x90 status byte and
    // reuse it.
    EXPECT_EQ(Length(OneTrack({0x00, 0x90, 60, 100, 0x10, 62, 100, 0x10, 60, 0, 0x10, 62, 0, 0x00, 0xFF, 0x2F, 0x00})),
              0x30);
}

TEST(MidiFileInfo, UnknownChunksAreSkipped) {
    Bytes file = OneTrack({0x20, 0xFF, 0x2F, 0x00});
    const Bytes junk = {'J', 'U', 'N', 'K', 0, 0, 0, 2, 1, 2};
    // Offset 14 is just past the 14-byte header chunk, so the unknown chunk sits before the track.
    file.insert(file.begin() + 14, junk.begin(), junk.end());
    EXPECT_EQ(Length(file), 0x20);
}

struct BrokenRow {
    const char* name;
    Bytes bytes;
};

class BrokenMidiTest : public ::testing::TestWithParam<BrokenRow> {};

TEST_P(BrokenMidiTest, IsRefused) { EXPECT_FALSE(Length(GetParam().bytes).has_value()); }

Bytes Truncated() {
    Bytes file = test::PianoBeats(4);
    // Dropping 6 bytes leaves the track's stated length running past the end of the file.
    file.resize(file.size() - 6);
    return file;
}

// FiveByteDelta exceeds the four-byte limit of a variable-length number. NoTimeAtAll has only an
// end-of-track event, so its length is zero, and that is refused too.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenMidiTest,
    ::testing::Values(BrokenRow{"Empty", {}}, BrokenRow{"Text", {'h', 'e', 'l', 'l', 'o', ' ', 'm', 'i', 'd', 'i'}},
                      BrokenRow{"HeaderOnly", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x01, 0xE0}},
                      BrokenRow{"ShortHeader", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1}},
                      BrokenRow{"NoTracks", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 0, 0x01, 0xE0}},
                      BrokenRow{"TrackLongerThanFile", Truncated()},
                      BrokenRow{"EventPastTheTrack", OneTrack({0x00, 0x90, 60})},
                      BrokenRow{"DataWithoutStatus", OneTrack({0x00, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00})},
                      BrokenRow{"FiveByteDelta", OneTrack({0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00})},
                      BrokenRow{"NoTimeAtAll", OneTrack({0x00, 0xFF, 0x2F, 0x00})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw
