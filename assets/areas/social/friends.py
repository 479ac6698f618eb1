"""The buttons of the friends window's rows."""
from builder.catalogue import picture
from parts.icons import icon
from parts.lettering import lettered
from parts.ornament import button
from parts.svg import at


def labelled(width, height, colour, words, shape=None):
    """A button with its words, and an icon before them when there is one."""
    face = button(width, height, colour)
    size = height * 0.42
    if shape:
        face += at(height * 0.5, height / 2 - 1, icon(shape, height * 0.56))
        return face + lettered(width / 2 + height * 0.22, height / 2 + size * 0.36, words, size)
    return face + lettered(width / 2, height / 2 + size * 0.36, words, size)


CATALOGUE = [
    picture("RES_FRIENDS_PK", (88, 44), labelled, "lacquer", "切磋", "crossed-sabres"),
    picture("RES_FRIENDS_PKED", (88, 44), labelled, "grey", "切磋", "crossed-sabres"),
    picture("RES_FRIENDS_SEND", (88, 44), labelled, "jade", "赠送", "heart-bottle"),
    picture("RES_FRIENDS_SENDED", (88, 44), labelled, "grey", "已赠"),
    picture("RES_FRIENDS_CANGET", (88, 44), labelled, "night", "领取", "heart-bottle"),
    picture("RES_FRIENDS_ACCEED", (96, 50), labelled, "jade", "同意"),
    picture("RES_FRIENDS_IGNORE", (96, 50), labelled, "lacquer", "拒绝"),
]
