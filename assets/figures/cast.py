"""The looks of data/figures.json."""

import functools

from builder.tables import data

from .look import Look


@functools.cache
def looks():
    """Every figure's look by id. A row may be `like` another; one with no look gets the fallback figure's."""
    table = data("figures")
    rows = {row["id"]: row for row in table["figures"]}
    plain = rows[table["fallback"]]["look"]
    return {number: Look.of(rows[row.get("like", number)].get("look", plain)) for number, row in rows.items()}


@functools.cache
def player_looks():
    """By (job, sex)."""
    return {(row["job"], row["sex"]): Look.of(row["look"]) for row in data("figures")["players"]}


def look_of(number):
    return looks().get(number) or looks()[data("figures")["fallback"]]


def player_look(job, sex):
    return player_looks()[job, sex]
