"""The two installed typefaces that the game letters with."""

import subprocess
from pathlib import Path

from . import BuildError

PLAIN = "WenQuanYi Micro Hei"
TITLE = "LXGW WenKai"
_STYLES = {PLAIN: "Regular", TITLE: "Bold"}


def find(family):
    command = ["fc-list", "--format", "%{file}\n", f"{family}:style={_STYLES[family]}"]
    files = subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines()
    if not files:
        raise BuildError(f"the font {family} is not installed")
    return Path(min(files))
