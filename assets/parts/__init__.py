"""The shapes that all areas draw with. Each is a function that returns SVG text."""
