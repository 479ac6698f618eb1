"""The cries and spoken lines of the figures."""

from sound import instruments as on
from sound.events import later
from sound.foley import clang, stroke
from sound.studio import cue
from sound.voice import CHILD, DEMON, ELDER, MAIDEN, MAN, MONKEY, WOMAN, YOUTH

LEVEL = 0.7

KINDS = {"SHAONIAN": YOUTH, "DASHU": MAN, "LAOTOU": ELDER, "SHAONV": MAIDEN, "DASHEN": WOMAN, "YOUNV": CHILD}

LINES = {
    "RES_SOUND_BOY": YOUTH.speech("1 3 2 5 0 3 5 3 1' -"),
    "RES_SOUND_GIRL": MAIDEN.speech("3 5 3 2 0 1 2 3 5 -"),
    "RES_FIRST_CARTOON_XIAOBING_VOICE": YOUTH.speech("1' - - 0 0 0 0 5 6 5 6 1' 0 5 6 5 1' -", 0.14),
    "RES_FIRST_CARTOON_YUDI_VOICE": ELDER.speech("5 1' - 0 3 5 3 2 0 5 3 1 -", 0.19),
    "RES_FIRST_CARTOON_JIANGXING_VOICE": MAN.speech("1 1 5 5 1' -", 0.18) + later(0.72, stroke(on.TAIKO)),
    ("RES_MUSIC_TALK_HOME", "greeting"): MAIDEN.speech("5 3 0 2 3 5 6 5 -"),
    ("RES_MUSIC_TALK_HOME", "hint"): MAIDEN.speech("3 3 5 3 0 2 1 2 -"),
    ("RES_MUSIC_TALK_HOME", "praise"): MAIDEN.speech("1 3 5 6 1' -"),
}

# The prologue's lines, by their number: the demon leader's are the odd ones of 1, 7, 8 and 11.
DUBS = {
    1: DEMON.speech("5 3 2 1 0 5 6 5 3 -", 0.17),
    2: MAN.speech("1 1 5 0 3 2 1 -", 0.16),
    3: MAN.shifted(-2).speech("5 5 3 0 2 3 5 -", 0.15),
    4: MAIDEN.speech("3 5 6 0 5 3 2 3 -", 0.15),
    5: YOUTH.shifted(-2).speech("1 3 5 0 5 -", 0.16),
    6: ELDER.speech("2 3 5 3 0 2 1 6, 1 -", 0.16),
    7: DEMON.speech("6, 1 2 0 3 2 1 -", 0.18),
    8: DEMON.shifted(2).speech("1 2 3 5 0 6 5 3 2 1 -", 0.17),
    9: ELDER.speech("5 3 2 0 1 2 3 -", 0.15),
    10: ELDER.shifted(2).speech("1 3 5 0 6 5 -", 0.16),
    11: DEMON.speech("5 6 5 0 3 2 1 6, -", 0.18),
}

UNIT_CRIES = {
    "houzi.mp3": MONKEY.speech("5 1' 5 1'", 0.09),
    "jiao3.mp3": MONKEY.shifted(-5).cry(),
    "nangongji.mp3": MAN.shifted(1).shout(),
    "nangongji2.mp3": MAN.shifted(2).shout(),
    "nangongji3.mp3": MAN.shifted(-2).shout(),
    "nangongji4.mp3": YOUTH.shifted(-2).shout(),
    "nangongji5.mp3": YOUTH.shifted(2).shout(),
    "nanho.mp3": MAN.shifted(-4).shout(),
    "nanhoha.mp3": YOUTH.shifted(-1).cry(),
    "nannahan.mp3": MAN.shifted(3).cry(),
    "nianqingnvzinahan.mp3": MAIDEN.shifted(-2).cry(),
    "niumowang_nahan.mp3": DEMON.roar(),
    "nvgongji.mp3": WOMAN.shifted(1).shout(),
    "nvgongji1.mp3": WOMAN.shifted(2).shout(),
    "nvgongji2.mp3": WOMAN.shifted(4).shout(),
    "nvgongji3.mp3": MAIDEN.shifted(-3).shout(),
    "nvgongji4.mp3": MAIDEN.shifted(-1).shout(),
    "nvgongji5.mp3": MAIDEN.shifted(1).shout(),
    "nvgongji6.mp3": MAIDEN.shifted(3).shout(),
    "nvgongji7.mp3": CHILD.shifted(1).shout(),
    "nvha.mp3": MAIDEN.shifted(1).cry(),
    "nvho.mp3": WOMAN.shifted(-2).shout(),
    "xiaonianqingnahan.mp3": YOUTH.shifted(1).cry(),
    "xiaonianqingnahan1.mp3": YOUTH.shifted(3).cry(),
    "xiaonianqingnahan3.mp3": YOUTH.shifted(5).cry(),
    "xiaoqiaonahan.mp3": CHILD.shifted(-2).cry(),
    "zhongniannanzinahan.mp3": MAN.shifted(-1).cry(),
    "zhongniannanzinahan1.mp3": MAN.shifted(-3).cry(),
    "zhongnvjineng2.mp3": WOMAN.shifted(-2).cry(),
    "huangzhongnahan.mp3": ELDER.shifted(-2).cry(),
    "machaonahan.mp3": YOUTH.shifted(-3).cry(),
    "dadawang.wav": DEMON.shifted(2).cry(),
    "guijiangjun.wav": ELDER.shifted(-5).roar(),
    "jiangshiwang.wav": ELDER.shifted(-9).roar(),
    "jvrennaha.wav": DEMON.shifted(-4).roar(),
    "langnahan.wav": WOMAN.shifted(-3).roar(),
    "sandawang.wav": DEMON.shifted(5).cry(),
    "wanyahuang.wav": DEMON.speech("5 3 2 1 -", 0.17),
    "houguainahan.mp3": MONKEY.shifted(-3).speech("1' 5 1'", 0.1),
    "huxiannahan.mp3": WOMAN.shifted(7).speech("5 3 5 1", 0.11),
    "maoyaonahan.mp3": MONKEY.shifted(5).cry(),
    "tongrennahan.mp3": MAN.shifted(-5).cry() + later(0.19, clang(420, 0.7)),
    "yecha.wav": DEMON.shifted(7).roar(),
}

CATALOGUE = [
    [cue(f"RES_SOUND_{kind}_ATTACK", voice.shout(), LEVEL) for kind, voice in KINDS.items()],
    [cue(f"RES_SOUND_{kind}_SKILL", voice.cry(), LEVEL) for kind, voice in KINDS.items()],
    [cue(key, line, LEVEL) for key, line in LINES.items()],
    [cue(f"voices/sk_{name}", cry, LEVEL) for name, cry in UNIT_CRIES.items()],
    [cue(f"voices/dub/first_battle_{number}.mp3", line, LEVEL) for number, line in DUBS.items()],
]
