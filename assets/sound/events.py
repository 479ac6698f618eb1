"""What a sound is made of. Times are in seconds, pitches are MIDI numbers and `loud` runs from 0 to 1."""

from typing import NamedTuple


class Instrument(NamedTuple):
    program: int  # General MIDI; None is the drum kit
    volume: int  # evens out the sound font's levels
    pan: int = 64
    pitch: int = None  # set for a drum
    vibrato: int = 0


class Note(NamedTuple):
    instrument: Instrument
    at: float
    length: float
    pitch: int
    loud: float = 0.8
    slide: float = 0  # semitones over its length; bends whatever else the instrument is playing


class Noise(NamedTuple):
    """A band of noise whose middle glides between two frequencies. It peaks at the fraction `swell` of its length."""

    at: float
    length: float
    from_hz: float
    to_hz: float
    loud: float = 0.8
    swell: float = 0.02


class Tone(NamedTuple):
    """A struck sine that glides between two frequencies as it dies away."""

    at: float
    length: float
    from_hz: float
    to_hz: float
    loud: float = 0.8


def later(seconds, events):
    return [event._replace(at=event.at + seconds) for event in events]
