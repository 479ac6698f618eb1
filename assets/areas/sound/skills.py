"""The cues of the heroes' skills, by what each skill does."""

from sound import instruments as on
from sound.events import Tone, later
from sound.foley import boom, chord, clang, crackle, glissando, repeated, run, slash, sparkle, stroke, thud, whoosh
from sound.studio import cue


def cleave(hz):
    return whoosh(0.35, 250, hz) + later(0.2, slash(hz) + later(0.07, boom(0.6)))


def flurry(count, hz):
    return repeated(slash(hz), count, 0.11) + later(0.11 * count, clang(hz / 4))


def quake(count):
    return repeated(boom(0.7) + stroke(on.TAIKO), count, 0.24) + crackle(8, 0.3 * count, 1200)


def charm(instrument, tune):
    return run(instrument, tune, 0.08, ring=0.05) + whoosh(0.6, 1200, 4500, 0.3) + later(0.4, sparkle())


def curse(octave):
    return chord(on.TREMOLO, "6, 7, 4", 0.8, octave, 0.9) + whoosh(0.8, 1800, 150) + later(0.5, boom(0.6))


def gale(hz):
    return repeated(whoosh(0.5, hz, hz * 4), 3, 0.22)


BLAZE = whoosh(0.7, 200, 900) + later(0.2, crackle(14, 0.7) + boom(0.7))
THUNDER = crackle(10, 0.18, 5000) + later(0.1, boom(1.2))

SKILLS = {
    "baigujing": curse(-1) + crackle(6, 0.4, 1400),
    "caocao": chord(on.BRASS, "6, 3", 0.35, -2) + cleave(2600),
    "ci": whoosh(0.1, 1500, 6000) + later(0.07, thud(0.8) + clang(2100, 0.15, 0.3)),
    "common_knife": flurry(2, 4200),
    "danti": whoosh(0.2, 400, 2000) + later(0.13, thud(2)),
    "daqiao": charm(on.KOTO, "6 5 3 5 1'"),
    "douhuang": quake(1) + flurry(2, 2800),
    "douhuangnv": charm(on.PIPA, "3 5 6 1' 6") + later(0.35, slash()),
    "guanyu": cleave(3400) + later(0.27, stroke(on.CYMBAL)),
    "heishanlaoyao": curse(-2),
    "huangzhong_emit": [Tone(0, 0.18, 260, 190), *whoosh(0.25, 4500, 1800, 0.5)],
    "huangzhong_hit": repeated(thud(0.7), 3, 0.08),
    "lighting": THUNDER,
    "nezha": BLAZE + repeated(clang(1600, 0.3), 2, 0.15),
    "niumowang": quake(2),
    "sunwukong": repeated(whoosh(0.14, 500, 2200), 4, 0.1) + later(0.42, boom() + clang(520, 0.6)),
    "tangsengjineng": repeated(stroke(on.LOW_BLOCK), 6, 0.12) + chord(on.CHOIR, "1 5", 0.9, -2) + run(on.BELL, "1"),
    "tianshi": glissando(on.CELESTA) + later(0.3, THUNDER),
    "tieshangongzhu": gale(350),
    "wanyaohuangjineng": chord(on.BELL, "6, 3", 1.2, -1, 1) + quake(1),
    "wushen": flurry(3, 3600) + later(0.4, boom(0.5)),
    "xiaobailong": gale(700) + glissando(on.HARP, 0.05),
    "xiaolongnv": charm(on.CELESTA, "1' 6 5 3 5") + later(0.35, crackle(8, 0.4, 6000)),
    "xiaoqiao": charm(on.FLUTE, "5 6 1' 2' 1'"),
    "zhangfeijineng": chord(on.BRASS, "1 5", 0.5, -3, 1) + later(0.15, quake(1)),
    "zhaoyun": flurry(5, 5200),
}

CATALOGUE = [
    cue("audios/sound_skill_max_1.mp3", cleave(4400)),
    [cue(f"skill_sound/skill_{name}.mp3", events) for name, events in SKILLS.items()],
]
