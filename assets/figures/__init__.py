"""The jointed figures. Any recipe may draw one:

    at(200, 300, draw(look_of(166), poses.SOARING), scale=2)
    draw(player_look(job=1, sex=0), poses.REST.but(mood="happy"))
"""

from . import poses
from .cast import look_of, player_look
from .look import Look
from .rig import draw

__all__ = ["Look", "draw", "look_of", "player_look", "poses"]
