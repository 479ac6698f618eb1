"""The small sounds that cues are put together from. Each gives a list of events."""

from . import instruments as on
from .events import Noise, Note, Tone, later
from .notation import phrase

TONIC = 72
METAL_PARTIALS = (1, 1.47, 2.09, 2.76, 3.92)


def run(instrument, text, step=0.06, octave=0, loud=0.8, ring=0.25):
    return phrase(instrument, text, TONIC + 12 * octave, step, loud, ring)


def chord(instrument, text, length, octave=0, loud=0.7):
    return run(instrument, text, 0, octave, loud, ring=length)


def stroke(instrument, loud=0.9):
    return [Note(instrument, 0, 0.4, instrument.pitch, loud)]


def repeated(events, count, interval):
    return [event for i in range(count) for event in later(i * interval, events)]


def whoosh(length=0.2, from_hz=500, to_hz=2400, loud=0.8):
    return [Noise(0, length, from_hz, to_hz, loud, swell=0.55)]


def thud(weight=1.0):
    """A blow on something soft; a heavier one is lower and longer."""
    return [Tone(0, 0.16 * weight, 210 / weight**0.5, 55), Noise(0, 0.09 * weight, 1500, 350, 0.9)]


def clang(hz=1100, length=0.4, loud=0.5):
    partials = [Tone(0, length / ratio**0.5, hz * ratio, hz * ratio, loud / ratio) for ratio in METAL_PARTIALS]
    return [*partials, Noise(0, 0.03, 5000, 3000, loud)]


def slash(hz=4200):
    return whoosh(0.12, 900, hz, 0.6) + later(0.07, [Noise(0, 0.16, hz, hz / 3), *thud()])


def boom(length=0.8):
    return [Tone(0, length * 0.7, 120, 35), Noise(0, length, 700, 70, 1), Noise(0, length / 4, 3000, 600, 0.6)]


def crackle(count, length, hz=3000):
    """Sparks or shards, scattered unevenly and fading."""
    scatter = [(i / count, i * 0.618 % 1) for i in range(count)]
    return [Noise(length * (t + x / count), 0.05, hz * (0.6 + x), hz / 2, 0.9 - 0.7 * t) for t, x in scatter]


def coins(count, interval=0.06):
    pitches = [2300 + 1100 * (i * 0.618 % 1) for i in range(count)]
    return [event for i, hz in enumerate(pitches) for event in later(interval * (i + hz % 7 / 14), clang(hz, 0.2, 0.3))]


def sparkle(loud=0.6):
    return run(on.CHIMES, "5 1' 6 2' 1' 3' 5'", 0.05, loud=loud)


def glissando(instrument=on.KOTO, step=0.03, octave=-1):
    return run(instrument, "1 2 3 5 6 1' 2' 3' 5' 6' 1''", step, octave, 0.7)
