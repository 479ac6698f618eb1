"""The figure, head and portrait of everyone in data/figures.json."""

from builder.catalogue import animation, picture
from figures import pictures
from figures.animate import animate
from figures.cast import looks, player_looks

HEAD = (100, 100)
PORTRAIT = (240, 240)
FULL_LENGTH = (300, 360)
# Role creation mirrors one of each pair, so that with these directions the two stand back to back.
FACING = {1: -1, 2: 1, 3: -1}

CATALOGUE = [
    [animation(("RES_FIGURE_ROLE_PRE", *role), animate, look) for role, look in player_looks().items()],
    [animation(("RES_FIGURE_PRE", number), animate, look) for number, look in looks().items()],
    [picture(("RES_HEAD_ROLE_PRE", *role), HEAD, pictures.head, look) for role, look in player_looks().items()],
    [picture(("RES_HEAD_PRE", number), HEAD, pictures.head, look) for number, look in looks().items()],
    [picture(("RES_HALF_ROLE_PRE", *role), PORTRAIT, pictures.portrait, look) for role, look in player_looks().items()],
    [picture(("RES_HALF_PRE", number), PORTRAIT, pictures.portrait, look) for number, look in looks().items()],
    [
        picture(("RES_CR_PORTRAIT_PRE", job - 1, sex), FULL_LENGTH, pictures.full_length, look, FACING[job])
        for (job, sex), look in player_looks().items()
    ],
]
