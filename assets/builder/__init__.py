"""Turns the catalogues under areas/ into the files of the package."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1]
ROOT = ASSETS.parent


class BuildError(Exception):
    """A fault that its message explains without a traceback."""
