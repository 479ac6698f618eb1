"""A piece for each place. The tunes are in the numbered notation of sound/notation.py."""

from sound import instruments as on
from sound.arrangement import Tune, arrange, bass, drum, figure, lead, opening, rolled
from sound.studio import music

C, D, E_FLAT, E, F, G = 60, 62, 63, 64, 65, 67

PAD = figure(on.SOFT_STRINGS, "c - - -", 0.48)
CHOIR_PAD = figure(on.CHOIR, "c - - -", 0.48, lowest=55)
RIPPLE = "rf r'm' f'm' r'f"
DRONE = bass(on.CELLO, "r - - -", 0.55)
STEPPING_BASS = bass(on.BASS, "r - f, -r")


def title():
    """Dawn over the gates of heaven: broad, and growing."""
    theme = Tune(
        "3 -5 6 1'2' | 3' -2' 1' 6 | 1' -6 56 1'6 | 5 - - 35 | "
        "3 -5 6 1'2' | 3' -5' 3'2' 1'6 | 2' -3' 2'1' 65 | 1' - - -",
        "1 6 4 5 1 6 2 1",
    )
    height = Tune(
        "6 -1' 2' 3' | 5' -3' 2' - | 3'5' 3'2' 1' 61' | 3' - - - | "
        "6' -5' 3' 2'3' | 5' 3'2' 1' 6 | 2' -3' 2'1' 61' | 5 - - -",
        "4 5 1 6 4 1 2 5",
    )
    band = PAD, DRONE, figure(on.KOTO, RIPPLE, ring=0.5)
    drums = drum(on.TAIKO, "x 0o o 0", fill="x 0o oo ooxx"), opening(on.CYMBAL, 0.55)
    return arrange(
        D,
        80,
        (theme, lead(on.FLUTE), *band, drum(on.TAIKO, "x 0 0 0", 0.6), opening(on.BELL, 0.55)),
        (height, lead(on.ERHU), lead(on.STRINGS, -1, 0.6), *band, *drums),
        (theme, lead(on.FLUTE), lead(on.HORN, -1, 0.7), *band, *drums),
    )


def hub():
    """An unhurried afternoon on the island."""
    theme = Tune(
        "5 56 1' 65 | 3 -2 3 - | 23 56 53 21 | 2 - - - | 3 35 6 1'6 | 5 -6 3 21 | 6, 12 35 23 | 1 - - -",
        "1 6 2 5 6 1 2 1",
    )
    clouds = Tune(
        "1' -2' 1' 6 | 56 1'6 5 - | 6 -1' 65 35 | 6 - - 56 | 1' -2' 3' 2'1' | 61' 65 3 5 | 23 56 32 16, | 2 - - -",
        "4 1 6 6 4 6 2 5",
    )
    band = STEPPING_BASS, figure(on.HARP, RIPPLE, 0.55, ring=0.5), drum(on.LOW_BLOCK, "0 o 0 x", 0.45)
    return arrange(
        G,
        84,
        (theme, rolled(on.KOTO), *band, opening(on.TRIANGLE, 0.5)),
        (clouds, lead(on.FLUTE), *band, PAD),
        (theme, lead(on.XIAO), figure(on.YANGQIN, "0 0f' 0 m'r'", 0.45), *band, PAD, opening(on.TRIANGLE, 0.5)),
        (clouds, lead(on.ERHU), lead(on.KOTO, -1, 0.55), *band, PAD, drum(on.SHAKER, "xo xo xo xo", 0.35)),
    )


def chapter_map():
    """On the road through the world below."""
    stride = Tune(
        "1 12 3 5 | 65 35 6 - | 1' 65 3 56 | 5 - 2 - | 1 12 3 5 | 61' 2'1' 6 5 | 35 65 32 16, | 1 - - 0",
        "1 6 4 5 1 4 2 1",
    )
    view = Tune(
        "6 61' 2' 1'6 | 5 56 1' - | 2' 2'3' 2'1' 65 | 6 - 3 - | 6 61' 2' 3' | 2'1' 65 3 5 | 2 35 6 53 | 5 - - 0",
        "4 1 2 6 4 1 2 5",
    )
    band = (
        bass(on.BASS, "r f, r f,"),
        figure(on.PIZZICATO, "0c 0c 0c 0c", 0.5, lowest=55),
        drum(on.SMALL_DRUM, "x 0o x 0", 0.55, fill="x 0o xo oo"),
        drum(on.HIGH_BLOCK, "0 x 0 xo", 0.45),
    )
    return arrange(
        F,
        108,
        (stride, rolled(on.PIPA), *band),
        (view, lead(on.FLUTE), *band, PAD),
        (stride, lead(on.FLUTE, 1, 0.75), lead(on.KOTO, 0, 0.65), *band),
        (view, lead(on.ERHU), figure(on.KOTO, RIPPLE, 0.5), *band, PAD),
    )


