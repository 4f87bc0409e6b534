#!/usr/bin/env python3
"""Composes the program's background music as General MIDI files (format 1).

    python3 tools/make_music.py [output folder]   (default: assets/Sounds)

Five relaxed lounge pieces of our own, each 1.5 to 3 minutes long:

  Echoes.mid         a slow swing ballad in F (vibraphone, electric piano) - the default track
  Felt Swing.mid     a medium swing in B flat (tenor saxophone, piano), head and a solo chorus
  Bossa Verde.mid    a bossa nova in D minor (flute, nylon guitar)
  Late Blues.mid     a slow twelve-bar shuffle blues in G (jazz guitar, organ)
  Midnight Shoe.mid  a jazz waltz in C minor (muted trumpet, piano)

Each piece is a chord chart (written out below) played by a small band: a melody
built phrase by phrase from the chord and scale tones, comping chords, a bass line
(walking, bossa or shuffle) and drums on channel 10. The melody of a section is
made once and repeated wherever the section comes back, as a tune does. Every
choice that is not written out is drawn from a random generator seeded per piece,
so each run writes the same bytes.
"""
import os
import random
import struct
import sys

PPQ = 480

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_TONES = {
    "maj7": [0, 4, 7, 11], "maj9": [0, 4, 7, 11, 14], "6": [0, 4, 7, 9], "m7": [0, 3, 7, 10],
    "m9": [0, 3, 7, 10, 14], "m6": [0, 3, 7, 9], "7": [0, 4, 7, 10], "9": [0, 4, 7, 10, 14],
    "7b9": [0, 4, 7, 10, 13], "m7b5": [0, 3, 6, 10], "dim7": [0, 3, 6, 9],
}
SCALES = {
    "maj7": [0, 2, 4, 5, 7, 9, 11], "maj9": [0, 2, 4, 5, 7, 9, 11], "6": [0, 2, 4, 5, 7, 9, 11],
    "m7": [0, 2, 3, 5, 7, 9, 10], "m9": [0, 2, 3, 5, 7, 9, 10], "m6": [0, 2, 3, 5, 7, 9, 11],
    "7": [0, 2, 4, 5, 7, 9, 10], "9": [0, 2, 4, 5, 7, 9, 10], "7b9": [0, 1, 4, 5, 7, 8, 10],
    "m7b5": [0, 1, 3, 5, 6, 8, 10], "dim7": [0, 2, 3, 5, 6, 8, 9, 11],
}


def parse_chord(symbol):
    root = NOTE_NAMES[symbol[0]]
    rest = symbol[1:]
    if rest[:1] in ("b", "#"):
        root += -1 if rest[0] == "b" else 1
        rest = rest[1:]
    return root % 12, rest or "maj7"


def chart(text):
    """'Fmaj7 | Dm7 | Am7 D7' -> [[chord], [chord], [chord, chord]]"""
    return [[parse_chord(s) for s in bar.split()] for bar in text.split("|")]


