#!/usr/bin/env python3
"""Synthesises the table's sound effects as WAV files (44100 Hz, 16-bit, mono).

    python3 tools/make_sound_effects.py [output folder]   (default: assets/Sounds)

Every effect is built from sine partials and filtered noise; the noise comes from a
random generator with a fixed seed per effect, so each run writes the same bytes.
Every file is normalised to a peak of -3.5 dBFS (below the -3 dBFS ceiling), fades
in and out so it never clicks, and lasts under a second except the shuffle.

  cardplac.wav  a card laid on the felt: a short brush of noise and a soft thud
  cardflip.wav  a card turned over: a rising swish and a snap
  cardshuf.wav  a riffle shuffle: a run of card-edge clicks, then the bridge
  chips.wav     chips clicking together: a few ceramic clicks
  err.wav       a soft error tone: two falling sine tones
  win.wav       a small win flourish: a bright rising arpeggio
  Lose.wav      a loss tone: a falling minor third, soft and low
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK_DBFS = -3.5


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(target, sound, start_seconds, gain=1.0):
    """Adds a sound into target at a time, growing target when needed."""
    start = int(start_seconds * RATE)
    end = start + len(sound)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, value in enumerate(sound):
        target[start + i] += value * gain


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def low_pass(samples, cutoff):
    """One-pole low-pass filter."""
    alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, state = [], 0.0
    for value in samples:
        state += alpha * (value - state)
        out.append(state)
    return out


def high_pass(samples, cutoff):
    low = low_pass(samples, cutoff)
    return [a - b for a, b in zip(samples, low)]


def band_pass(samples, low_cut, high_cut):
    return low_pass(high_pass(samples, low_cut), high_cut)


def envelope(samples, attack, decay_rate):
    """Linear attack over `attack` seconds, then exponential decay (per second)."""
    out = []
    attack_samples = max(1, int(attack * RATE))
    for i, value in enumerate(samples):
        t = i / RATE
        level = min(1.0, i / attack_samples) * math.exp(-decay_rate * max(0.0, t - attack))
        out.append(value * level)
    return out


def tone(frequency, seconds, partials=((1.0, 1.0),), decay_rate=4.0, attack=0.005, glide_to=None):
    """Sine partials (ratio, amplitude) with an optional linear glide of the pitch."""
    count = int(seconds * RATE)
    out = []
    phase = [0.0] * len(partials)
    for i in range(count):
        f = frequency if glide_to is None else frequency + (glide_to - frequency) * i / count
        value = 0.0
        for k, (ratio, amplitude) in enumerate(partials):
            phase[k] += 2.0 * math.pi * f * ratio / RATE
            value += amplitude * math.sin(phase[k])
        out.append(value)
    return envelope(out, attack, decay_rate)


def click(rng, seconds, low_cut, high_cut, decay_rate):
    return envelope(band_pass(noise(rng, seconds), low_cut, high_cut), 0.0005, decay_rate)


def fade_edges(samples, seconds=0.004):
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def normalise(samples):
    peak = max(abs(v) for v in samples) or 1.0
    target = 10.0 ** (PEAK_DBFS / 20.0)
    return [v * target / peak for v in samples]


def card_placed():
    rng = random.Random(1)
    out = silence(0.16)
    mix_into(out, envelope(high_pass(noise(rng, 0.05), 2500), 0.01, 60.0), 0.0, 0.35)  # slide
    mix_into(out, click(rng, 0.12, 80, 900, 45.0), 0.03, 1.0)  # thud on the felt
    mix_into(out, tone(110, 0.1, decay_rate=40.0), 0.03, 0.3)
    return out


def card_flipped():
    rng = random.Random(2)
    out = silence(0.22)
    swish = band_pass(noise(rng, 0.12), 1200, 6000)
    count = len(swish)
    swish = [v * math.sin(math.pi * i / count) for i, v in enumerate(swish)]  # rises and falls
    mix_into(out, swish, 0.0, 0.5)
    mix_into(out, click(rng, 0.06, 600, 5000, 90.0), 0.11, 1.0)  # the snap
    return out


def riffle_shuffle():
    rng = random.Random(3)
    out = silence(1.6)
    # Two riffles of about 26 cards a side; the edges fall fast in the middle.
    for start in (0.05, 0.75):
        t = start
        for n in range(52):
            speed = 0.55 + 0.45 * math.sin(math.pi * n / 52)
            mix_into(out, click(rng, 0.018, 1500, 7000, 220.0), t, rng.uniform(0.5, 0.9))
            t += 0.0115 / speed
    bridge = band_pass(noise(rng, 0.25), 300, 3000)
    count = len(bridge)
    bridge = [v * math.sin(math.pi * i / count) ** 2 for i, v in enumerate(bridge)]
    mix_into(out, bridge, 1.3, 0.6)
    return out


def chips():
    rng = random.Random(4)
    out = silence(0.45)
    for start in (0.0, 0.06, 0.11, 0.19, 0.24, 0.33):
        base = rng.uniform(2600, 3800)
        ring = tone(base, 0.08, partials=((1.0, 1.0), (1.53, 0.6), (2.41, 0.35)), decay_rate=70.0, attack=0.0005)
        mix_into(out, ring, start, rng.uniform(0.6, 1.0))
        mix_into(out, click(rng, 0.02, 2000, 9000, 250.0), start, 0.5)
    return out


def error_tone():
    out = silence(0.42)
    partials = ((1.0, 1.0), (2.0, 0.15))
    mix_into(out, tone(440, 0.2, partials, decay_rate=6.0, attack=0.02), 0.0)
    mix_into(out, tone(330, 0.22, partials, decay_rate=9.0, attack=0.02), 0.19)
    return out


def win_flourish():
    out = silence(0.8)
    bell = ((1.0, 1.0), (2.0, 0.3), (3.0, 0.12))
    for i, frequency in enumerate((523.25, 659.25, 783.99, 1046.5)):
        length = 0.65 - 0.08 * i
        mix_into(out, tone(frequency, length, bell, decay_rate=5.0, attack=0.004), 0.08 * i, 0.8)
    return out


def loss_tone():
    out = silence(0.75)
    soft = ((1.0, 1.0), (3.0, 0.12), (5.0, 0.04))
    mix_into(out, tone(392.0, 0.3, soft, decay_rate=3.0, attack=0.02), 0.0)
    mix_into(out, tone(311.13, 0.45, soft, decay_rate=4.0, attack=0.02, glide_to=293.66), 0.28)
    return out


EFFECTS = {
    "cardplac.wav": card_placed,
    "cardflip.wav": card_flipped,
    "cardshuf.wav": riffle_shuffle,
    "chips.wav": chips,
    "err.wav": error_tone,
    "win.wav": win_flourish,
    "Lose.wav": loss_tone,
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(os.path.join(folder, name), normalise(fade_edges(make())))


if __name__ == "__main__":
    main()
