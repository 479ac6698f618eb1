"""Turns tunes and their chords into the notes of a band.

A part is a function of (tune, tonic, beat) that gives notes; a section is a tune and the parts that play it.
"""

import math
from typing import NamedTuple

from builder import BuildError

from .events import Note, later
from .notation import measure, octaves, phrase, rhythm

# Root, middle and fifth by the degree of the root. The chord on 5 takes a second, to stay within the five tones.
CHORDS = {"1": (0, 4, 7), "2": (2, 5, 9), "3": (4, 7, 11), "4": (5, 9, 12), "5": (7, 9, 14), "6": (9, 12, 16)}
CHORD_SIGNS = {"r": (0,), "m": (1,), "f": (2,), "c": (0, 1, 2), "o": (0, 2)}
STROKES = {"x": 1, "o": 0.7}

LOWEST_BASS, LOWEST_HARMONY = 36, 50
ROLL_BEATS = 1 / 6


class Tune(NamedTuple):
    melody: str
    chords: str  # one degree a bar


def _accent(start):
    return 1 if start % 1 == 0 else 0.88


def lead(instrument, octave=0, loud=0.85):
    """The melody, swelling towards the middle of every four bars as a player would breathe it."""

    def part(tune, tonic, beat):
        breath = 4 * measure(tune.melody)[1] * beat
        return [
            note._replace(loud=loud * (0.88 + 0.12 * math.sin(math.pi * (note.at / breath % 1))))
            for note in phrase(instrument, tune.melody, tonic + 12 * octave, beat)
        ]

    return part


def rolled(instrument, octave=0, loud=0.85):
    """The melody on a plucked string, which holds a long note by repeating it."""

    def part(tune, tonic, beat):
        step = ROLL_BEATS * beat
        for note in lead(instrument, octave, loud)(tune, tonic, beat):
            plucks = round(note.length / step) if note.length > 1.4 * beat else 1
            for i in range(plucks):
                fading = 0.72 - 0.15 * i / plucks if i else 1
                yield note._replace(at=note.at + i * step, length=note.length / plucks, loud=note.loud * fading)

    return part


def figure(instrument, pattern, loud=0.6, lowest=LOWEST_HARMONY, ring=0):
    """A bar's pattern on every chord: r root, m middle, f fifth, c the chord, o the open fifth."""

    def part(tune, tonic, beat):
        beats = measure(tune.melody)[1]
        for bar, degree in enumerate(tune.chords.split()):
            chord = CHORDS[degree]
            root = lowest + (tonic + chord[0] - lowest) % 12
            for sign, start, length in rhythm(pattern):
                for tone in CHORD_SIGNS[sign[0]]:
                    pitch = root + chord[tone] - chord[0] + octaves(sign)
                    at = (bar * beats + start) * beat
                    yield Note(instrument, at, (length + ring) * beat, pitch, loud * _accent(start))

    return part


def bass(instrument, pattern, loud=0.7):
    return figure(instrument, pattern, loud, LOWEST_BASS)


def drum(instrument, pattern, loud=0.7, fill=None):
    """A bar's strokes, x strong and o light. `fill` replaces them in every fourth bar."""

    def part(tune, tonic, beat):
        bars, beats = measure(tune.melody)
        for bar in range(bars):
            for sign, start, length in rhythm(fill if fill and bar % 4 == 3 else pattern):
                at = (bar * beats + start) * beat
                yield Note(instrument, at, length * beat, instrument.pitch, loud * STROKES[sign])

    return part


def opening(instrument, loud=0.7):
    """One stroke as the section begins; on the first root if the instrument has pitches."""

    def part(tune, tonic, beat):
        return [Note(instrument, 0, 4 * beat, instrument.pitch or tonic + CHORDS[tune.chords[0]][0] % 12, loud)]

    return part


def arrange(tonic, tempo, *sections):
    """The notes of the sections, each a (tune, part, ...), one after another, and their length in seconds."""
    beat, notes, length = 60 / tempo, [], 0
    for tune, *parts in sections:
        bars, beats = measure(tune.melody)
        if bars != len(tune.chords.split()):
            raise BuildError(f"{bars} bars, but the chords {tune.chords}")
        for part in parts:
            notes += later(length, part(tune, tonic, beat))
        length += bars * beats * beat
    return notes, length
