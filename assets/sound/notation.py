"""Numbered notation: 1 to 7 are the degrees of the scale, ' and , move an octave, - holds and 0 rests.

Spaces part the beats, and the signs of one beat share it evenly: "5 -6 1'6 5" is a dotted crotchet, three quavers and a
crotchet. An accompaniment is written in the same rhythm with other signs, which `arrangement` lists.
"""

import re

from builder import BuildError

from .events import Note

MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11)
_SIGN = re.compile(r"[^',][',]*")


def rhythm(text):
    """The (sign, start, length) of each note, in beats."""
    notes = []
    for beat, group in enumerate(text.replace("|", " ").split()):
        signs = _SIGN.findall(group)
        share = 1 / len(signs)
        for index, sign in enumerate(signs):
            if sign == "-":
                notes[-1][2] += share
            else:
                notes.append([sign, beat + index * share, share])
    return [tuple(note) for note in notes if note[0] != "0"]


def measure(text):
    """The number of bars, and of beats in each."""
    bars = [len(bar.split()) for bar in text.split("|")]
    if len(set(bars)) != 1:
        raise BuildError(f"bars of {bars} beats in: {text}")
    return len(bars), bars[0]


def octaves(sign):
    return 12 * (sign.count("'") - sign.count(","))


def semitones(sign):
    return MAJOR_SCALE[int(sign[0]) - 1] + octaves(sign)


def phrase(instrument, text, tonic, beat, loud=0.8, ring=0):
    """The notes of a melody whose beat lasts `beat` seconds. Each sounds `ring` seconds past its end."""
    return [
        Note(instrument, start * beat, length * beat + ring, tonic + semitones(sign), loud)
        for sign, start, length in rhythm(text)
    ]