class Track:
    def __init__(self, name, channel=None, program=None, volume=100, pan=64, reverb=50):
        self.name, self.channel, self.events = name, channel, []
        if channel is not None:
            if program is not None:
                self.raw(0, [0xC0 | channel, program])
            self.raw(0, [0xB0 | channel, 7, volume])
            self.raw(0, [0xB0 | channel, 10, pan])
            self.raw(0, [0xB0 | channel, 91, reverb])

    def raw(self, tick, data, order=1):
        self.events.append((int(round(tick)), order, bytes(data)))

    def note(self, start_beats, length_beats, pitch, velocity):
        start = start_beats * PPQ
        end = start + max(length_beats * PPQ - 12, 30)
        pitch = max(0, min(127, pitch))
        velocity = max(1, min(127, int(velocity)))
        self.raw(start, [0x90 | self.channel, pitch, velocity], order=2)
        self.raw(end, [0x80 | self.channel, pitch, 0], order=0)

    def chunk(self, end_tick):
        body = bytearray()
        body += b"\x00\xff\x03" + bytes([len(self.name)]) + self.name.encode("ascii")
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1], e[2])):
            body += variable_length(tick - last) + data
            last = tick
        body += variable_length(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def write_midi(path, tempo, beats_per_bar, tracks, end_beats):
    conductor = Track("Conductor")
    conductor.raw(0, [0xFF, 0x51, 0x03] + list((60000000 // tempo).to_bytes(3, "big")))
    conductor.raw(0, [0xFF, 0x58, 0x04, beats_per_bar, 2, 24, 8])
    end_tick = int(end_beats * PPQ)
    body = b"".join(t.chunk(end_tick) for t in [conductor] + tracks)
    with open(path, "wb") as out:
        out.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, PPQ) + body)


class Song:
    """Lays a chord chart out in time and lets the players add their parts."""

    def __init__(self, seed, beats_per_bar, swing):
        self.rng = random.Random(seed)
        self.beats_per_bar = beats_per_bar
        self.swing = swing
        self.bars = []  # (start beat, [(chord, start beat, length)], section label, bar in section)
        self.melodies = {}

    def add(self, label, bars):
        for index, chords in enumerate(bars):
            start = len(self.bars) * self.beats_per_bar
            share = self.beats_per_bar / len(chords)
            placed = [(chord, start + i * share, share) for i, chord in enumerate(chords)]
            self.bars.append((start, placed, label, index))

    def length(self):
        return len(self.bars) * self.beats_per_bar

    def feel(self, beat):
        """Swung eighths: an off-beat eighth falls two thirds into its beat."""
        whole = int(beat)
        if self.swing and abs(beat - whole - 0.5) < 1e-6:
            return whole + 2.0 / 3.0
        return beat

    def chord_at(self, beat):
        for _, placed, _, _ in self.bars:
            for chord, start, length in placed:
                if start <= beat < start + length:
                    return chord
        return self.bars[-1][1][-1][0]


def nearest(pitches, target):
    return min(pitches, key=lambda p: (abs(p - target), p))


def pitches_in_range(root, intervals, low, high):
    return [p for p in range(low, high + 1) if (p - root) % 12 in {i % 12 for i in intervals}]


def melody(song, track, rhythms, endings, low, high, velocity, scale_override=None):
    """One line over the whole chart; a section's bars repeat wherever it returns."""
    rng = song.rng
    previous = (low + high) // 2
    for start, placed, label, index in song.bars:
        key = (label, index, tuple(c for c, _, _ in placed))
        if key not in song.melodies:
            phrase_end = index % 4 == 3 or index == len([b for b in song.bars if b[2] == label]) - 1
            pattern = rng.choice(endings if phrase_end else rhythms)
            notes = []
            for offset, length in pattern:
                chord = song.chord_at(start + offset)
                root, quality = chord
                tones = pitches_in_range(root, CHORD_TONES[quality], low, high)
                scale = pitches_in_range(scale_override[0] if scale_override else root,
                                         scale_override[1] if scale_override else SCALES[quality], low, high)
                strong = abs(offset - round(offset)) < 1e-6 and int(round(offset)) % 2 == 0
                if strong or length >= 1.5:
                    target = previous + rng.choice([-5, -3, -2, 0, 2, 3, 5])
                    pitch = nearest(tones, target)
                else:
                    steps = sorted(scale, key=lambda p: abs(p - previous))
                    pitch = rng.choice(steps[1:4]) if len(steps) > 3 else steps[0]
                accent = 8 if strong else 0
                notes.append((offset, length, pitch, velocity + accent + rng.randint(-6, 6)))
                previous = pitch
            song.melodies[key] = notes
        for offset, length, pitch, vel in song.melodies[key]:
            track.note(song.feel(start + offset), length, pitch, vel)
            previous = pitch


def voicing(chord, low):
    """A close, rootless voicing (third, fifth, seventh, any ninth) in the octave above `low`."""
    root, quality = chord
    return sorted({low + ((root + t - low) % 12) for t in CHORD_TONES[quality][1:]})


def comp(song, track, patterns, low, velocity):
    for start, placed, _, _ in song.bars:
        pattern = song.rng.choice(patterns)
        for offset, length in pattern:
            chord = song.chord_at(start + offset)
            for pitch in voicing(chord, low):
                track.note(song.feel(start + offset), length, pitch, velocity + song.rng.randint(-5, 5))


def walking_bass(song, track, velocity):
    starts = [(chord, s, length) for _, placed, _, _ in song.bars for chord, s, length in placed]
    previous = 36
    for i, (chord, s, length) in enumerate(starts):
        root, quality = chord
        next_root = starts[i + 1][0][0] if i + 1 < len(starts) else root
        for beat in range(int(length)):
            if beat == 0:
                pitch = nearest(pitches_in_range(root, [0], 28, 48), previous)
            elif beat == int(length) - 1:
                target = nearest(pitches_in_range(next_root, [0], 28, 48), previous)
                pitch = target + song.rng.choice([-1, 1])
            else:
                pitch = nearest(pitches_in_range(root, CHORD_TONES[quality][:3], 28, 50),
                                previous + song.rng.choice([-4, -2, 2, 4]))
            track.note(s + beat, 0.95, pitch, velocity + (6 if beat == 0 else 0))
            previous = pitch


def pattern_bass(song, track, pattern, velocity):
    """A repeating figure per chord: (beat, length, interval above the root)."""
    for _, placed, _, _ in song.bars:
        for chord, s, length in placed:
            root = 28 + (chord[0] - 4) % 12
            for offset, note_length, interval in pattern:
                if offset < length:
                    track.note(s + offset, note_length, root + interval, velocity)


def drums(song, track, pattern, velocity, fills=()):
    """pattern: (beat, GM drum note, velocity change) repeated every bar."""
    for start, _, _, _ in song.bars:
        for offset, note, change in pattern:
            track.note(song.feel(start + offset), 0.25, note, velocity + change + song.rng.randint(-6, 6))
        if song.rng.random() < 0.25:
            for offset, note, change in fills:
                track.note(song.feel(start + offset), 0.25, note, velocity + change)


def ending(song, tracks, tonic_chord, melody_pitch, bass_root, beats):
    start = song.length()
    lead, chords, bass, kit = tracks
    lead.note(start, beats, melody_pitch, 70)
    for pitch in voicing(tonic_chord, 55):
        chords.note(start, beats, pitch, 55)
    bass.note(start, beats, bass_root, 70)
    kit.note(start, 1, 51, 60)
    kit.note(start, 1, 35, 50)
    return start + beats + 2  # room for the last chord to ring


BALLAD_RHYTHMS = [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1.5), (3.5, 0.5)],
                  [(0, 3), (3, 1)], [(0.5, 1), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)]]
