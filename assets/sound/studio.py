"""Renders events to a levelled Ogg Vorbis file.

All that shapes the samples is in this one file, since the cache renders again when it changes.
"""

import json
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from builder import BuildError
from builder.catalogue import rendered

from .events import Instrument, Noise, Note, Tone

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
TICKS_PER_SECOND = 1000
TAIL_SECONDS = 3
DRUM_CHANNEL = 9
BEND_SEMITONES, BEND_STEPS = 12, 16
VIBRATO, VOLUME, PAN, REVERB = 1, 7, 10, 91
BEND_RANGE = ((101, 0), (100, 0), (6, BEND_SEMITONES))

MUSIC_RMS, CUE_RMS = 0.13, 0.22
MUSIC_REVERB, CUE_REVERB = 70, 10
KNEE, CEILING = 0.55, 0.8  # leaves room for the encoder's overshoot
SILENCE = 0.003
RUMBLE_HZ = 55
SYNTH_LEVEL = 0.1  # of a noise or tone, beside the sound font's notes


def music(key, compose, loop=True):
    """The row of a piece. `compose()` gives its notes and its length."""
    return rendered(key, _render_music, lambda: _pack(*compose(), loop))


def cue(key, events, level=1.0):
    """The row of a short sound. `level` is its loudness beside the other cues."""
    return rendered(key, _render_cue, _pack, events, level)


def _pack(events, *settings):
    kinds = [[event for event in events if isinstance(event, kind)] for kind in (Note, Noise, Tone)]
    return json.dumps([*kinds, *settings]).encode()


def _run(command, given=b""):
    try:
        return subprocess.run(command, input=given, capture_output=True, check=True).stdout
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    except subprocess.CalledProcessError as error:
        raise BuildError(f"{command[0]}: {error.stderr.decode(errors='replace')}") from None


def _channel_setup(instrument, channel, reverb):
    yield mido.Message("program_change", channel=channel, program=instrument.program or 0)
    controls = (VIBRATO, instrument.vibrato), (VOLUME, instrument.volume), (PAN, instrument.pan), (REVERB, reverb)
    for control, value in (*controls, *BEND_RANGE):
        yield mido.Message("control_change", channel=channel, control=control, value=value)


def _note_messages(note, channel):
    """(seconds, message) pairs. A note ends a tick early, lest its end silence the next of its pitch."""
    yield note.at, mido.Message("note_on", channel=channel, note=note.pitch, velocity=round(127 * note.loud))
    yield note.at + note.length - 1 / TICKS_PER_SECOND, mido.Message("note_off", channel=channel, note=note.pitch)
    for step in range(BEND_STEPS if note.slide else 0):
        bend = round(8191 * note.slide / BEND_SEMITONES * step / BEND_STEPS)
        yield note.at + note.length * step / BEND_STEPS, mido.Message("pitchwheel", channel=channel, pitch=bend)


def _midi(notes, reverb):
    free = [channel for channel in range(16) if channel != DRUM_CHANNEL]
    channels, timed = {}, []
    for note in notes:
        instrument = note.instrument
        if instrument not in channels:
            channels[instrument] = DRUM_CHANNEL if instrument.program is None else free.pop(0)
            timed += [(0, message) for message in _channel_setup(instrument, channels[instrument], reverb)]
        timed += _note_messages(note, channels[instrument])
    timed.sort(key=lambda pair: pair[0])
    timed.append((timed[-1][0] + TAIL_SECONDS, mido.MetaMessage("end_of_track")))

    track, now = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=1_000_000)]), 0
    for seconds, message in timed:
        tick = round(seconds * TICKS_PER_SECOND)
        message.time, now = tick - now, tick
        track.append(message)
    return mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND, tracks=[track])


