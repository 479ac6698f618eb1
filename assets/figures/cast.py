"""The looks of data/figures.json."""

import functools

from builder.tables import data

from .look import Look


@functools.cache
def looks():
    """Every figure's look by id. A row may be `like` another."""
    rows = {row["id"]: row for row in data("figures")["figures"]}
    return {number: Look.of(rows[row.get("like", number)]["look"]) for number, row in rows.items()}


@functools.cache
def player_looks():
    """By (job, sex)."""
    return {(row["job"], row["sex"]): Look.of(row["look"]) for row in data("figures")["players"]}


def look_of(number):
    return looks().get(number) or looks()[data("figures")["fallback"]]


def player_look(job, sex):
    return player_looks()[job, sex]
