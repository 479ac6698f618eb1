"""The daily task board."""
from areas.common.buttons import close
from builder.animation import Animation
from builder.catalogue import animation, picture
from parts.effects import light, twinkle
from parts.lettering import lettered
from parts.light import glow
from parts.ornament import medallion, plaque, stamp, sunken, window
from parts.svg import at, linear, rect

# By link id.
PLACES = {
    0: ("crossed-swords", "jade"),
    1: ("sword-clash", "lacquer"),
    5: ("anvil-impact", "night"),
    8: ("ogre", "lacquer"),
    9: ("fruit-tree", "jade"),
    12: ("star-swirl", "night"),
    13: ("peach", "jade"),
    14: ("flying-flag", "lacquer"),
    15: ("shaking-hands", "night"),
    21: ("meditation", "night"),
    41: ("dumpling-bao", "lacquer"),
    42: ("old-wagon", "jade"),
    43: ("open-treasure-chest", "night"),
    44: ("bamboo", "jade"),
}


def board(width, height):
    """A window with one well for the to-dos and another for the bar."""
    ground = linear("#120b0c", "#1d1214")
    return (
        at(0, 26, window(width, height - 26))
        + at(36, 64, sunken(width - 72, 308, 0, 8, ground))
        + at(36, 376, sunken(width - 72, 126, 0, 8, linear("#16283c", "#0e1a2a")))
        + at(width / 2 - 150, 0, plaque(300, 62, words="每日任务"))
    )


def shade(width, height):
    return rect(0, 0, width, height, linear("#150d0e00", "#150d0eff"))


def claim_call():
    effect = Animation(84, 56)
    play = effect.movement("play", frames=36, loop=True)
    halo = play.track(light(effect, glow(40), 40))
    halo.key(0, sy=0.6, alpha=0.3, ease="inout").key(18, alpha=0.8, ease="inout").key(36, alpha=0.3)
    words = play.track(effect.piece(lettered(0, 0, "领取", 28), (72, 40)))
    words.key(0, ease="inout").key(18, sx=1.14, sy=1.14, ease="inout").key(36, sx=1, sy=1)
    twinkle(effect, play, 4, 14, -28, 14)
    twinkle(effect, play, 20, 14, 28, -10)
    return effect


CATALOGUE = [
    picture("RES_DAILYTASK_BACK", (720, 520), board),
    picture("RES_DAILYTASK_CLOSE", (58, 60), close),
    picture("RES_DAILYTASK_ZHEDANG", (64, 12), shade),
    picture("RES_DAILYTASK_ZYILINGQU", (84, 50), stamp, "已领取"),
    [picture(("RES_DAILYTASK_ICON", link), (56, 56), medallion, *look) for link, look in PLACES.items()],
    animation("RES_DAILYTASK_LINGQUANI", claim_call),
]
