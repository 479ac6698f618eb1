"""The silhouettes of game-icons.net (CC BY 3.0), fetched once into the build folder."""

import functools
import hashlib
import json
import subprocess
import tarfile

from . import BuildError

PACKAGE = "@iconify-json/game-icons"
VERSION = "1.2.4"
SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"
SIZE = 512

_icons = {}


def load(folder):
    archive = folder / f"iconify-json-game-icons-{VERSION}.tgz"
    if not archive.exists():
        command = ["npm", "pack", "--loglevel=error", "--prefer-offline", f"{PACKAGE}@{VERSION}"]
        result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
        if result.returncode:
            raise BuildError(f"could not fetch {PACKAGE}: {result.stderr.strip()}")
    if hashlib.sha256(archive.read_bytes()).hexdigest() != SHA256:
        archive.unlink()
        raise BuildError(f"{archive.name} does not have the pinned checksum")
    with tarfile.open(archive) as files:
        _icons.update(json.load(files.extractfile("package/icons.json"))["icons"])


@functools.cache
def outline(name):
    """The SVG of a silhouette in a square of SIZE. It takes the fill of the group around it."""
    if name not in _icons:
        similar = [other for other in _icons if any(word in other.split("-") for word in name.split("-"))]
        raise BuildError(f"no icon is named {name}; similar: {' '.join(similar[:40])}")
    return _icons[name]["body"].replace(' fill="currentColor"', "")