def elite_map():
    """Something old is waiting in these hills."""
    warning = Tune(
        "6, - 3 -2 | 3 - 12 16, | 5, -6, 1 2 | 6, - - - | 6, - 3 -5 | 6 - 53 23 | 2 -3 21 5, | 6, - - -",
        "6 6 5 6 6 4 5 6",
    )
    resolve = Tune(
        "6 -5 6 1' | 2' - 1'6 5 | 6 -1' 65 32 | 3 - - - | 2 -3 5 6 | 1' - 65 35 | 32 12 3 5, | 6, - - -",
        "4 2 6 3 2 4 5 6",
    )
    band = (
        DRONE,
        figure(on.TREMOLO, "o - - -", 0.5),
        figure(on.KOTO, "rr fr r'r fr", 0.55, lowest=45),
        drum(on.TAIKO, "x 0o 0 o", fill="x 0o 0o ooox"),
    )
    return arrange(
        F,
        92,
        (warning, lead(on.XIAO), *band, opening(on.BELL, 0.55)),
        (resolve, lead(on.ERHU), *band, CHOIR_PAD, opening(on.CYMBAL, 0.5)),
        (warning, lead(on.HORN, -1), rolled(on.PIPA, 0, 0.65), *band),
    )


def battle():
    """Galloping drums, and a pipa that never lets up."""
    charge = Tune(
        "6 06 65 35 | 6 06 1'6 53 | 2 02 23 53 | 2321 6,1 3 - | 6 06 65 35 | 6 1'2' 3' 2'1' | 2'1' 65 35 1'5 | 6 - - 0",
        "6 6 2 6 6 4 5 6",
    )
    banners = Tune(
        "1' - -2' 3' | 2' - 5 - | 6 -1' 2'1' 65 | 3 - - 35 | 6 - -1' 2' | 3' - 5' 3' | 2'3' 2'1' 65 1'2' | 3' - - -",
        "4 5 6 3 4 1 2 3",
    )
    band = (
        bass(on.BASS, "rr rr rr fr"),
        figure(on.STRINGS, "o 0o 0 o0", 0.56),
        drum(on.TAIKO, "x 0x 0 x", 0.7, fill="x 0x oooo xxxx"),
        drum(on.SMALL_DRUM, "o-oo x-oo o-oo x-oo", 0.55),
        opening(on.CYMBAL),
    )
    gallop = figure(on.PIPA, "r-rr f-rr r'-rr f-rr", 0.55, lowest=55)
    return arrange(
        F,
        144,
        (charge, rolled(on.PIPA, 0, 1), lead(on.KOTO, -1, 0.65), *band),
        (banners, lead(on.STRINGS), lead(on.HORN, -1, 0.7), gallop, *band),
        (charge, lead(on.SUONA), gallop, *band, drum(on.HIGH_BLOCK, "0x 0x 0x 0x", 0.5)),
        (banners, lead(on.FLUTE), lead(on.BRASS, -1, 0.7), gallop, *band, CHOIR_PAD),
    )


def arena():
    """A proud march for the champions."""
    call = Tune(
        "5 -5 5 2 | 56 1'6 5 - | 2' -2' 2' 1'6 | 56 53 2 - | 5 -5 5 6 | 1'2' 3'2' 1' 6 | 2' 1'6 53 26 | 5 - - 0",
        "5 1 2 5 5 4 2 5",
    )
    answer = Tune(
        "1' - 6 1' | 2' -3' 2' - | 3' 2'1' 6 1'2' | 6 - - - | 1' - 6 5 | 3 -5 6 1' | 2'3' 2'1' 6 1'6 | 5 - - 0",
        "4 5 6 2 4 6 2 5",
    )
    band = (
        bass(on.BASS, "r r f, r"),
        figure(on.STRINGS, "o0 o0oo o0 o0", 0.58),
        drum(on.TAIKO, "x o x oo", fill="x oo xoox x"),
        drum(on.LOW_BLOCK, "0 x 0 x", 0.5),
        opening(on.CYMBAL, 0.65),
    )
    return arrange(
        C,
        116,
        (call, lead(on.HORN), lead(on.BRASS, -1, 0.6), *band),
        (answer, lead(on.ERHU), figure(on.YANGQIN, RIPPLE, 0.5), *band),
        (call, lead(on.SUONA), lead(on.HORN, -1, 0.7), *band, PAD),
    )


