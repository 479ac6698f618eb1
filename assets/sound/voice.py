"""Wordless voices: a sung syllable at the speaker's pitch, doubled by an instrument that gives it character."""

from typing import NamedTuple

from . import instruments as on
from .events import Instrument, Noise, Note
from .notation import phrase


class Voice(NamedTuple):
    pitch: int
    colour: Instrument

    def shifted(self, semitones):
        return self._replace(pitch=self.pitch + semitones)

    def _syllable(self, at, length, interval, slide):
        pitch = self.pitch + interval
        return [
            Noise(at, 0.06, 1500, 1100, 0.25, swell=0.3),
            Note(on.VOICE, at, length, pitch, 0.95, slide),
            Note(self.colour, at, length, pitch, 0.7, slide),
        ]

    def shout(self):
        """One falling syllable, for a blow."""
        return self._syllable(0, 0.18, 5, -4)

    def cry(self):
        """A breath in and a long call, for a skill."""
        return self._syllable(0, 0.14, 0, 3) + self._syllable(0.19, 0.45, 7, -3)

    def roar(self):
        return self._syllable(0, 0.75, 3, -7) + [Noise(0, 0.8, 600, 180, 0.6, swell=0.25)]

    def speech(self, tune, beat=0.15):
        """A line spoken to a tune; its syllables rise and fall in turn."""
        return [
            event
            for index, note in enumerate(phrase(self.colour, tune, 0, beat))
            for event in self._syllable(note.at, note.length * 0.8, note.pitch, -1.5 if index % 2 else 1)
        ]


YOUTH = Voice(55, on.HORN)
MAN = Voice(48, on.BRASS)
ELDER = Voice(50, on.CELLO)
MAIDEN = Voice(69, on.FLUTE)
WOMAN = Voice(62, on.ERHU)
CHILD = Voice(74, on.FLUTE)
MONKEY = Voice(67, on.SUONA)
DEMON = Voice(41, on.BRASS)
