"""Poses a built animation, for contact sheets."""

import math

from PIL import Image, ImageChops

_REST = {"x": 0, "y": 0, "turn": 0, "sx": 1, "sy": 1, "alpha": 1, "tint": [255, 255, 255]}
_EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inout": lambda t: t * t * (3 - 2 * t),
    "hold": lambda t: 0,
}


def _pose(track, frame):
    poses = [{**_REST, "piece": track.get("piece", -1), "at": 0}]
    for key in track["keys"]:
        poses.append({**poses[-1], "ease": "linear", **key})
    poses = poses[1:] or poses
    before = next((pose for pose in reversed(poses) if pose["at"] <= frame), poses[0])
    after = next((pose for pose in poses if pose["at"] > frame), before)
    if after is before:
        return before
    t = _EASES[before["ease"]]((frame - before["at"]) / (after["at"] - before["at"]))
    return {**before, **{name: before[name] + (after[name] - before[name]) * t for name in _REST if name != "tint"}}


def _multiply(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, k, m = inner
    return (a * g + b * j, a * h + b * k, a * i + b * m + c, d * g + e * j, d * h + e * k, d * i + e * m + f)


def _local(pose):
    cos, sin = math.cos(math.radians(pose["turn"])), math.sin(math.radians(pose["turn"]))
    return (cos * pose["sx"], -sin * pose["sy"], pose["x"], sin * pose["sx"], cos * pose["sy"], -pose["y"])


def _stamp(canvas, sprite, matrix, additive):
    a, b, c, d, e, f = matrix
    det = a * e - b * d
    if abs(det) < 1e-6:
        return
    # Only the part of the canvas that the sprite covers is transformed.
    corners = [(a * x + b * y + c, d * x + e * y + f) for x in (0, sprite.width) for y in (0, sprite.height)]
    left, top = (max(0, math.floor(min(point[axis] for point in corners)) - 1) for axis in (0, 1))
    right = min(canvas.width, math.ceil(max(point[0] for point in corners)) + 1)
    bottom = min(canvas.height, math.ceil(max(point[1] for point in corners)) + 1)
    if right <= left or bottom <= top:
        return
    ia, ib, id_, ie = e / det, -b / det, -d / det, a / det
    ic, if_ = (b * f - c * e) / det + ia * left + ib * top, (c * d - a * f) / det + id_ * left + ie * top
    layer = sprite.transform((right - left, bottom - top), Image.AFFINE, (ia, ib, ic, id_, ie, if_), Image.BICUBIC)
    if additive:
        layer = ImageChops.add(canvas.crop((left, top, right, bottom)), layer.convert("RGB")), layer.getchannel("A")
        canvas.paste(layer[0], (left, top), mask=layer[1])
    else:
        canvas.paste(layer, (left, top), mask=layer.getchannel("A"))


def draw(canvas, origin, animation, sheet, density, movement, frame):
    """Draws one frame at the sheet's own density."""
    root = (-density if movement["mirror"] else density, 0, origin[0], 0, density, origin[1])
    placed = []
    for track in movement["tracks"]:
        pose = _pose(track, frame)
        matrix, alpha = placed[track["parent"]][:2] if "parent" in track else (root, 1)
        placed.append((_multiply(matrix, _local(pose)), alpha * pose["alpha"], pose, track.get("z", 0)))
    for matrix, alpha, pose, _ in sorted(placed, key=lambda entry: entry[3]):
        if pose["piece"] < 0 or alpha <= 0:
            continue
        piece = animation["pieces"][pose["piece"]]
        x, y, width, height = (value * density for value in piece["rect"])
        sprite = sheet.crop((x, y, x + width, y + height))
        sprite = ImageChops.multiply(sprite, Image.new("RGBA", sprite.size, (*pose["tint"], round(alpha * 255))))
        from_pixels = (1 / density, 0, -piece["pivot"][0], 0, 1 / density, -piece["pivot"][1])
        _stamp(canvas, sprite, _multiply(matrix, from_pixels), "blend" in piece)
