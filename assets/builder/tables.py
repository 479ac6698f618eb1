"""Reads the client's own tables of paths and texts, and the game data."""

import functools
import json
import re

from . import ROOT, BuildError

_RESOURCE = re.compile(r'^RESOURCE\(\s*(\w+),\s*"([^"]*)"\s*\)', re.MULTILINE)
_PLACEHOLDER = re.compile(r"%[ds]")


def _scan(folder, pattern):
    files = sorted((ROOT / "src/content" / folder).glob("*.inc"))
    return [match for file in files for match in pattern.findall(file.read_text(encoding="utf-8"))]


@functools.cache
def resources():
    return dict(_scan("resources", _RESOURCE))


@functools.cache
def data(name):
    """The content of data/NAME.json."""
    return json.loads((ROOT / "data" / f"{name}.json").read_text(encoding="utf-8"))


def split_key(key):
    """A key is "RES_X" or a literal path, or a tuple of either and the values of its placeholders."""
    return (key, ()) if isinstance(key, str) else (key[0], tuple(key[1:]))


def path_of(key):
    name, values = split_key(key)
    pattern = name if "/" in name or "." in name else resources().get(name)
    if pattern is None:
        raise BuildError(f"{name} is not in src/content/resources")
    if len(_PLACEHOLDER.findall(pattern)) != len(values):
        raise BuildError(f'{name} is "{pattern}", which does not take the values {values}')
    return _PLACEHOLDER.sub("%s", pattern) % values
