"""Finished files, kept in the user's cache folder under the digest of all that went into them."""

import functools
import hashlib
import inspect
import os
from pathlib import Path
from typing import Callable, NamedTuple


class Output(NamedTuple):
    """One file of the package. `source` is cheap to make; `render(source, *options)` is the costly step."""

    path: str
    source: bytes
    render: Callable[..., bytes] = None
    options: tuple = ()


def folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmoran" / "assets"


@functools.cache
def _fingerprint(render):
    return render.__name__.encode() + Path(inspect.getfile(render)).read_bytes() if render else b""


def store(output):
    """Returns the cached file of an output, rendering it first if need be."""
    digest = hashlib.sha256(_fingerprint(output.render) + repr(output.options).encode() + output.source).hexdigest()
    cached = folder() / digest[:2] / digest
    if not cached.exists():
        content = output.render(output.source, *output.options) if output.render else output.source
        cached.parent.mkdir(parents=True, exist_ok=True)
        partial = cached.with_suffix(f".{os.getpid()}")
        partial.write_bytes(content)
        partial.replace(cached)
    return cached
