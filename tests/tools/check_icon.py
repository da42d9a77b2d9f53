#!/usr/bin/env python3
"""The icon's SVG, its 48 px PNG and the title-bar icon are what tools/skin/emblem.py draws:
the emblem has one description, and none of its pictures is edited by hand."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from PIL import Image  # noqa: E402

from skin.emblem import DETAILED, SIMPLE, draw_emblem, emblem_svg  # noqa: E402


def main() -> int:
    failures = []
    with open(os.path.join(ROOT, "app", "icons", "shutdown-timer.svg"), encoding="utf-8") as svg:
        if svg.read() != emblem_svg():
            failures.append("app/icons/shutdown-timer.svg differs from the emblem's description")
    for path, size, detail in (("app/icons/shutdown-timer-48.png", 48, SIMPLE),
                               ("app/template/skin/title_icon.png", 100, DETAILED)):
        stored = Image.open(os.path.join(ROOT, path)).convert("RGBA")
        if stored.tobytes() != draw_emblem(size, detail).tobytes():
            failures.append(f"{path} differs from the emblem's description")
    for failure in failures:
        print(failure + ": run tools/draw_skin.py")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
