"""The window's layout as the background needs it, read from the app's window template, so a
control moved there moves the panel drawn behind it."""

import json
import os
from dataclasses import dataclass

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATE = os.path.join(ROOT, "app", "template", "main_window.json")

STATUS_LINE = "标签EX3"  # the label on the dark footer
PANEL_MARGIN = 7  # the panel's top edge above its highest control
FOOTER_MARGIN = 10  # the footer's top edge above the status line
UNDRAWN_KINDS = {"WindowEx", "Timer"}  # the frame itself and controls with nothing to show


@dataclass(frozen=True)
class WindowLayout:
    size: tuple  # width, height
    panel_top: int  # the light panel behind the rows of controls starts here
    footer_top: int  # the dark footer behind the status line starts here


def read_layout(path=TEMPLATE):
    with open(path, encoding="utf-8") as source:
        window = json.load(source)["windows"][0]
    controls = {control["name"]: control for control in window["controls"]}
    panel = [control for control in window["controls"]
             if control["kind"] not in UNDRAWN_KINDS and control.get("visible", True)
             and control["name"] != STATUS_LINE]
    return WindowLayout(
        size=tuple(window["size"]),
        panel_top=min(control["place"][1] for control in panel) - PANEL_MARGIN,
        footer_top=controls[STATUS_LINE]["place"][1] - FOOTER_MARGIN)


WINDOW = read_layout()
