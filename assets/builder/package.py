"""The package folder, and the manifest beside it that records what was built from what."""

import contextlib
import fcntl
import json
import os
import shutil

from . import ASSETS, ROOT

SOURCES = ((ASSETS, "*.py"), (ROOT / "data", "*.json"), (ROOT / "src/content/resources", "*.inc"))


def _stamp(path):
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return [status.st_size, status.st_mtime_ns]


def _source_stamps():
    return {str(path): _stamp(path) for folder, pattern in SOURCES for path in folder.rglob(pattern)}


class Package:
    def __init__(self, folder):
        self.folder = folder
        self.scratch = folder.with_name(folder.name + "-work")
        self._manifest = self.scratch / "manifest.json"
        self._sources = {}
        self._built_from = None
        self._files = {}

    @contextlib.contextmanager
    def locked(self):
        """Keeps out other builds of the same folder, and reads the manifest."""
        self.scratch.mkdir(parents=True, exist_ok=True)
        with open(self.scratch / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            # Stamped before any recipe is read, so that an edit made during the build is seen by the next.
            self._sources = _source_stamps()
            with contextlib.suppress(FileNotFoundError, ValueError):
                self._built_from, self._files = json.loads(self._manifest.read_text())
            yield

    def is_current(self):
        return self._built_from == self._sources and all(map(self._is_intact, self._files))

    def update(self, files):
        """Makes the package hold `files` (path -> cached file) and none of its earlier ones. Counts the changes."""
        stale = self._files.keys() - files.keys()
        for path in stale:
            self._remove(path)
        changed = [path for path, cached in files.items() if not self._holds(path, cached)]
        for path in changed:
            self._place(path, files[path])
        self._built_from = self._sources
        self._manifest.write_text(json.dumps([self._built_from, self._files]))
        return len(changed) + len(stale)

    def _is_intact(self, path):
        return _stamp(f"{self.folder}/{path}") == self._files[path]["stamp"]

    def _holds(self, path, cached):
        return path in self._files and self._files[path]["digest"] == cached.name and self._is_intact(path)

    def _place(self, path, cached):
        target = self.folder / path
        target.parent.mkdir(parents=True, exist_ok=True)
        # Renamed into place, because a running game may have the old file open.
        os.replace(shutil.copyfile(cached, self.scratch / "incoming"), target)
        self._files[path] = {"digest": cached.name, "stamp": _stamp(target)}

    def _remove(self, path):
        target = self.folder / path
        target.unlink(missing_ok=True)
        del self._files[path]
        with contextlib.suppress(OSError):
            os.removedirs(target.parent)
