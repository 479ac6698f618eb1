"""One picture of everything that some rows make, for judging it by eye."""

import json

from PIL import Image, ImageDraw, ImageFont

from . import fonts, playback
from .tables import split_key

WIDTH = 1600
ZOOM = 1.5
GAP = 10
CAPTION = 16
GROUND = "#39424e"
STAGE = "#2c343f"
POSES = 6


def caption(key):
    name, values = split_key(key)
    return " ".join(map(str, (name, *values)))


def _open(path, cached):
    return Image.open(cached).convert("RGBA"), 2 if "@2x" in path else 1


def _zoomed(image, density, widest):
    zoom = min(ZOOM / density, widest / image.width)
    return image.resize((max(round(image.width * zoom), 1), max(round(image.height * zoom), 1)), Image.LANCZOS)


def _film_strips(label, outputs, every_movement):
    (path, cached), (sheet, density) = outputs[0], _open(*outputs[1])
    animation = json.loads(cached.read_text(encoding="utf-8"))
    width, height = (round(side * density * 1.2) for side in animation["size"])
    origin = (width / 2, height * (11 / 12 if path.endswith(".ctn") else 0.5))
    for movement in animation["movements"][: None if every_movement else 1]:
        if "like" in movement:
            continue
        poses = POSES if every_movement else 1
        strip = Image.new("RGB", (width * poses, height))
        for index in range(poses):
            canvas = Image.new("RGB", (width, height), STAGE)
            frame = movement["frames"] * (index + 0.5) / poses
            playback.draw(canvas, origin, animation, sheet, density, movement, frame)
            strip.paste(canvas, (index * width, 0))
        yield f"{label} {movement['name']}", _zoomed(strip.convert("RGBA"), density, WIDTH / 2 - GAP * 2)


def _tiles(rows, made):
    few_animations = sum(row.kind == "animation" for row in rows) <= 24
    for row, outputs in zip(rows, made):
        label = caption(row.key).removeprefix("RES_").rpartition("/")[2]
        if row.kind == "animation":
            yield from _film_strips(label, outputs, few_animations)
        else:
            yield label, _zoomed(*_open(*outputs[-1]), WIDTH / 2 - GAP * 2 if len(rows) > 1 else WIDTH - GAP * 2)


def draw(rows, made):
    """A few animations are shown as a strip of poses for each movement, many as one pose each."""
    font = ImageFont.truetype(str(fonts.find(fonts.PLAIN)), 11)
    placed, x, y, bottom = [], GAP, GAP, GAP
    for label, image in _tiles(rows, made):
        width = max(image.width, round(font.getlength(label)))
        if x + width > WIDTH - GAP:
            x, y = GAP, bottom
        placed.append((x, y, label, image))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION + image.height + GAP)
    sheet = Image.new("RGB", (WIDTH, bottom), GROUND)
    for x, y, label, image in placed:
        ImageDraw.Draw(sheet).text((x, y), label, "#c8d0da", font)
        sheet.paste(image, (x, y + CAPTION), image)
    return sheet