def fate_palace():
    """A court dance in three time."""
    sleeves = Tune("3 -5 61' | 5 - 32 | 1 -2 35 | 2 - - | 3 -5 61' | 2' -1' 65 | 61' 53 23 | 1 - -", "1 1 6 5 1 2 5 1")
    turn = Tune("6 -1' 2'3' | 1' - 65 | 6 -5 32 | 3 - - | 2 -3 56 | 1' -2' 1'6 | 53 21 6,1 | 2 - -", "4 1 2 6 2 4 1 5")
    band = bass(on.BASS, "r - -"), figure(on.HARP, "rf r'm' f'm'", 0.55, ring=0.5), drum(on.TRIANGLE, "o 0 0", 0.4)
    steps = figure(on.PIZZICATO, "0 c c", 0.42, lowest=55)
    return arrange(
        G,
        108,
        (sleeves, rolled(on.YANGQIN), *band),
        (turn, lead(on.ERHU), *band, steps),
        (sleeves, lead(on.FLUTE), lead(on.CELESTA, 1, 0.5), *band, steps),
        (turn, rolled(on.PIPA), *band, figure(on.SOFT_STRINGS, "c - -", 0.48)),
    )


def recruitment_hall():
    """Bells and choir for the investiture of gods."""
    hymn = Tune("1 - 5, 6,1 | 2 - 3 - | 5 -6 53 21 | 2 - - - | 3 - 5 6 | 1' - 65 35 | 6 53 2 32", "1 5 1 5 6 4 2")
    rest = Tune("1 - - -", "1")
    band = DRONE, CHOIR_PAD, figure(on.BELL, "r - - -", 0.5, lowest=60), drum(on.TAIKO, "x 0 0 0o", 0.6)
    return arrange(
        E_FLAT,
        69,
        (hymn, lead(on.HORN), *band),
        (rest, lead(on.HORN), *band, figure(on.HARP, "rmfr' mfr'm' fr'm'f' r''", ring=1)),
        (hymn, lead(on.FLUTE, 1, 0.75), lead(on.STRINGS), figure(on.HARP, RIPPLE, ring=0.5), *band, opening(on.CYMBAL)),
        (rest, lead(on.FLUTE, 1, 0.75), lead(on.STRINGS), DRONE, CHOIR_PAD, opening(on.BELL), opening(on.TAIKO)),
    )


def guild_hall():
    """A drinking song among sworn brothers."""
    toast = Tune(
        "1 1 6,1 23 | 5 53 2 - | 3 35 32 16, | 5, 6,1 2 - | 1 1 6,1 23 | 5 61' 6 53 | 2 23 53 26, | 1 - - 0",
        "1 5 6 5 1 4 2 1",
    )
    oath = Tune(
        "5 -6 5 3 | 6 -1' 6 5 | 35 61' 65 32 | 3 - - - | 2 -3 5 5 | 61' 65 3 1 | 23 21 6, 1 | 2 - - 0",
        "1 4 6 6 2 6 2 5",
    )
    band = (
        STEPPING_BASS,
        figure(on.YANGQIN, "r c fr' c", 0.48),
        drum(on.TAIKO, "x 0 xo 0", 0.6, fill="x 0 xo xx"),
        drum(on.LOW_BLOCK, "0 x 0 xo", 0.5),
    )
    return arrange(
        G,
        100,
        (toast, lead(on.ERHU), *band),
        (oath, lead(on.HORN, -1), lead(on.STRINGS, 0, 0.65), *band, PAD),
        (toast, lead(on.SUONA, 0, 0.75), rolled(on.PIPA, 0, 0.65), *band, opening(on.CYMBAL, 0.5)),
    )


