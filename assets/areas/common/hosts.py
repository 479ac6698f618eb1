"""The characters who stand beside dialogs."""

from builder.catalogue import picture
from figures import poses, rig
from figures.cast import look_of
from parts.scenery import cloud
from parts.svg import at

FOX_SPIRIT, MOON_GODDESS, LU_BU, EMPEROR = 286, 173, 168, 36
# No wider, or the fox spirit would cover a confirmation's text.
SIZE = (210, 270)

BECKONING = poses.HEROIC.but(nod=5, arm=46, aim=0)
PLEASED = poses.HEROIC.but(nod=-4, mood="happy")
ASTONISHED = poses.HEROIC.but(lean=-7, nod=-7, arm=88, off=-95, wind=26, mood="fierce")


def host(width, height, number, pose, facing=1, zoom=1.8):
    figure = at(width / 2, height - 24, rig.draw(look_of(number), pose), (zoom * facing, zoom))
    return at(width / 2, height - 25, cloud(), (1.1 * facing, 0.95)) + figure


CATALOGUE = [
    picture("RES_HULIJING", SIZE, host, FOX_SPIRIT, BECKONING),
    picture("RES_CHANGE", SIZE, host, MOON_GODDESS, BECKONING),
    picture("RES_LVBU", SIZE, host, LU_BU, poses.HEROIC, facing=-1, zoom=1.6),
    picture("RES_EMPEROR", SIZE, host, EMPEROR, poses.REST),
    picture("RES_EMPEROR1", SIZE, host, EMPEROR, PLEASED),
    picture("RES_EMPEROR2", SIZE, host, EMPEROR, ASTONISHED),
]
