"""The cues of the screens and of the battle."""

from sound import instruments as on
from sound.events import Noise, Tone, later
from sound.foley import boom, chord, clang, coins, crackle, glissando, repeated, run, slash, sparkle, stroke, thud
from sound.foley import whoosh
from sound.studio import cue

QUIET, MODERATE = 0.45, 0.7

ANVIL = clang(880, 0.45) + thud(0.6)
TRIUMPH = chord(on.BRASS, "1 3 5", 0.4, -1) + sparkle()
RUSTLE = [Noise(0, 0.12, 2500, 4500, swell=0.4), Noise(0.1, 0.14, 3800, 1500, 0.6, swell=0.15)]

SCREENS = [
    cue("RES_SOUND_BUTTON", [Tone(0, 0.07, 900, 620), Tone(0, 0.14, 1568, 1568, 0.3)], QUIET),
    cue("RES_SOUND_LISTITEM", [Tone(0, 0.06, 700, 520), Noise(0, 0.02, 2500, 1800, 0.4)], QUIET),
    cue("RES_SOUND_SELECT_ITEM", run(on.MARIMBA, "5 1'", 0.045, ring=0.05), QUIET),
    cue("RES_SOUND_RANDOM", [Tone(0, 0.09, 1319, 1319), Tone(0, 0.04, 2637, 2637, 0.4)], QUIET),
    cue("RES_SOUND_BOOK", RUSTLE, QUIET),
    cue("RES_SOUND_SORT_BAG", RUSTLE + later(0.15, repeated(stroke(on.LOW_BLOCK, 0.7), 3, 0.07)), QUIET),
    cue("RES_SOUND_GETSOME_THING", run(on.CELESTA, "1 3 5 1'", 0.07) + later(0.21, coins(3)), MODERATE),
    cue("RES_SOUND_SELL_BUY_ITEM", coins(5), MODERATE),
    cue("RES_SOUND_MONEYTREE", coins(26, 0.075) + repeated(whoosh(0.4, 2500, 4000, 0.25), 6, 0.33), MODERATE),
    cue("RES_SOUND_TIANBILACK", run(on.PIPA, "3 2 6, -", 0.12, -1), MODERATE),
    cue("RES_SOUND_FAIL", run(on.KOTO, "3 1 6, -", 0.14, -1) + later(0.28, thud(1.5)), MODERATE),
    cue("RES_SOUND_DIAOCHAN", glissando() + later(0.3, run(on.FLUTE, "5 6 1' - -", 0.11, ring=0) + sparkle())),
    cue("RES_SOUND_GOTO_BATTLE", repeated(stroke(on.TAIKO), 3, 0.11) + later(0.22, stroke(on.CYMBAL) + slash())),
    cue("RES_SOUND_OPEQUIP", whoosh(0.16, 2500, 6000, 0.5) + later(0.1, clang(1500, 0.5)), MODERATE),
    cue("RES_SOUND_OPEQUIP2", whoosh(0.14, 700, 1600, 0.5) + later(0.1, thud(0.7) + clang(700, 0.12, 0.3)), MODERATE),
    cue("RES_SOUND_ENHANCEING", repeated(ANVIL, 2, 0.24), MODERATE),
    cue("RES_SOUND_ENHANCE1", run(on.KOTO, "5, 1 3", 0.07) + later(0.14, chord(on.CHIMES, "1'", 0.3)), MODERATE),
    cue("RES_SOUND_ENHANCE3", run(on.KOTO, "5, 1 3 5", 0.06) + later(0.2, TRIUMPH)),
    cue("RES_SOUND_REFRESH", whoosh(0.25, 800, 4000, 0.3) + run(on.HARP, "1 2 3 5 6 1'", 0.04), MODERATE),
    cue("RES_SOUND_REFINING", chord(on.BELL, "1 5", 0.5) + later(0.1, sparkle()), MODERATE),
    cue("RES_SOUND_FATE_LIANHUA", whoosh(0.4, 200, 1500) + later(0.28, chord(on.CELESTA, "6, 3 6", 0.4)), MODERATE),
    cue("RES_SOUND_ZAGUATAN", thud(1.3) + crackle(9, 0.35) + later(0.04, clang(1900, 0.12) + later(0.12, coins(3)))),
    cue("RES_SOUND_BEAUTY_COLLECT", [Tone(0, 0.12, 500, 1400), *later(0.06, chord(on.CELESTA, "5", 0.1))], QUIET),
    cue("RES_SOUND_BEAUTY_DISTRIBUTE", whoosh(0.12, 1500, 3500, 0.4) + later(0.05, run(on.HARP, "5")), QUIET),
    cue("RES_SOUND_BEAUTY_GRAY", run(on.PIPA, "2 6,", 0.12, -1), MODERATE),
    cue("RES_SOUND_BEAUTY_GREENBLUE", run(on.KOTO, "1 3 5", 0.08), MODERATE),
    cue("RES_SOUND_BEAUTY_PURPLE", run(on.KOTO, "1 3 5 6 1'", 0.07) + later(0.28, sparkle()), MODERATE),
    cue("RES_SOUND_BEAUTY_ORANGE", glissando() + later(0.3, chord(on.CHOIR, "1 3 5 1'", 0.9, -1) + sparkle(0.8))),
]

