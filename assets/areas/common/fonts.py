"""The fonts, under the names that the client asks for."""

from builder import fonts
from builder.catalogue import raw


def installed(family):
    return fonts.find(family).read_bytes()


CATALOGUE = [
    raw("fonts/simhei.ttf", installed, fonts.PLAIN),
    raw("fonts/pangwa.ttf", installed, fonts.TITLE),
    raw("fonts/pangwa.TTF", installed, fonts.TITLE),
]
