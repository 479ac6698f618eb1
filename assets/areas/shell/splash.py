"""The splashes of the maker and of the distribution channels."""

from builder.catalogue import picture
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, sparkles
from parts.ornament import disc, scrollwork
from parts.palette import OLD_GOLD, tones
from parts.scenery import cloud
from parts.svg import at, mirrored, text


def splash(width, height, emblem, colour, name, motto):
    badge = glow(150, tones(colour)[1], 0.55) + disc(78, colour) + icon(emblem, 104)
    clouds = mirrored(at(84, 58, cloud(), 0.62))
    flourish = mirrored(at(len(motto) * 11 + 16, 0, scrollwork()))
    return (
        at(width / 2 - 130, 50, sparkles(260, 150, 9, size=7))
        + at(width / 2, 155, badge + clouds)
        + lettered(width / 2, 296, name, 58)
        + at(width / 2, 356, text(0, 0, motto, 22, OLD_GOLD) + flourish)
    )


SPLASHES = {
    "RES_COMPANY_BRENNIK": ("spiked-dragon-head", "lacquer", "BRENNIK", "匠心出品"),
    "RES_TENCENT_GAME": ("lantern-flame", "azure", "云灯游戏", "联合发行"),
    "RES_QIHOO_GAME_LOGO": ("tiger-head", "jade", "玉虎游戏", "联合发行"),
    "RES_4399_GAME_LOGO": ("lotus", "amber", "金莲游戏", "联合发行"),
    "RES_DOWNJOY_GAME_LOGO": ("lyre", "violet", "仙乐游戏", "联合发行"),
    "RES_QITIAN_GAME_LOGO": ("pagoda", "night", "凌霄游戏", "联合发行"),
    "RES_SHOUMENG_GAME_LOGO": ("heron", "azure", "白鹭游戏", "联合发行"),
}

CATALOGUE = [picture(key, (480, 400), splash, *row) for key, row in SPLASHES.items()]