BATTLE = [
    cue(("RES_SOUND_ATTACK", 0), slash()),
    cue(("RES_SOUND_ATTACK", 1), slash(3000) + later(0.07, clang(1700, 0.15, 0.3))),
    cue(("RES_SOUND_ATTACK", 2), whoosh(0.1, 400, 1200, 0.5) + later(0.06, thud(1.3))),
    cue(("RES_SOUND_ATTACK", 3), slash(5600)),
    cue(("RES_SOUND_ATTACK", 4), whoosh(0.1, 600, 1800, 0.5) + later(0.06, thud() + stroke(on.SMALL_DRUM))),
    cue(("RES_SOUND_SKILL", 0), whoosh(0.4, 300, 3000) + later(0.25, boom(0.6))),
    cue(("RES_SOUND_SKILL", 1), glissando(step=0.02) + later(0.2, slash() + stroke(on.CYMBAL, 0.7))),
    cue(("RES_SOUND_SKILL", 2), repeated(slash(), 2, 0.13) + later(0.3, stroke(on.TAIKO))),
    cue("RES_SOUND_BLOCK", clang(1250, 0.35, 0.8) + thud(0.6)),
    cue("RES_SOUND_CRIT", slash(5000) + later(0.07, boom(0.5) + clang(900, 0.3))),
    cue("RES_SOUND_DODGE", whoosh(0.22, 2800, 600), MODERATE),
    cue("RES_SOUND_BUFF", run(on.CELESTA, "1 2 5 1'", 0.05) + whoosh(0.3, 1500, 5000, 0.2), MODERATE),
    cue("RES_SOUND_CRUSH", boom(1.1) + crackle(14, 0.7, 2200)),
    cue("RES_SOUND_SPEC_FLASH", crackle(8, 0.2, 4500) + later(0.08, boom(1.3) + stroke(on.CYMBAL))),
    cue("RES_SOUND_BATTLE_RESULTWIN", run(on.BRASS, "5 5 5 1' - - -", 0.1, -1, ring=0) + later(0.3, stroke(on.CYMBAL))),
    cue("RES_SOUND_BATTLE_RESULTFAIL", run(on.HORN, "3 2 6, - -", 0.22, -1, ring=0) + later(0.44, stroke(on.TAIKO))),
    cue("SND_FIRST_STAR_BORN", glissando(on.CELESTA, 0.09) + later(0.9, sparkle() + chord(on.CHOIR, "1 5", 1, -1))),
    cue("SND_FIRST_STAR_FLY", whoosh(0.9, 400, 6000) + glissando(on.CHIMES, 0.04, 0)),
]

CATALOGUE = [SCREENS, BATTLE]
