"""The seven-day login window: its banner, the strip of days and the panel of a day's prizes."""

from builder.animation import Animation
from builder.catalogue import picture
from builder.catalogue import animation
from parts.effects import light, twinkle
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, sparkles
from parts.ornament import arrow, disc, highlight, inset, panel, stamp
from parts.palette import CREAM, GOLD, tones
from parts.scenery import cloud, heaven, peaks
from parts.svg import alpha, at, linear, rect, shadowed

TILE = (96, 110)
# Each day's gift, as its tile shows it.
DAYS = {
    1: ("two-coins", "jade"),
    2: ("swap-bag", "azure"),
    3: ("open-treasure-chest", "amber"),
    4: ("sparkling-sabre", "violet"),
    5: ("locked-chest", "lacquer"),
    6: ("dragon-head", "azure"),
    7: ("crown", "amber"),
}
NUMERALS = "一二三四五六七"


def banner(width, height):
    """A dawn sky over the peaks, for the title and the lady."""
    sky = heaven(width, height, "dusk", 11)
    sky += at(0, height * 0.55, peaks(width, height * 0.45, height * 0.4, "#5a4a78", "#b89ab8", 5))
    sky += at(width * 0.12, height * 0.75, cloud(), 0.9) + at(width * 0.55, height * 0.85, cloud(), 0.8)
    return sky + rect(0, height - 6, width, 6, linear("#00000000", "#00000060")) + inset(width, height, 1, None, 6, GOLD, 2)


def invitation(width, height):
    """The lady's words, on a scroll."""
    paper = inset(width, height, 2, linear("#fff4d6", "#f0d9a6"), 8, "#8a5a24", 2)
    words = lettered(width / 2, height * 0.36, "登录七天", 24, "#c8321f", CREAM)
    words += lettered(width / 2, height * 0.72, "大乔相伴", 20, "#8a3a12", CREAM)
    return shadowed(paper) + words


def day_tile(width, height, day, name, finish):
    """A lacquered tablet: the day's numeral above, its gift below."""
    light, middle, dark = tones(finish)
    board = inset(width, height, 2, linear(middle, dark), 10, GOLD, 2)
    board += rect(8, 8, width - 16, 30, alpha("#000000", 0.35), 6)
    words = lettered(width / 2, 24, "第" + NUMERALS[day - 1] + "天", 20, CREAM)
    gift = at(width / 2, height * 0.64, glow(30, light, 0.5) + disc(26, finish) + icon(name, 32))
    return shadowed(board) + words + gift


def claimed_seal(width, height):
    return rect(0, 0, width, height, alpha("#000000", 0.45), 10) + stamp(width, height * 0.7, "已领取")


def press(width, height):
    return highlight(width, height, "#ffe37a")


def prize_panel(width, height):
    return panel(width, height, linear("#2a1a3a", "#160e22")) + at(10, 8, sparkles(width - 20, height - 16, 10, size=5))


def pointer(width, height):
    """Points to the left."""
    return at(width / 2, height / 2, arrow(min(width, height) * 0.9), turn=-90)


def title():
    """The gold title, which shines now and then."""
    effect = Animation(300, 90)
    words = effect.piece(lettered(0, 0, "七日登录", 56, letter_spacing=6), (300, 90))
    play = effect.movement("play", frames=90, loop=True)
    halo = play.track(light(effect, glow(110, "#fff2b0"), 110), z=-1)
    halo.key(0, alpha=0.1, ease="inout").key(45, alpha=0.6, ease="inout").key(90, alpha=0.1)
    play.track(words).key(0, ease="inout").key(45, sx=1.04, sy=1.04, ease="inout").key(90, sx=1, sy=1)
    twinkle(effect, play, 20, 18, -110, 20)
    twinkle(effect, play, 60, 18, 120, -16)
    return effect


CATALOGUE = [
    picture("RES_SEVENDAY_BACK", (800, 150), banner),
    picture("RES_SEVENDAY_DAQIAO", (140, 76), invitation),
    [picture(("RES_SEVENDAY_ONE_DAY", day), TILE, day_tile, day, *look) for day, look in DAYS.items()],
    picture("RES_SEVENDAY_OVERGET_SIGN", TILE, claimed_seal),
    picture("RES_SEVENDAY_PRESS", (104, 118), press),
    picture("RES_SEVENDAY_PRIZE_PANEL", (560, 130), prize_panel),
    picture("RES_SEVENDAY_SIGN", (40, 40), pointer),
    animation("RES_SEVENDAY_TITLEANIM", title),
]