BALLAD_ENDINGS = [[(0, 4)], [(0, 2.5), (3, 1)], [(0, 1), (1, 3)]]
SWING_RHYTHMS = [[(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
                 [(0, 1.5), (1.5, 0.5), (2, 0.5), (2.5, 1.5)], [(0.5, 0.5), (1, 0.5), (1.5, 1), (2.5, 0.5), (3, 1)],
                 [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)]]
SWING_ENDINGS = [[(0, 1), (1, 3)], [(0, 0.5), (0.5, 3.5)], [(0, 2.5)]]
SOLO_RHYTHMS = [[(i * 0.5, 0.5) for i in range(8)], [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
                [(0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)]]
BOSSA_RHYTHMS = [[(0, 1.5), (1.5, 1), (2.5, 1.5)], [(0, 1), (1, 0.5), (1.5, 2.5)],
                 [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)], [(1, 1), (2, 0.5), (2.5, 1.5)]]
BOSSA_ENDINGS = [[(0, 4)], [(0, 1.5), (1.5, 2.5)]]
T = 1.0 / 3.0
BLUES_RHYTHMS = [[(0, 1), (1, 2 * T), (1 + 2 * T, T), (2, 2)], [(0, T), (T, T), (2 * T, T), (1, 1), (2, 1 + 2 * T), (3 + 2 * T, T)],
                 [(0, 2), (2, 2 * T), (2 + 2 * T, T), (3, 1)], [(1, 2 * T), (1 + 2 * T, T), (2, 2)]]
BLUES_ENDINGS = [[(0, 3)], [(0, 1), (1, 3)]]
WALTZ_RHYTHMS = [[(0, 1), (1, 0.5), (1.5, 1.5)], [(0, 2), (2, 1)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1)], [(1, 1), (2, 1)]]
WALTZ_ENDINGS = [[(0, 3)], [(0, 1), (1, 2)]]

SWING_RIDE = [(0, 51, 0), (1, 51, 0), (1.5, 51, -15), (2, 51, 0), (3, 51, 0), (3.5, 51, -15), (1, 44, -10), (3, 44, -10)]
SWING_FILL = [(2.5, 38, -20), (3.5, 38, -15)]


def band(names_programs):
    channels = [0, 1, 2, 3]
    tracks = []
    for channel, (name, program, volume, pan) in zip(channels, names_programs):
        tracks.append(Track(name, channel, program, volume, pan))
    tracks.append(Track("Drums", 9, None, 85, 64, 40))
    return tracks


