"""The chat window's buttons, and the message box's row icons."""
from builder.catalogue import picture
from parts.ornament import button, medallion

# By the number that a row of the message box shows: 0 a prize mail, then the kinds of system message.
MESSAGE_KINDS = {
    0: ("open-treasure-chest", "lacquer"),
    1: ("flying-flag", "jade"),
    2: ("party-popper", "night"),
    4: ("scroll-unfurled", "night"),
    5: ("crossed-swords", "lacquer"),
}

CATALOGUE = [
    picture("RES_CHAT_FACE", (56, 56), medallion, "sharp-smile", "jade"),
    picture("RES_CHAT_STAGE", (56, 56), medallion, "knapsack", "lacquer"),
    picture("RES_CHAT_FEEDBACK", (96, 46), button, "night"),
    [picture(("RES_INFOMATION_MESSAGETYPE", n), (60, 60), medallion, *look) for n, look in MESSAGE_KINDS.items()],
]
