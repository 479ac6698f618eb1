"""The game's colours and the paints made of them."""

from .svg import darker, lighter, linear

INK = "#2a1a14"
GOLD = "#f2cf74"
OLD_GOLD = "#b98d3e"
PAPER = "#f6ead0"
CREAM = "#fff3c9"
SKIN = "#ffdcb8"

COLOURS = {
    "red": "#e0392d",
    "orange": "#f58a1f",
    "gold": "#f5c245",
    "green": "#5dbb46",
    "jade": "#35b98a",
    "cyan": "#3fcfe6",
    "blue": "#3a86e8",
    "purple": "#a657e6",
    "pink": "#f77fb0",
    "white": "#e9edf2",
    "steel": "#a9bbcf",
    "bronze": "#c8843e",
    "brown": "#96603a",
    "black": "#565070",
}

# By item quality, 0 to 5.
QUALITY = ("#767a6e", "#aab2bd", "#3fae5c", "#3580d6", "#a04fe0", "#f08a24")

# The light, middle and dark tone of each finish that frames and buttons come in.
FINISHES = {
    "lacquer": ("#e0553c", "#a82820", "#5e110e"),
    "jade": ("#6fdba8", "#23996b", "#0d5540"),
    "amber": ("#ffc35c", "#e87b18", "#963c08"),
    "azure": ("#6bbcf5", "#2a72c4", "#143a78"),
    "violet": ("#c78af5", "#8540c8", "#451a7a"),
    "night": ("#34608c", "#1c3a5c", "#0d1b30"),
    "wood": ("#7a4c30", "#4e2d1e", "#2a1712"),
    "grey": ("#b5b2ac", "#7e7a75", "#4a4744"),
}

GILT = linear("#fff8d2", (0.3, "#f7d673"), (0.62, "#d49a35"), (0.82, "#eec25c"), "#a86e1e")
GOLD_LEAF = linear("#fffbe0", (0.45, "#ffdf6e"), "#e8951f")
SILVER = linear("#ffffff", (0.35, "#d5dae2"), (0.65, "#8f98a6"), (0.85, "#c2c8d2"), "#6d7480")
PARCHMENT = linear("#fffaea", (0.6, PAPER), "#e8d2a4")
# Laid over a flat colour, it lights the shape from the left.
SHADE = linear("#ffffff38", "#ffffff00", "#00000047", to=(1, 0))


def colour(name):
    """A name from COLOURS, or "#rrggbb" as it is."""
    return name if name.startswith("#") else COLOURS[name]


def tones(name):
    """The light, middle and dark tone of a finish or of any colour."""
    return FINISHES.get(name) or (lighter(colour(name), 0.5), colour(name), darker(colour(name), 0.42))


def finish(name):
    """A top-lit paint of a finish or of any colour."""
    return linear(*tones(name))
