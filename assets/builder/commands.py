"""What build.py can do."""

import multiprocessing
import os
import re
import shutil
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor

from . import BuildError, cache, contact_sheet, icon_set, keys, packed
from .catalogue import find_rows

TOOLS = ("rsvg-convert", "npm")

# Recipes are closures, which cannot be sent to a worker; forked workers inherit them from here.
_rows = []


def _make_row(index):
    area, row = _rows[index]
    try:
        return [(output.path, cache.store(output)) for output in row.outputs()]
    except BuildError as error:
        raise BuildError(f"{area}: {row.key}: {error}") from None
    except Exception:
        raise BuildError(f"{area}: {row.key}:\n{traceback.format_exc()}") from None


def _with_progress(results, total):
    interval, ending = (0.2, "\r") if sys.stdout.isatty() else (3, "\n")
    shown = time.monotonic()
    for done, result in enumerate(results, 1):
        if time.monotonic() - shown > interval:
            print(f"assets: {done}/{total}", end=ending, flush=True)
            shown = time.monotonic()
        yield result


def make(rows, jobs):
    """Runs the recipes of (area, row) pairs. Returns each row's list of (path, cached file)."""
    _rows[:] = rows
    # The workers already fill the cores; rsvg-convert's own threads would only get in their way.
    os.environ["RAYON_NUM_THREADS"] = "1"
    with ProcessPoolExecutor(max(jobs, 1), multiprocessing.get_context("fork")) as pool:
        return list(_with_progress(pool.map(_make_row, range(len(rows)), chunksize=4), len(rows)))


def gather(rows, made):
    """Merges what the rows made into one table of path -> cached file. No two rows may claim one path."""
    files, owners = {}, {}
    for (area, row), outputs in zip(rows, made):
        for path, cached in outputs:
            plain = path.replace("@2x", "")
            if plain in owners:
                raise BuildError(f"{plain} is made by both {owners[plain]} and {area}: {row.key}")
            files[path], owners[plain] = cached, f"{area}: {row.key}"
    return files


def _prepare(package):
    for tool in TOOLS:
        if not shutil.which(tool):
            raise BuildError(f"{tool} is not installed")
    icon_set.load(package.scratch)


def build(package, jobs):
    started = time.monotonic()
    _prepare(package)
    rows = find_rows()
    files = gather(rows, make(rows, jobs))
    files.update(packed.forms(files, jobs))
    changed = package.update(files)
    print(f"assets: {len(files)} files, {changed} changed, in {time.monotonic() - started:.1f} s")


def draw_sheet(package, area, match, jobs):
    _prepare(package)
    area = area.strip("/")
    rows = [(name, row) for name, row in find_rows(area) if re.search(match, contact_sheet.caption(row.key))]
    rows = [(name, row) for name, row in rows if row.kind != "file"]
    if not rows:
        raise BuildError(f"nothing to show in {area}")
    target = package.folder.with_name("sheets") / f"{area.replace('/', '_')}.png"
    target.parent.mkdir(exist_ok=True)
    contact_sheet.draw([row for _, row in rows], make(rows, jobs)).save(target)
    print(target)


def check_keys(package):
    """Fails, naming them, when keys of the client's tables lack a text or a recipe."""
    icon_set.load(package.scratch)  # Some catalogues draw their silhouettes as they are read.
    faults = keys.text_faults() + keys.file_faults()
    if faults:
        raise BuildError("keys without a text or a file:\n" + "\n".join(f"  {fault}" for fault in faults))
