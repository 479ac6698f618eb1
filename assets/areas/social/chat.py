"""The chat window's buttons."""
from builder.catalogue import picture
from parts.ornament import button, medallion

CATALOGUE = [
    picture("RES_CHAT_FACE", (56, 56), medallion, "sharp-smile", "jade"),
    picture("RES_CHAT_STAGE", (56, 56), medallion, "knapsack", "lacquer"),
    picture("RES_CHAT_FEEDBACK", (96, 46), button, "night"),
]