def peach_garden():
    """Birds and monkeys in the branches."""
    hop = Tune(
        "53 53 56 5 | 1'6 53 2 0 | 32 32 35 3 | 21 6,1 5, 0 | 53 53 56 1' | 2'1' 65 6 0 | 5653 23 5 32 | 1 5, 1 0",
        "1 5 6 5 1 4 5 1",
    )
    breeze = Tune(
        "6 - 1'6 56 | 3 - 53 23 | 1 23 5 61' | 5 - - - | 6 - 1'2' 1'6 | 5 - 65 35 | 2 35 21 6,1 | 2 - - 0",
        "4 6 1 5 4 1 2 5",
    )
    band = (
        bass(on.PIZZICATO, "r 0 f 0"),
        figure(on.MARIMBA, "0f m'r' 0f m'r'", 0.5),
        drum(on.HIGH_BLOCK, "0 x 0 0", 0.45, fill="0 x 0 oo"),
        drum(on.SHAKER, "xo xo xo xo", 0.35),
    )
    return arrange(
        C + 12,
        104,
        (hop, lead(on.FLUTE), *band),
        (breeze, rolled(on.KOTO), *band, PAD),
        (hop, lead(on.FLUTE), lead(on.PIPA, -1, 0.65), *band, opening(on.TRIANGLE, 0.5)),
    )


def parley():
    """Quiet enough to read over, with a fight in the air."""
    doubt = Tune(
        "6, - - 1 | 3 - 2 - | 1 -2 16, 5, | 6, - - - | 3 - - 5 | 6 - 53 2 | 3 -2 1 2 | 3 - - -", "6 6 4 6 1 2 4 3"
    )
    band = DRONE, PAD, figure(on.HARP, "rf r' 0m' f", 0.5, ring=1), drum(on.TAIKO, "xo 0 0 0", 0.5)
    return arrange(G, 72, (doubt, lead(on.XIAO, 0, 0.75), *band), (doubt, rolled(on.KOTO, 0, 0.75), *band))


def rising_stars():
    """Nine stars wheel up into the night."""
    ascent = Tune(
        "5 - 1' 2' | 3' - - 2'1' | 6 - 1' 3' | 2' - - - | 3' - 5' 6' | 5' - 3' 2' | 1' -6 2' 3'2' | 1' - - -",
        "1 6 4 5 6 1 4 1",
    )
    shimmer = figure(on.HARP, "rfr'm' f'm'r'f rfr'm' f'r''f'm'", 0.48, lowest=55, ring=0.25)
    band = DRONE, CHOIR_PAD, shimmer, drum(on.TRIANGLE, "o 0 0 0", 0.45)
    return arrange(E, 76, (ascent, lead(on.CELESTA), lead(on.FLUTE, 0, 0.6), *band))


def victory():
    fanfare = Tune("555 1' 2' 3' | 5' -3' 2' 1'2' | 3'2' 1'6 56 1'2'", "1 1 5")
    close = Tune("1' - - -", "1")
    voices = lead(on.BRASS), lead(on.HORN, -1), lead(on.CHIMES, 1, 0.5), opening(on.CYMBAL)
    return arrange(
        D,
        126,
        (fanfare, *voices, figure(on.STRINGS, "c c c c"), bass(on.BASS, "r r f, r"), drum(on.TAIKO, "x oo x oo")),
        (close, *voices, figure(on.STRINGS, "c - - -"), DRONE, opening(on.TAIKO, 0.9)),
    )


def defeat():
    lament = Tune("6 -5 3 2 | 3 -2 1 6, | 2 -1 6, 5, | 6, - - -", "6 4 2 6")
    band = DRONE, PAD, figure(on.KOTO, "rf r' - -", 0.5, ring=1), opening(on.TAIKO)
    return arrange(F, 76, (lament, lead(on.ERHU), *band))


CATALOGUE = [
    music("RES_MUSIC_BG_FACE", title),
    music("RES_MUSIC_BG_HOME", hub),
    music("RES_MUSIC_BG_STAGE", chapter_map),
    music("RES_MUSIC_BG_ELITE", elite_map),
    music("RES_MUSIC_BG_BATTLE", battle),
    music("RES_MUSIC_BG_ARENA", arena),
    music("RES_MUSIC_BG_BEAUTY", fate_palace),
    music("RES_MUSIC_BG_GUILD", guild_hall),
    music("RES_MUSIC_BG_PANTAOYUAN", peach_garden),
    music("RES_MUSIC_BG_TALK", parley),
    music("SND_FIRST_STAR_FLOAT", rising_stars),
    music("RES_MUSIC_BG_FENGSHEN", recruitment_hall, loop=False),
    music("RES_MUSIC_BG_WIN", victory, loop=False),
    music("RES_MUSIC_BG_LOSE", defeat, loop=False),
]
