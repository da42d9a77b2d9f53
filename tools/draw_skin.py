#!/usr/bin/env python3
"""Draws every skin picture and the icon of the shutdown timer.

Run from anywhere (needs Pillow, Debian's python3-pil):

    /usr/bin/python3 tools/draw_skin.py

The output is deterministic: the only random elements (the stars of the background) come from
a generator with a fixed seed. The window's layout comes from the app's window template, and
the icon's PNGs and its SVG from one description of the emblem (tools/skin/emblem.py).

Written files:
  app/template/skin/        window background, title buttons, button icons,
                            radio box, edit box, menu and progress bar pictures
  platform/controls/skin/   the control kit's built-in push-button pictures
  app/icons/                the program icon (PNG at 48, 128, 256 and an SVG)
"""

import io
import os

from PIL import Image

from skin.background import draw_background
from skin.button_icons import draw_alarm_clock, draw_countdown_pause, draw_countdown_start
from skin.edit_box import (EDIT_H, EDIT_W, draw_edit_body, draw_menu_arrow, draw_menu_check,
                           draw_menu_glyph, draw_menu_highlight, draw_menu_separator)
from skin.emblem import SIMPLE, draw_emblem, emblem_svg
from skin.layout import ROOT
from skin.progress_bar import draw_progress_skin
from skin.push_button import draw_push_button
from skin.radio_box import draw_radio
from skin.raster import save_png
from skin.title_buttons import draw_title_button

TEMPLATE_DIR = os.path.join(ROOT, "app", "template", "skin")
KIT_DIR = os.path.join(ROOT, "platform", "controls", "skin")
ICON_DIR = os.path.join(ROOT, "app", "icons")


def write_window_pictures():
    _, stored = draw_background()
    os.makedirs(TEMPLATE_DIR, exist_ok=True)
    # The window's look keeps the softening of a quality-92 JPEG. It is stored as the lossless
    # PNG of that JPEG's decoding, so reading it needs no JPEG decoder in the program.
    jpeg = io.BytesIO()
    stored.save(jpeg, "JPEG", quality=92, progressive=False, optimize=False, subsampling=0)
    save_png(Image.open(jpeg).convert("RGB"), TEMPLATE_DIR, "background.png")

    save_png(draw_emblem(100), TEMPLATE_DIR, "title_icon.png")
    for kind in ("minimise", "close"):
        for state in ("normal", "hover", "pressed"):
            save_png(draw_title_button(kind, state), TEMPLATE_DIR,
                     f"title_{kind}_{state}.png")

    save_png(draw_countdown_start(), TEMPLATE_DIR, "icon_countdown_start.png")
    save_png(draw_countdown_pause(), TEMPLATE_DIR, "icon_countdown_pause.png")
    save_png(draw_alarm_clock("#5fe08a", "#22b357", "#13803c"), TEMPLATE_DIR,
             "icon_clock_start.png")
    save_png(draw_alarm_clock("#ff7b7b", "#e53935", "#a81d1d"), TEMPLATE_DIR,
             "icon_clock_pause.png")

    for checked in (False, True):
        for state in ("normal", "hover", "pressed"):
            name = "checked" if checked else "unchecked"
            save_png(draw_radio(checked, state), TEMPLATE_DIR, f"radio_{name}_{state}.png")

    body = draw_edit_body(False)
    save_png(body, TEMPLATE_DIR, "edit_body_normal.png")
    save_png(draw_edit_body(True), TEMPLATE_DIR, "edit_body_focus.png")
    # The end caps are the ends of the normal body, so a box drawn from caps
    # and a stretched body matches a box drawn from the body alone.
    save_png(body.crop((0, 0, 10, EDIT_H)), TEMPLATE_DIR, "edit_cap_left.png")
    save_png(body.crop((EDIT_W - 10, 0, EDIT_W, EDIT_H)), TEMPLATE_DIR, "edit_cap_right.png")
    save_png(draw_menu_check(), TEMPLATE_DIR, "menu_check.png")
    for i in range(7):
        save_png(draw_menu_arrow(i), TEMPLATE_DIR, f"menu_arrow_{i}.png")
    for i in range(6):
        save_png(draw_menu_glyph(i), TEMPLATE_DIR, f"menu_glyph_{i}.png")
    save_png(draw_menu_separator(), TEMPLATE_DIR, "menu_separator.png")
    save_png(draw_menu_highlight(), TEMPLATE_DIR, "menu_highlight.png")

    save_png(draw_progress_skin(), TEMPLATE_DIR, "progress_skin.png")


def write_kit_pictures():
    for state in ("normal", "hover", "pressed", "disabled"):
        save_png(draw_push_button(state), KIT_DIR, f"button_{state}.png")


def write_icons():
    save_png(draw_emblem(256), ICON_DIR, "shutdown-timer.png")
    save_png(draw_emblem(128), ICON_DIR, "shutdown-timer-128.png")
    save_png(draw_emblem(48, SIMPLE), ICON_DIR, "shutdown-timer-48.png")
    with open(os.path.join(ICON_DIR, "shutdown-timer.svg"), "w", encoding="utf-8") as f:
        f.write(emblem_svg())


def main():
    write_window_pictures()
    write_kit_pictures()
    write_icons()


if __name__ == "__main__":
    main()