def echoes():
    song = Song(11, 4, swing=True)
    a1 = chart("Fmaj7 | Dm7 | Gm7 | C7 | Am7 D7 | Gm7 C7 | Fmaj7 Dm7 | Gm7 C7")
    a2 = chart("Fmaj7 | Dm7 | Gm7 | C7 | Am7 D7 | Gm7 C7 | Fmaj7 | Fmaj7")
    b = chart("Cm7 | F7 | Bbmaj7 | Bbmaj7 | Em7b5 | A7b9 | Dm7 G7 | Gm7 C7")
    song.add("intro", chart("Gm7 C7 | Gm7 C7"))
    for label, bars in (("A", a1), ("A", a2), ("B", b), ("A", a2)):
        song.add(label, bars)
    lead, keys, bass, kit = band([("Vibraphone", 11, 100, 70), ("Electric Piano", 4, 80, 50), ("Bass", 32, 100, 64)])
    melody(song, lead, BALLAD_RHYTHMS, BALLAD_ENDINGS, 65, 84, 78)
    comp(song, keys, [[(0, 2), (2, 2)], [(0, 4)], [(0, 1.5), (1.5, 2.5)]], 53, 52)
    walking_bass(song, bass, 72)
    drums(song, kit, [(0, 51, -10), (1, 51, -10), (1.5, 51, -25), (2, 51, -10), (3, 51, -10), (1, 44, -20), (3, 44, -20)], 60)
    end = ending(song, (lead, keys, bass, kit), parse_chord("Fmaj9"), 77, 41, 4)
    return 76, 4, [lead, keys, bass, kit], end


def felt_swing():
    song = Song(22, 4, swing=True)
    a1 = chart("Bbmaj7 G7 | Cm7 F7 | Dm7 G7 | Cm7 F7 | Fm7 Bb7 | Ebmaj7 Ab7 | Dm7 G7 | Cm7 F7")
    a2 = chart("Bbmaj7 G7 | Cm7 F7 | Dm7 G7 | Cm7 F7 | Fm7 Bb7 | Ebmaj7 Ab7 | Cm7 F7 | Bb6")
    b = chart("D7 | D7 | G7 | G7 | C7 | C7 | F7 | F7")
    for chorus in ("", "solo"):
        for label, bars in (("A", a1), ("A", a2), ("B", b), ("A", a2)):
            song.add(label + chorus, bars)
    lead, piano, bass, kit = band([("Tenor Sax", 66, 95, 72), ("Piano", 0, 80, 52), ("Bass", 32, 105, 64)])
    melody(song, lead, SWING_RHYTHMS, SWING_ENDINGS, 58, 77, 80)
    comp(song, piano, [[(0, 0.5), (1.5, 1)], [(1, 0.5), (2.5, 1)], [(0, 1), (2, 1)], [(0.5, 1), (3, 0.5)]], 55, 58)
    walking_bass(song, bass, 80)
    drums(song, kit, SWING_RIDE, 66, SWING_FILL)
    end = ending(song, (lead, piano, bass, kit), parse_chord("Bb6"), 70, 34, 4)
    return 132, 4, [lead, piano, bass, kit], end


def bossa_verde():
    song = Song(33, 4, swing=False)
    a = chart("Dm9 | Dm9 | Em7b5 | A7b9 | Dm7 | Gm7 | Em7b5 | A7b9")
    a2 = chart("Dm9 | Bbmaj7 | Gm7 | C7 | Fmaj7 | Em7b5 | A7b9 | Dm9")
    b = chart("Fmaj7 | Fmaj7 | Bbmaj7 | Bbmaj7 | Gm7 | C7 | Fmaj7 | A7b9")
    for label, bars in (("A", a), ("A2", a2), ("B", b), ("A2", a2), ("A", a), ("A2", a2), ("B", b), ("A2", a2)):
        song.add(label, bars)
    lead, guitar, bass, kit = band([("Flute", 73, 90, 76), ("Nylon Guitar", 24, 95, 48), ("Bass", 32, 100, 64)])
    melody(song, lead, BOSSA_RHYTHMS, BOSSA_ENDINGS, 62, 86, 74)
    comp(song, guitar, [[(0, 1), (1.5, 1), (3, 1)], [(1, 1), (2.5, 1.5)]], 55, 56)
    pattern_bass(song, bass, [(0, 1.4, 0), (1.5, 0.5, 7), (2, 1.4, 7), (3.5, 0.5, 0)], 78)
    drums(song, kit, [(0, 37, -5), (1.5, 37, -5), (3, 37, -5), (0, 36, 0), (2, 36, -5), (1.5, 36, -15), (3.5, 36, -15)]
          + [(i * 0.5, 70, -25) for i in range(8)], 62)
    end = ending(song, (lead, guitar, bass, kit), parse_chord("Dm9"), 74, 38, 4)
    return 120, 4, [lead, guitar, bass, kit], end


