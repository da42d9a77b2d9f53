"""The edit box's body and end caps, and the pictures of its context menu."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from skin.palette import ACCENT
from skin.raster import (new_mask, paint, reduce, rgb, ring_mask, rounded_mask, stroke_line,
                         stroke_polyline, vgradient)

EDIT_W, EDIT_H, EDIT_RADIUS = 262, 34, 5


def draw_edit_body(focused):
    s = 4
    w, h = EDIT_W * s, EDIT_H * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    box = (0, 0, w - 1, h - 1)
    body = rounded_mask(img.size, box, EDIT_RADIUS * s)
    paint(img, body, (255, 255, 255, 255))
    # Inset shadow along the top edge.
    inset = rounded_mask(img.size, (s, s, w - 1 - s, h - 1 - s), (EDIT_RADIUS - 1) * s)
    top_shadow = ImageChops.subtract(
        inset, rounded_mask(img.size, (s, 3 * s, w - 1 - s, h - 1 - s), (EDIT_RADIUS - 1) * s))
    paint(img, top_shadow.filter(ImageFilter.GaussianBlur(s)), (20, 40, 70, 22))
    if focused:
        paint(img, ring_mask(img.size, (s, s, w - 1 - s, h - 1 - s), (EDIT_RADIUS - 1) * s,
                             int(2 * s)), rgb(ACCENT, 60))
        paint(img, ring_mask(img.size, box, EDIT_RADIUS * s, int(1.4 * s)), rgb(ACCENT))
    else:
        paint(img, ring_mask(img.size, box, EDIT_RADIUS * s, s),
              vgradient(img.size, [(0, rgb("#9eabbd")), (1, rgb("#b9c3d0"))]))
    return reduce(img, (EDIT_W, EDIT_H))


def draw_menu_check():
    s = 8
    img = Image.new("RGBA", (18 * s, 18 * s), (0, 0, 0, 0))
    m = new_mask(img.size)
    stroke_polyline(ImageDraw.Draw(m), [(3.8 * s, 9.4 * s), (7.4 * s, 13.0 * s),
                                        (14.2 * s, 5.0 * s)], 2.2 * s)
    paint(img, m, rgb("#1f5fbf"))
    return reduce(img, (18, 18))


GLYPH_INK = rgb("#3a4657")


def draw_menu_arrow(index):
    """Seven 9 x 10 arrows: 0 right chevron (submenu), 1 left chevron,
    2 up chevron, 3 down chevron, 4 right triangle, 5 up triangle,
    6 down triangle."""
    s = 8
    w, h = 9, 10
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    m = new_mask(img.size)
    d = ImageDraw.Draw(m)
    cx, cy = 4.5, 5.0

    def P(x, y):
        return (x * s, y * s)

    if index == 0:
        stroke_polyline(d, [P(3.2, 2.0), P(6.2, 5.0), P(3.2, 8.0)], 1.5 * s)
    elif index == 1:
        stroke_polyline(d, [P(5.8, 2.0), P(2.8, 5.0), P(5.8, 8.0)], 1.5 * s)
    elif index == 2:
        stroke_polyline(d, [P(1.5, 6.5), P(cx, 3.5), P(7.5, 6.5)], 1.5 * s)
    elif index == 3:
        stroke_polyline(d, [P(1.5, 3.5), P(cx, 6.5), P(7.5, 3.5)], 1.5 * s)
    elif index == 4:
        d.polygon([P(3.0, 1.5), P(7.0, cy), P(3.0, 8.5)], fill=255)
    elif index == 5:
        d.polygon([P(1.0, 7.0), P(cx, 3.0), P(8.0, 7.0)], fill=255)
    else:
        d.polygon([P(1.0, 3.0), P(cx, 7.0), P(8.0, 3.0)], fill=255)
    paint(img, m, GLYPH_INK)
    return reduce(img, (w, h))


def draw_menu_glyph(index):
    """Six 10 x 9 glyphs: 0 cut, 1 copy, 2 paste, 3 delete, 4 select all,
    5 undo."""
    s = 8
    w, h = 10, 9
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    m = new_mask(img.size)
    d = ImageDraw.Draw(m)
    lw = 1.1 * s

    def P(x, y):
        return (x * s, y * s)

    def R(x0, y0, x1, y1):
        return (x0 * s, y0 * s, x1 * s, y1 * s)

    color = GLYPH_INK
    if index == 0:  # scissors
        stroke_line(d, P(3.0, 0.8), P(6.6, 5.6), lw)
        stroke_line(d, P(7.0, 0.8), P(3.4, 5.6), lw)
        for x in (2.6, 7.4):
            d.ellipse(R(x - 1.7, 5.2, x + 1.7, 8.4), outline=255, width=int(lw))
    elif index == 1:  # copy: two sheets
        d.rounded_rectangle(R(0.8, 0.6, 6.2, 6.2), radius=0.8 * s, outline=255, width=int(lw))
        d.rounded_rectangle(R(3.6, 2.6, 9.2, 8.4), radius=0.8 * s, fill=0)
        d.rounded_rectangle(R(3.6, 2.6, 9.2, 8.4), radius=0.8 * s, outline=255, width=int(lw))
    elif index == 2:  # paste: clipboard
        d.rounded_rectangle(R(1.2, 1.2, 8.8, 8.6), radius=1.0 * s, outline=255, width=int(lw))
        d.rounded_rectangle(R(3.2, 0.2, 6.8, 2.4), radius=0.6 * s, fill=255)
        stroke_line(d, P(3.4, 5.0), P(6.6, 5.0), 0.9 * s)
        stroke_line(d, P(3.4, 6.8), P(5.6, 6.8), 0.9 * s)
    elif index == 3:  # delete: red cross
        stroke_line(d, P(2.2, 1.2), P(7.8, 7.8), 1.5 * s)
        stroke_line(d, P(7.8, 1.2), P(2.2, 7.8), 1.5 * s)
        color = rgb("#d93636")
    elif index == 4:  # select all: dashed frame around a block
        for x0 in (0.8, 3.8, 6.8):
            stroke_line(d, P(x0, 0.8), P(x0 + 1.6, 0.8), 0.9 * s)
            stroke_line(d, P(x0, 8.2), P(x0 + 1.6, 8.2), 0.9 * s)
        for y0 in (0.8, 3.7, 6.6):
            stroke_line(d, P(0.8, y0), P(0.8, y0 + 1.6), 0.9 * s)
            stroke_line(d, P(9.2, y0), P(9.2, y0 + 1.6), 0.9 * s)
        d.rectangle(R(3.0, 3.0, 7.0, 6.0), fill=255)
    else:  # undo: curved arrow to the left
        d.arc(R(2.0, 1.8, 9.2, 8.6), 250, 110 + 360, fill=255, width=int(lw))
        d.polygon([P(0.4, 3.6), P(4.4, 0.2), P(4.6, 6.0)], fill=255)
        d.rectangle(R(0, 8.6, 10, 9), fill=0)
    paint(img, m, color)
    return reduce(img, (w, h))


def draw_menu_separator():
    s = 4
    w, h = 62, 10
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    m = new_mask(img.size)
    ImageDraw.Draw(m).rectangle((2 * s, 4 * s, (w - 2) * s - 1, 5 * s - 1), fill=255)
    paint(img, m, rgb("#cfd6e0"))
    m2 = new_mask(img.size)
    ImageDraw.Draw(m2).rectangle((2 * s, 5 * s, (w - 2) * s - 1, 6 * s - 1), fill=255)
    paint(img, m2, (255, 255, 255, 220))
    return reduce(img, (w, h))


def draw_menu_highlight():
    s = 4
    w, h = 62, 10
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    box = (0, 0, w * s - 1, h * s - 1)
    paint(img, rounded_mask(img.size, box, 3 * s),
          vgradient(img.size, [(0, rgb("#e4effd")), (1, rgb("#d3e5fb"))]))
    paint(img, ring_mask(img.size, box, 3 * s, s), rgb("#a8c8f0"))
    return reduce(img, (w, h))
