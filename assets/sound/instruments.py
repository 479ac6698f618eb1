"""The orchestra, as the nearest voices of the General MIDI sound font."""

from .events import Instrument

FLUTE = Instrument(73, 87, 60, vibrato=20)
XIAO = Instrument(77, 83, 60)
ERHU = Instrument(110, 81, 70, vibrato=35)
SUONA = Instrument(111, 83, 70, vibrato=20)
HORN = Instrument(60, 65, 54)
BRASS = Instrument(61, 118, 74)
VOICE = Instrument(53, 92)
CHOIR = Instrument(52, 85)

KOTO = Instrument(107, 99, 44)
PIPA = Instrument(106, 126, 82)
YANGQIN = Instrument(15, 112, 84)
HARP = Instrument(46, 74, 42)
CELESTA = Instrument(8, 110, 76)
CHIMES = Instrument(9, 115, 70)
MARIMBA = Instrument(12, 116, 52)
BELL = Instrument(14, 81, 72)

STRINGS = Instrument(48, 99, 76)
SOFT_STRINGS = Instrument(49, 102)
TREMOLO = Instrument(44, 83, 56)
PIZZICATO = Instrument(45, 109, 80)
CELLO = Instrument(42, 78)
BASS = Instrument(32, 90)

TAIKO = Instrument(116, 100, pitch=53)
SMALL_DRUM = Instrument(116, 80, pitch=65)
CYMBAL = Instrument(None, 110, pitch=52)
HIGH_BLOCK = Instrument(None, 110, pitch=76)
LOW_BLOCK = Instrument(None, 110, pitch=77)
TRIANGLE = Instrument(None, 110, pitch=81)
SHAKER = Instrument(None, 110, pitch=82)
