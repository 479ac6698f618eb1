"""Strokes of changing width along paths of absolute M, L and C commands."""

import math
import re

from .svg import polygon


def trace(d, steps=24):
    """Points along one unbroken path."""
    points = []
    for command, numbers in re.findall(r"([MLC])([^MLC]+)", d):
        values = [float(number) for number in re.findall(r"-?[\d.]+", numbers)]
        controls = points[-1:] + list(zip(values[::2], values[1::2]))
        for step in range(1, 2 if command == "M" else steps + 1):
            level, t = controls, step / steps
            while len(level) > 1:
                level = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(level, level[1:])]
            points.append(level[0])
    return points


def stations(d, gap):
    """(x, y, heading in degrees, share of the way) at even distances along a path."""
    points, found, owed = trace(d, 120), [], 0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        owed -= math.hypot(bx - ax, by - ay)
        if owed <= 0:
            owed += gap
            found.append((ax, ay, math.degrees(math.atan2(by - ay, bx - ax))))
    return [(*station, i / (len(found) - 1)) for i, station in enumerate(found)]


def ribbon(d, width, near=-0.5, far=0.5):
    """The path data of a band whose `width(share)` varies; `near` and `far` are its edges as shares of that."""

    def edge(side):
        return [
            (x - math.sin(math.radians(turn)) * width(t) * side, y + math.cos(math.radians(turn)) * width(t) * side)
            for x, y, turn, t in stations(d, 2)
        ]

    return polygon(edge(near) + edge(far)[::-1])


def swash(d, width):
    """The path data of a stroke that swells in the middle and ends in points."""
    return ribbon(d, lambda t: width * math.sin(math.pi * t) ** 0.8 if 0 < t < 1 else 0)


def penned(d, nib, shift=0, slant=33):
    """The path data of what a broad pen leaves, held at `slant` degrees and `shift` to the right."""
    dx, dy = nib / 2 * math.cos(math.radians(slant)), -nib / 2 * math.sin(math.radians(slant))
    points, outline = [(x + shift, y) for x, y in trace(d, 14)], ""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        quad = [(ax - dx, ay - dy), (ax + dx, ay + dy), (bx + dx, by + dy), (bx - dx, by - dy)]
        # All wound one way, so that overlaps do not cancel.
        outline += polygon(quad if dx * (by - ay) > dy * (bx - ax) else quad[::-1])
    return outline
