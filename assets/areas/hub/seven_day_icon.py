"""The hub's seven-day login icon: a chest that shines, and the lady who pops up beside it to beckon."""

from builder.animation import Animation
from builder.catalogue import animation, picture
from figures import poses, rig
from figures.cast import look_of
from parts.effects import light, twinkle
from parts.lettering import lettered
from parts.light import glow
from parts.ornament import medallion
from parts.palette import CREAM, INK
from parts.svg import at, path

DA_QIAO = 315
SIZE = (76, 84)
WAVING = poses.CHEER


def chest_icon():
    """Movement 0 stands still; movement 1 shines, and hits once a loop for the lady to appear."""
    effect = Animation(*SIZE)
    # Pieces are drawn about their middle.
    face = effect.piece(at(-SIZE[0] / 2, -SIZE[1] / 2, medallion(*SIZE, "open-treasure-chest", "lacquer", "七日")), SIZE)
    still = effect.movement("still", frames=1)
    still.track(face).key(0)
    shine = effect.movement("shine", frames=60, loop=True)
    halo = shine.track(light(effect, glow(34, "#ffe9a0"), 34), z=-1)
    halo.key(0, alpha=0.2, ease="inout").key(30, alpha=0.9, ease="inout").key(60, alpha=0.2)
    shine.track(face).key(0, ease="inout").key(12, sx=1.08, sy=1.08, ease="inout").key(24, sx=1, sy=1).key(60)
    twinkle(effect, shine, 10, 16, -22, 20)
    twinkle(effect, shine, 34, 16, 24, 26)
    shine.event(12, "hit")
    return effect


def lady():
    effect = Animation(120, 130)
    figure = effect.piece(at(0, 60, rig.draw(look_of(DA_QIAO), WAVING), 1.05), (120, 130))
    wave = effect.movement("wave", frames=48, loop=True)
    wave.track(figure).key(0, ease="inout").key(24, y=4, ease="inout").key(48, y=0)
    return effect


def beckon(width, height):
    bubble = path(
        f"M10 4H{width - 10}q8 0 8 8V{height - 16}q0 8-8 8H30l-14 10 2-10H10q-8 0-8-8V12q0-8 8-8Z", "#fff8e6", INK, 1.5
    )
    return bubble + lettered(width / 2, height / 2 - 3, "七日好礼", 20, "#e0392d", CREAM)


CATALOGUE = [
    animation("RES_SEVENDAY_ICON_ANIM", chest_icon),
    animation("RES_SEVENDAY_DAQIAOANIM", lady),
    picture("RES_SEVENDAY_TIPTEXT", (120, 52), beckon),
]