def _perform(rows, reverb):
    """The stereo samples of packed notes."""
    if not rows:
        return np.zeros((0, 2))
    with tempfile.TemporaryDirectory() as folder:
        score, samples = Path(folder, "score.mid"), Path(folder, "samples.raw")
        _midi([Note(Instrument(*row[0]), *row[1:]) for row in rows], reverb).save(score)
        room = ["-o", "synth.reverb.room-size=0.65", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=1"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", samples]
        _run(["fluidsynth", "-niq", "-C0", "-g", "1", *room, *output, SOUND_FONT, score])
        return _without_rumble(np.fromfile(samples, np.float32).reshape(-1, 2).astype(float))


def _without_rumble(samples):
    """Takes away a moving average: the big drum rings on below hearing, which would only use up the headroom."""
    half = RATE // RUMBLE_HZ // 3
    sums = np.cumsum(np.pad(samples, ((half + 1, half), (0, 0))), axis=0)
    return samples - (sums[2 * half + 1 :] - sums[: len(samples)]) / (2 * half + 1)


def _glide(event):
    """The phase, in radians, of a frequency that glides over the event."""
    return 2 * np.pi * np.cumsum(np.geomspace(event.from_hz, event.to_hz, round(event.length * RATE))) / RATE


def _envelope(count, swell):
    time = np.linspace(0, 1, count)
    return np.where(time < swell, time / swell, (1 - time) / (1 - swell)) ** 2


def _noise(event):
    """Slow noise riding on a gliding carrier is a band of noise around that carrier."""
    phase = _glide(event)
    random = np.random.RandomState(round(event.from_hz + 1000 * event.at))
    position = phase / (2 * np.pi) * 1.2
    knots = np.arange(position[-1] + 2)
    band = sum(np.interp(position, knots, random.randn(len(knots))) * wave(phase) for wave in (np.sin, np.cos))
    return band * _envelope(len(phase), event.swell)


def _tone(event):
    phase = _glide(event)
    return 2 * np.sin(phase) * _envelope(len(phase), 0.002 / event.length) ** 1.5


def _add(samples, more, start):
    total = np.pad(samples, (0, max(0, start + len(more) - len(samples))))
    total[start : start + len(more)] += more
    return total


def _limit(samples):
    over = np.maximum(np.abs(samples) - KNEE, 0)
    return samples - np.sign(samples) * (over - (CEILING - KNEE) * np.tanh(over / (CEILING - KNEE)))


def _without_silent_tail(samples):
    end = np.nonzero(np.abs(samples) > SILENCE)[0][-1] + 1
    fade = np.minimum(1, np.arange(end)[::-1] / min(end / 4, RATE / 10))
    return (samples[:end].T * fade).T


def _encode(samples):
    pcm = np.round(_limit(samples) * 32767).astype("<i2").tobytes()
    channels = str(samples.ndim)
    return _run(["oggenc", "--quiet", "--raw", "-C", channels, "-R", str(RATE), "-q", "3", "--serial", "1", "-"], pcm)


def _render_music(source):
    notes, _, _, length, loop = json.loads(source)
    samples, end = _perform(notes, MUSIC_REVERB), round(length * RATE)
    samples *= MUSIC_RMS / np.sqrt(np.mean(samples[:end] ** 2))
    if not loop:
        return _encode(_without_silent_tail(samples))
    # What rings on past the last bar sounds under the first, so that the loop has no seam.
    samples[: len(samples) - end] += samples[end:]
    return _encode(samples[:end])


def _render_cue(source):
    notes, noises, tones, level = json.loads(source)
    samples = _perform(notes, CUE_REVERB).mean(axis=1)
    for kind, synthesise, rows in ((Noise, _noise, noises), (Tone, _tone, tones)):
        for event in map(kind._make, rows):
            samples = _add(samples, SYNTH_LEVEL * event.loud * synthesise(event), round(event.at * RATE))

    window = RATE // 20
    energy = np.cumsum(np.pad(samples, window) ** 2)
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return _encode(_without_silent_tail(samples * level * min(CUE_RMS / loudest, 1 / np.abs(samples).max())))
