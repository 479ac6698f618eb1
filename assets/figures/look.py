"""What a figure looks like: the `look` of its row in data/figures.json."""

from dataclasses import dataclass

from .ink import GOLD, RED

SKINS = {"fair": "#ffe2c6", "pale": "#fff0e4", "tan": "#f2bf90", "dusky": "#c98d62"}
GIRTHS = {"slim": 0.9, "plain": 1.0, "broad": 1.3, "fat": 1.5}


@dataclass(frozen=True)
class Look:
    """Names are keys of the tables in the module given beside them; colours are #rrggbb."""

    body: str = "hero"  # or "beast"
    build: str = "plain"  # GIRTHS
    scale: float = 1.0
    head: str = "human"  # heads
    skin: str = "fair"  # SKINS or a colour; the fur of an animal
    eyes: str = "bright"  # faces
    iris: str = "#7a4526"
    brows: str = "plain"  # faces
    mouth: str = "smile"  # faces
    marks: tuple = ()  # faces
    hair: str = "#353048"
    fringe: str = ""  # hair
    locks: str = ""  # hair
    beard: str = ""  # hair
    gear: tuple = ()  # headgear, from the lowest layer up
    plume: str = ""  # headgear
    outfit: str = "tunic"  # outfits; for a beast its coat in beasts
    cloth: str = "#7d8799"
    lining: str = "#f6efdf"
    accent: str = RED  # sash, cape, plume and tassels
    metal: str = GOLD
    extras: tuple = ()  # outfits; a beast may wear a "bell"
    fire_wheels: bool = False
    back: tuple = ()  # trappings
    weapon: str = "fist"  # weapons
    held: str = ""  # weapons: what the other hand holds
    aura: str = "#ffc94a"  # trails and spells

    @classmethod
    def of(cls, fields):
        return cls(**{key: tuple(value) if isinstance(value, list) else value for key, value in fields.items()})

    @property
    def tone(self):
        return SKINS.get(self.skin, self.skin)

    @property
    def girth(self):
        return GIRTHS[self.build]
