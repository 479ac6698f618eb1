"""One picture of everything that some rows make, for judging it by eye."""

import json

from PIL import Image, ImageChops, ImageDraw, ImageFont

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


def _posed(animation, sheet, density, movement, frames, figure):
    """The frames of a movement, each cropped to the box that all of them need, which is at least the content box."""
    width, height = (side * density for side in animation["size"])
    canvas = (round(width * 3), round(height * 2.5))
    origin = (canvas[0] / 2, canvas[1] * (0.7 if figure else 0.5))
    bottom = origin[1] + height * (0.1 if figure else 0.6)
    box = [origin[0] - width * 0.6, bottom - height * 1.2, origin[0] + width * 0.6, bottom]
    blank, poses = Image.new("RGB", canvas, STAGE), []
    for frame in frames:
        pose = blank.copy()
        playback.draw(pose, origin, animation, sheet, density, movement, frame)
        drawn = ImageChops.difference(pose, blank).getbbox()
        if drawn:
            box = [min(box[0], drawn[0] - GAP), min(box[1], drawn[1] - GAP), max(box[2], drawn[2] + GAP),
                   max(box[3], drawn[3] + GAP)]
        poses.append(pose)
    box = [max(0, round(box[0])), max(0, round(box[1])), min(canvas[0], round(box[2])), min(canvas[1], round(box[3]))]
    return [pose.crop(box) for pose in poses]


def _film_strips(label, outputs, every_movement):
    (path, cached), (sheet, density) = outputs[0], _open(*outputs[1])
    animation = json.loads(cached.read_text(encoding="utf-8"))
    for movement in animation["movements"][: None if every_movement else 1]:
        if "like" in movement:
            continue
        count = POSES if every_movement else 1
        frames = [movement["frames"] * (index + 0.5) / count for index in range(count)]
        poses = _posed(animation, sheet, density, movement, frames, path.endswith(".ctn"))
        strip = Image.new("RGB", (sum(pose.width for pose in poses), poses[0].height))
        for index, pose in enumerate(poses):
            strip.paste(pose, (index * pose.width, 0))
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