def late_blues():
    song = Song(44, 4, swing=True)
    twelve = chart("G7 | C7 | G7 | G7 | C7 | C7 | G7 | E7 | Am7 | D7 | G7 E7 | Am7 D7")
    for chorus in range(3):
        song.add("chorus%d" % (chorus % 2), twelve)
    lead, organ, bass, kit = band([("Jazz Guitar", 26, 100, 74), ("Organ", 16, 70, 50), ("Bass", 33, 100, 64)])
    melody(song, lead, BLUES_RHYTHMS, BLUES_ENDINGS, 55, 79, 80, scale_override=(7, [0, 3, 5, 6, 7, 10]))
    comp(song, organ, [[(0, 4)], [(0, 2), (2, 2)]], 55, 50)
    pattern_bass(song, bass, [(0, 2 * T, 0), (2 * T, T, 0), (1, 2 * T, 4), (1 + 2 * T, T, 4), (2, 2 * T, 7),
                              (2 + 2 * T, T, 7), (3, 2 * T, 9), (3 + 2 * T, T, 7)], 74)
    triplets = [(b + i * T, 51, -10 if i else 0) for b in range(4) for i in range(3)]
    drums(song, kit, triplets + [(1, 38, -5), (3, 38, -5), (0, 36, 0), (2, 36, -5)], 60)
    end = ending(song, (lead, organ, bass, kit), parse_chord("G9"), 67, 31, 4)
    return 66, 4, [lead, organ, bass, kit], end


def midnight_shoe():
    song = Song(55, 3, swing=True)
    a = chart("Cm7 | Cm7 | Fm7 | Fm7 | Dm7b5 | G7b9 | Cm7 | Cm7 | Abmaj7 | Abmaj7 | Dm7b5 | G7b9 | Cm7 | Am7b5 | Dm7b5 | G7b9")
    b = chart("Ebmaj7 | Ebmaj7 | Abmaj7 | Abmaj7 | Fm7 | Bb7 | Ebmaj7 | Ebmaj7 | Am7b5 | D7b9 | Gm7 | C7 | Fm7 | Bb7 | Dm7b5 | G7b9")
    for label, bars in (("A", a), ("B", b), ("A", a), ("B", b), ("A", a), ("B", b)):
        song.add(label, bars)
    lead, piano, bass, kit = band([("Muted Trumpet", 59, 90, 74), ("Piano", 0, 80, 52), ("Bass", 32, 100, 64)])
    melody(song, lead, WALTZ_RHYTHMS, WALTZ_ENDINGS, 62, 82, 76)
    comp(song, piano, [[(1, 1), (2, 1)], [(1, 2)], [(0.5, 0.5), (2, 1)]], 55, 54)
    pattern_bass(song, bass, [(0, 1.9, 0), (2, 1, 7)], 76)
    drums(song, kit, [(0, 51, 0), (1, 51, -8), (1.5, 51, -20), (2, 51, -8), (1, 44, -15), (2, 44, -15)], 60)
    end = ending(song, (lead, piano, bass, kit), parse_chord("Cm9"), 72, 36, 3)
    return 138, 3, [lead, piano, bass, kit], end


PIECES = {
    "Echoes.mid": echoes,
    "Felt Swing.mid": felt_swing,
    "Bossa Verde.mid": bossa_verde,
    "Late Blues.mid": late_blues,
    "Midnight Shoe.mid": midnight_shoe,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, compose in PIECES.items():
        tempo, beats_per_bar, tracks, end_beats = compose()
        write_midi(os.path.join(folder, name), tempo, beats_per_bar, tracks, end_beats)
        print("%-18s %5.1f s" % (name, end_beats * 60.0 / tempo))


if __name__ == "__main__":
    main()
