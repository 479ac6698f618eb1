#!/usr/bin/python3
"""Draws every picture, animation and sound of the game into the package folder."""

import argparse
import os
import sys
from pathlib import Path

from builder import ROOT, BuildError
from builder.package import Package


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "package", help="the package folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="recipes to run at once")
    parser.add_argument("--sheet", metavar="AREA", help="draw a contact sheet of an area, such as common/buttons")
    parser.add_argument("--match", metavar="REGEX", default="", help="with --sheet: only these keys or paths")
    parser.add_argument("--check", action="store_true", help="fail, naming them, when keys lack a text or a recipe")
    return parser.parse_args()


def run(arguments):
    package = Package(arguments.out.resolve())
    with package.locked():
        if not (arguments.sheet or arguments.check) and package.is_current():
            return
        # Imported late: a build with nothing to do should cost next to nothing.
        from builder import commands

        if arguments.check:
            commands.check_keys(package)
        elif arguments.sheet:
            commands.draw_sheet(package, arguments.sheet, arguments.match, arguments.jobs)
        else:
            commands.build(package, arguments.jobs)


if __name__ == "__main__":
    try:
        run(parse_arguments())
    except BuildError as error:
        sys.exit(f"assets: {error}")
