/*
 * Checks a Standard MIDI File's structure and measures its length in ticks. A bounded byte reader
 * walks the header chunk and then each chunk after it, handing out sub-readers limited to one
 * chunk's length, so a track's events can never read into the next chunk. A read past the end
 * never fails at once: it returns zeros and latches a broken flag, which callers test once after a
 * group of reads. Each track is scanned event by event, summing its delta times, and the longest
 * track gives the result.
 */
#include "platform/MidiFileInfo.h"

#include <algorithm>
#include <cstring>

namespace fw {
namespace {

// Reads the file front to back; any read past the end marks it broken.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    bool Broken() const { return broken_; }
    std::size_t Position() const { return pos_; }
    // Returning 0 at the end lets loops run on without harm; the caller must test Broken()
    // afterwards.
    unsigned Byte() {
        if (AtEnd()) {
            broken_ = true;
            return 0;
        }
        return bytes_[pos_++];
    }
    // Most significant byte first: 00 00 00 06 read with count 4 gives 6.
    std::uint32_t BigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::uint32_t VariableLength() {
        // Each byte adds seven bits until one without the high bit ends it: 81 00 gives (1 << 7) |
        // 0 = 128. A fifth continuation byte marks the reader broken.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned b = Byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        broken_ = true;
        return 0;
    }
    // The four bytes are consumed whether or not they match, so a chunk with another name can
    // still have its length read and be skipped.
    bool Tag(const char* tag) {
        if (bytes_.size() - std::min(pos_, bytes_.size()) < 4) {
            broken_ = true;
            return false;
        }
        const bool same = std::memcmp(bytes_.data() + pos_, tag, 4) == 0;
        pos_ += 4;
        return same;
    }
    // The position is clamped to the end even on overrun, so AtEnd() turns true and the track loop
    // stops.
    void Skip(std::size_t count) {
        if (count > bytes_.size() - std::min(pos_, bytes_.size())) broken_ = true;
        pos_ = std::min(bytes_.size(), pos_ + count);
    }
    // On overrun an empty reader is returned, so the caller must check this reader's Broken().
    ByteReader Chunk(std::size_t length) {
        if (length > bytes_.size() - std::min(pos_, bytes_.size())) {
            broken_ = true;
            return ByteReader({});
        }
        ByteReader chunk(bytes_.subspan(pos_, length));
        pos_ += length;
        return chunk;
    }

private:
    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
    bool broken_ = false;
};

// Data bytes that follow a channel message's status byte.
int DataBytes(unsigned status) {
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte, every other channel
    // message two; note-on 0x93 takes 2.
    const unsigned kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// The track's duration in ticks, or -1 when an event runs past the chunk.
std::int64_t TrackTicks(ByteReader track) {
    std::int64_t ticks = 0;
    unsigned runningStatus = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableLength();
        unsigned status = track.Byte();
        // A meta event: its type byte, then a length and that many bytes, all skipped.
        if (status == 0xFF) {
            track.Byte();  // meta type
            track.Skip(track.VariableLength());
        } else if (status == 0xF0 || status == 0xF7) {
            track.Skip(track.VariableLength());
        } else {
            int data = 0;
            if (status & 0x80) {
                if (status > 0xEF) return -1;  // system messages have no place in a file
                runningStatus = status;
                data = DataBytes(status);
            } else {
                if (!runningStatus) return -1;
                // After a running status of 0x90, a byte 0x3C is already the note, so only the
                // velocity byte is left to read.
                data = DataBytes(runningStatus) - 1;  // the byte read was the first data byte
            }
            for (int i = 0; i < data; ++i) track.Byte();
        }
        // Tested after every event, so a truncated last event gives -1 rather than a partial
        // count.
        if (track.Broken()) return -1;
    }
    return ticks;
}

}  // namespace

std::optional<std::int64_t> MidiFileInfo::LengthInTicks(std::span<const unsigned char> file) {
    ByteReader reader(file);
    if (!reader.Tag("MThd")) return std::nullopt;
    const std::uint32_t headerLength = reader.BigEndian(4);
    // Six bytes hold the format, track count and division; a longer header's extra bytes are
    // passed over by Chunk.
    if (headerLength < 6) return std::nullopt;
    ByteReader header = reader.Chunk(headerLength);
    const std::uint32_t format = header.BigEndian(2);
    const std::uint32_t tracks = header.BigEndian(2);
    if (reader.Broken() || header.Broken() || format > 2 || tracks == 0) return std::nullopt;

    std::int64_t longest = 0;
    // found counts only MTrk chunks; the loop stops once the header's track count is met, and any
    // chunks after that are never read.
    for (std::uint32_t found = 0; found < tracks;) {
        const bool isTrack = reader.Tag("MTrk");
        // The length is read even for an unknown chunk so that Chunk can step over it.
        ByteReader chunk = reader.Chunk(reader.BigEndian(4));
        if (reader.Broken()) return std::nullopt;
        if (!isTrack) continue;  // unknown chunks are skipped, as the format allows
        const std::int64_t ticks = TrackTicks(chunk);
        if (ticks < 0) return std::nullopt;
        longest = std::max(longest, ticks);
        ++found;
    }
    // A file whose tracks all sum to zero ticks counts as holding no time.
    if (longest == 0) return std::nullopt;
    return longest;
}

}  // namespace fw
