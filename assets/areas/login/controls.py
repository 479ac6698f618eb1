"""The buttons, badges and panels of the login screen."""

import math

from builder.catalogue import frames, picture
from parts.icons import icon
from parts.lettering import lettered
from parts.light import sparkle
from parts.ornament import RIM, band, button, gilded, inset, medallion, panel, scrollwork
from parts.palette import CREAM, finish
from parts.svg import at, blurred, clipped, dimmed, linear, mirrored, path, shadowed, stroke

ENTER = (216, 74)
ROUND = (64, 64)


def enter_light(width, height, phase):
    """A gleam that crosses the enter button."""
    x = width * (0.08 + phase)
    gleam = path(f"M{x - 14} 0h34l-26 {height}h-34Z", linear("#ffffff00", "#ffffffd8", "#ffffff00", to=(1, 0)))
    return clipped(gleam, inset(width, height - 2, 4, "#fff", 11)) + at(x, 12, sparkle(11), math.sin(math.pi * phase))


def shade(width, height):
    """Quiets the backdrop behind the buttons."""
    return blurred(inset(width, height, 36, "#1c0c30b0", 50), 15, 0.3)


def server_board(width, height):
    middle = height / 2
    board = f"M26 {middle}L42 5H{width - 42}L{width - 26} {middle}L{width - 42} {height - 5}H42Z"
    curls = mirrored(at(36, middle, scrollwork(), (-0.88, 1)), width / 2)
    return shadowed(curls + gilded(board, linear("#27496bf4", "#0d1b30f4"), 2.4))


def tag(width, height, words, colour):
    """A swallow-tailed ribbon."""
    outline = f"M2 2H{width - 2}L{width - 9} {height / 2 - 1}L{width - 2} {height - 4}H2Z"
    return shadowed(gilded(outline, finish(colour), 1.2), 0.8, 1) + lettered(width / 2 - 3, height / 2 - 1.5, words, 15, CREAM)


def signpost(width, height, pressed=False):
    """Points to the right, with room for a title."""
    neck, middle = width - 30, height / 2 - 1
    outline = f"M4 9H{neck}V3L{width - 4} {middle}L{neck} {height - 5}V{height - 11}H4L12 {middle}Z"
    face = shadowed(gilded(outline, finish("azure"), 2) + stroke(f"M12 13H{neck}", "#ffffff70", 1.4))
    return dimmed(face) if pressed else face


def switched_off(width, height, name):
    bar = f"M{width * 0.26} {height * 0.72}L{width * 0.74} {height * 0.24}"
    return medallion(width, height, name, "grey") + stroke(bar, RIM, 7) + stroke(bar, "#f0402e", 4.4)


def messenger(width, height, words, colour):
    return button(width, height, colour) + at(46, height / 2 - 1, icon("chat-bubble", 36, CREAM)) + lettered(
        width / 2 + 22, height / 2 - 2, words, 26, CREAM
    )


CATALOGUE = [
    picture("RES_LOGIN_BTN", ENTER, button, "amber"),
    frames("RES_LOGIN_ENTER_LIGHT_PRE", ENTER, 7, enter_light),
    picture("RES_ENTERGAME", (168, 64), button, "amber"),
    picture("RES_LOGIN_HUIBTN", (168, 64), button, "grey"),
    picture("RES_LOGIN_CHANGE", (168, 52), button, "azure"),
    picture("RES_LOGIN_BTN_BACKPANEL", (420, 250), shade, density=1),
    picture("RES_LOGIN_SELECT_SERVER", (420, 60), server_board),
    picture("RES_LOGIN_LAST_LOGIN", (84, 28), tag, "上次登录", "azure"),
    picture("RES_LOGIN_COMMAND", (60, 28), tag, "推荐", "lacquer"),
    picture("RES_LOGIN_STATE_RECENT", (60, 30), tag, "最近", "azure"),
    picture("RES_LOGIN_STATE_NEW", (60, 30), tag, "新服", "jade"),
    picture("RES_LOGIN_STATE_HOT", (60, 30), tag, "火爆", "lacquer"),
    picture("RES_LOGIN_STATE_DEFEND", (60, 30), tag, "维护", "grey"),
    picture("RES_LOGIN_INPUT_BACKPANEL", (470, 200), panel),
    picture("RES_LOGIN_REGIST_ARROW", (136, 56), signpost),
    picture("RES_LOGIN_REGIST_ARROW_DOWN", (136, 56), signpost, pressed=True),
    picture("RES_LOGIN_WELCOMEBACK", (720, 48), band),
    picture("RES_LOGIN_KEFU", ROUND, medallion, "headphones", "night"),
    picture("RES_LOGIN_SYSCFG", ROUND, medallion, "cog", "night"),
    picture("RES_LOGIN_SOUND_OPEN", ROUND, medallion, "speaker", "night"),
    picture("RES_LOGIN_SOUND_CLOSE", ROUND, switched_off, "speaker"),
    picture("RES_LOGIN_SHAKE_OPEN", ROUND, medallion, "vibrating-smartphone", "night"),
    picture("RES_LOGIN_SHAKE_CLOSE", ROUND, switched_off, "vibrating-smartphone"),
    picture("RES_PLAY_WITH_WX", (230, 72), messenger, "微信登录", "jade"),
    picture("RES_PLAY_WITH_QQ", (230, 72), messenger, "QQ登录", "azure"),
]
