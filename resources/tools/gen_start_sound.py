#!/usr/bin/env python3
"""Makes the program's default start sound, resources/sound/Vandrelix.wav: a
short rising two-note chime (A5 then E6, each with a soft attack and a decay),
22,050 samples a second, 16-bit mono PCM, about 0.4 s.

Everything comes from fixed values: two runs on one machine give the same
bytes.  Another machine's maths library may round a sample the other way, so
--verify allows a difference of one step per sample.  The build copies the file next to the program; the program plays
it at start only when "Play sound on startup" is on.

Usage: python3 gen_start_sound.py [--verify]
  --verify: write nothing; fail when the file on disk differs from what the
  script makes (a file edited by hand, or the script changed and not run).
"""

import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "sound", "Vandrelix.wav")

RATE = 22050
PEAK = 12000  # well below full scale: a notice, not an alarm

# (start in seconds, frequency in Hz, length in seconds)
NOTES = [(0.00, 880.0, 0.22), (0.14, 1318.5, 0.26)]
ATTACK = 0.008
LENGTH = 0.42


def sample_at(t):
    value = 0.0
    for start, freq, length in NOTES:
        local = t - start
        if local < 0.0 or local >= length:
            continue
        envelope = min(1.0, local / ATTACK) * math.exp(-local * 9.0)
        # Fade the last 20 ms to zero so the note ends without a click.
        envelope *= min(1.0, (length - local) / 0.02)
        value += envelope * (math.sin(2 * math.pi * freq * local) +
                             0.25 * math.sin(4 * math.pi * freq * local))
    return value


def wav_bytes():
    count = int(RATE * LENGTH)
    samples = [sample_at(i / RATE) for i in range(count)]
    scale = PEAK / max(abs(s) for s in samples)
    pcm = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(pcm)) + pcm
    return b"RIFF" + struct.pack("<I", len(body)) + body


HEADER = 44


def same_sound(a, b):
    if len(a) != len(b) or a[:HEADER] != b[:HEADER]:
        return False
    count = (len(a) - HEADER) // 2
    sa = struct.unpack(f"<{count}h", a[HEADER:])
    sb = struct.unpack(f"<{count}h", b[HEADER:])
    return all(abs(x - y) <= 1 for x, y in zip(sa, sb))


def main():
    data = wav_bytes()
    if "--verify" in sys.argv:
        try:
            with open(OUT, "rb") as f:
                if same_sound(f.read(), data):
                    return 0
        except OSError:
            pass
        print(f"{os.path.relpath(OUT)} is not what gen_start_sound.py makes: run it and commit the result")
        return 1
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(data)
    print(f"written {OUT} ({len(data)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
