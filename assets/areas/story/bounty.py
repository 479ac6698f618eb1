"""The bounty board: the Jade Emperor on his cloud, his words, the board with its missions and prize tiers."""

import random

from areas.common.buttons import close
from builder.animation import Animation
from builder.catalogue import animation, picture
from figures import poses, rig
from figures.cast import look_of
from parts.lettering import lettered, title
from parts.light import glow
from parts.ornament import RIM, band, button, cell, panel, stamp, sunken, window
from parts.palette import GOLD
from parts.scenery import cloud, mist
from parts.svg import at, linear, path, rect

EMPEROR = 36
KING = (230, 300)
ROW = (230, 94)
# The board's wells, in its picture: prizes on the left, missions on the right.
BOARD = (700, 540)


def board(width, height):
    """A lacquer window with a well for the prize tiers, one for the missions, and a band along the foot."""
    ground = linear("#16283c", "#0e1a2a")
    return (
        window(width, height)
        + at(16, 50, sunken(204, 424, 0, 8, linear("#24141a", "#150c10")))
        + at(18, 58, band(200, 28, "#140a08", 0.8))
        + at(222, 58, sunken(464, 396, 0, 8, ground))
        + at(222, 460, band(464, 66, "#140a08", 0.8))
    )


def mission_row(width, height, grey=False):
    """A dark plate in a thin line, all ornament in the outer thirds."""
    fill = linear("#3a3a40", "#242428") if grey else linear("#3c2424", "#221216")
    return panel(width, height, fill, "#8a8a90" if grey else GOLD)


def pressed_button(width, height, colour, words):
    return button(width, height, colour) + lettered(width / 2, height / 2 - 1, words, height * 0.46)


def prize_frame(width, height):
    return cell(width, height, 3)


def tier_line(width, height):
    return rect(0, 0, width, height, linear("#f2cf7400", GOLD, "#f2cf7400", to=(1, 0)), height / 2)


def bubble(width, height, tail=0.32):
    """A night-blue speech bubble in a gold line, whose tail points down at the speaker."""
    foot = height - 22
    x = width * tail
    outline = (
        f"M14 4H{width - 14}Q{width - 4} 4 {width - 4} 14V{foot - 10}Q{width - 4} {foot} {width - 14} {foot}"
        f"H{x + 22}L{x - 4} {height - 2}L{x + 4} {foot}H14Q4 {foot} 4 {foot - 10}V14Q4 4 14 4Z"
    )
    return path(outline, linear("#1c3a5ce8", "#0d1b30f0"), GOLD, 2.4) + path(outline, None, RIM, 0.8)


def emperor(pose, lift=0):
    """The Jade Emperor standing on his cloud, facing the board."""
    figure = rig.draw(look_of(EMPEROR), pose)
    return at(0, KING[1] / 2 - 40 - lift, at(0, 34 + lift, cloud(), (2.2, 1.4)) + at(0, 0, figure, 2.1))


def king(keyed, frames):
    """Keyed poses in a loop; each key is (frame, pose, lift)."""
    effect = Animation(*KING)
    halo = effect.piece(at(0, 0, glow(96, "#ffe9a0", 0.45)), (200, 200))
    pieces = {}
    for _, pose, lift in keyed:
        if (pose, lift) not in pieces:
            pieces[(pose, lift)] = effect.piece(emperor(pose, lift), KING)
    play = effect.movement("play", frames=frames, loop=True)
    play.track(halo, z=-1).key(0, y=30, alpha=0.5, ease="inout").key(frames // 2, alpha=0.9, ease="inout").key(frames, alpha=0.5)
    body = play.track(pieces[(keyed[0][1], keyed[0][2])])
    for frame, pose, lift in keyed:
        body.key(frame, piece=pieces[(pose, lift)], ease="inout")
    body.key(frames, piece=pieces[(keyed[0][1], keyed[0][2])])
    return effect


REGAL = poses.REST.but(arm=40, aim=10, off=-30, mood="calm")
BREATHING = poses.BREATH.but(arm=44, off=-34)
PLEASED = poses.REST.but(lean=-4, nod=-6, arm=110, aim=30, off=-40, mood="happy")
NODDING = PLEASED.but(nod=4, arm=100)
ANGRY = poses.REST.but(lean=10, nod=8, reach=3, arm=92, aim=60, off=30, mood="fierce")
STAMPING = ANGRY.but(lean=14, arm=100, front=12, dip=2)
SCORNFUL = poses.REST.but(lean=-10, nod=-10, arm=30, aim=-10, off=-60, mood="blink")
LOOKING_AWAY = SCORNFUL.but(nod=-14, lean=-12)


def calm_king():
    return king([(0, REGAL, 0), (24, BREATHING, 2)], 48)


def pleased_king():
    return king([(0, PLEASED, 0), (10, NODDING, 6), (20, PLEASED, 0), (30, NODDING, 6)], 48)


def angry_king():
    return king([(0, ANGRY, 0), (6, STAMPING, 0), (12, ANGRY, 0), (18, STAMPING, 0)], 36)


def scornful_king():
    return king([(0, SCORNFUL, 0), (24, LOOKING_AWAY, 2)], 48)


def cloud_foot(width, height):
    """A bank of curled clouds along the screen's foot, as the Emperor's own: a mist, a far row, a near row."""
    chance = random.Random(7)
    drawing = at(width / 2, height * 0.82, mist(width * 1.1, height * 0.7, "#fff6e4", 0.95))
    for row, (rise, size, fill, step) in enumerate(((0.5, 1.15, "#f3e6cc", 150), (0.78, 1.45, "#fffaf0", 190))):
        x = -chance.uniform(20, 80) - row * 60
        while x < width + 100:
            scale = size * chance.uniform(0.85, 1.15)
            flip = -1 if chance.random() < 0.5 else 1
            drawing += at(x, height * rise + chance.uniform(-6, 6), cloud(fill), (scale * flip, scale))
            x += step * chance.uniform(0.8, 1.1)
    return drawing


CATALOGUE = [
    picture("RES_BOUNTY_MISSON_BACK", BOARD, board),
    picture("RES_BOUNTY_MISSON_TITLE", (280, 68), title, "悬赏任务"),
    picture("RES_BOUNTY_MISSON_CLOUD", (960, 120), cloud_foot),
    picture("RES_BOUNTY_MISSON_CLOSEUP", (58, 60), close),
    picture("RES_BOUNTY_MISSON_CLOSEDOWN", (58, 60), close, True),
    picture("RES_BOUNTY_MISSON_LISTBG", ROW, mission_row),
    picture("RES_BOUNTY_MISSON_LISTBG_GRAY", ROW, mission_row, True),
    picture("RES_BOUNTY_MISSON_LINGQU", (110, 50), pressed_button, "jade", "接 取"),
    picture("RES_BOUNTY_MISSON_QIANWANG", (110, 50), pressed_button, "azure", "前 往"),
    picture("RES_BOUNTY_MISSON_LINGJIANG", (110, 50), pressed_button, "amber", "领 奖"),
    picture("RES_BOUNTY_MISSON_KELINGQU", (66, 34), pressed_button, "amber", "领取"),
    picture("RES_BOUNTY_MISSON_YILINGQU", (66, 34), stamp, "已领"),
    picture("RES_BOUNTY_MISSON_ICON", (64, 64), prize_frame),
    picture("RES_BOUNTY_MISSON_LINE", (190, 3), tier_line),
    picture("RES_BOUNTY_MISSON_TALK1", (240, 130), bubble),
    picture("RES_BOUNTY_MISSON_TALK2", (250, 150), bubble),
    animation("RES_BOUNTY_MISSON_ZHENGCHANG", calm_king),
    animation("RES_BOUNTY_MISSON_SHIHAO", pleased_king),
    animation("RES_BOUNTY_MISSON_BAOZAO", angry_king),
    animation("RES_BOUNTY_MISSON_BISHI", scornful_king),
]
