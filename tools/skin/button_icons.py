"""The icons of the four push buttons: start and pause of both modes."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from skin.raster import (glow, new_mask, paint, reduce, rgb, stroke_line, stroke_polyline,
                         vgradient)


def badge(size, top, bottom, rim):
    s = 8
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    n = size * s
    disc = new_mask(img.size)
    ImageDraw.Draw(disc).ellipse((1 * s, 1.5 * s, n - 1 * s, n - 0.5 * s), fill=255)
    paint(img, glow(disc, 1.5 * s, 0.5), (0, 0, 0, 255))
    ImageDraw.Draw(disc).rectangle((0, 0, n, n), fill=0)
    ImageDraw.Draw(disc).ellipse((1 * s, 1 * s, n - 1 * s, n - 1 * s), fill=255)
    paint(img, disc, vgradient(img.size, [(0, rgb(top)), (1, rgb(bottom))]))
    sheen = new_mask(img.size)
    ImageDraw.Draw(sheen).ellipse((6 * s, 3 * s, n - 6 * s, n * 0.55), fill=255)
    paint(img, ImageChops.multiply(sheen, disc),
          vgradient(img.size, [(0, (255, 255, 255, 90)), (1, (255, 255, 255, 0))],
                    3 * s, int(n * 0.55)))
    rimm = new_mask(img.size)
    ImageDraw.Draw(rimm).ellipse((1 * s, 1 * s, n - 1 * s, n - 1 * s), outline=255,
                                 width=int(1.5 * s))
    paint(img, rimm, rgb(rim))
    return img, s


def draw_countdown_start():
    img, s = badge(60, "#ff7a4d", "#e0262f", "#b3202a")
    n = 60
    glass = new_mask(img.size)
    d = ImageDraw.Draw(glass)
    cx = n / 2.0
    top, bot = 15.0, 45.0
    # Frame bars.
    stroke_line(d, ((cx - 12) * s, top * s), ((cx + 12) * s, top * s), 4.6 * s)
    stroke_line(d, ((cx - 12) * s, bot * s), ((cx + 12) * s, bot * s), 4.6 * s)
    # Glass outline.
    pts_l = [((cx - 9) * s, top * s), ((cx - 9) * s, 19 * s), ((cx - 2.2) * s, 30 * s),
             ((cx - 9) * s, 41 * s), ((cx - 9) * s, bot * s)]
    pts_r = [((2 * cx - x / s) * s, y) for (x, y) in pts_l]
    stroke_polyline(d, pts_l, 4.0 * s)
    stroke_polyline(d, pts_r, 4.0 * s)
    # Sand: a small heap at the top and a pile at the bottom.
    d.polygon([((cx - 5.5) * s, 21 * s), ((cx + 5.5) * s, 21 * s), (cx * s, 28 * s)], fill=255)
    d.polygon([((cx - 7.5) * s, 42.5 * s), ((cx + 7.5) * s, 42.5 * s), ((cx + 3) * s, 37 * s),
               ((cx - 3) * s, 37 * s)], fill=255)
    stroke_line(d, (cx * s, 29 * s), (cx * s, 37 * s), 1.4 * s)
    paint(img, glow(glass, 1.2 * s, 0.6), (120, 0, 0, 255))
    paint(img, glass, (255, 255, 255, 255))
    return reduce(img, (60, 60))


def draw_countdown_pause():
    img, s = badge(60, "#5b9dff", "#1d4fd8", "#183fa8")
    bars = new_mask(img.size)
    d = ImageDraw.Draw(bars)
    for x in (23.0, 37.0):
        d.rounded_rectangle(((x - 4) * s, 17 * s, (x + 4) * s, 43 * s), radius=2.5 * s, fill=255)
    paint(img, glow(bars, 1.2 * s, 0.6), (0, 20, 90, 255))
    paint(img, bars, (255, 255, 255, 255))
    return reduce(img, (60, 60))


def draw_alarm_clock(light, mid, dark):
    """Alarm clock glyph on a 256 grid; the three colours set its hue."""
    s = 2
    n = 256 * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    cx, cy, r = 128 * s, 142 * s, 84 * s

    def circle(d, x, y, rr, **kw):
        d.ellipse((x - rr, y - rr, x + rr, y + rr), **kw)

    # Legs.
    legs = new_mask(img.size)
    ld = ImageDraw.Draw(legs)
    for sign in (-1, 1):
        a = math.radians(90 - sign * 42)
        x0, y0 = cx + (r - 6 * s) * math.cos(a), cy + (r - 6 * s) * math.sin(a)
        x1, y1 = cx + (r + 22 * s) * math.cos(a), cy + (r + 22 * s) * math.sin(a)
        stroke_line(ld, (x0, y0), (x1, y1), 20 * s)
    paint(img, legs, rgb(dark))
    # Bells: circle caps leaning out over the top, and a hammer between them.
    bells = new_mask(img.size)
    bd = ImageDraw.Draw(bells)
    for sign in (-1, 1):
        a = math.radians(-90 + sign * 46)
        bx, by = cx + (r + 14 * s) * math.cos(a), cy + (r + 14 * s) * math.sin(a)
        bd.pieslice((bx - 44 * s, by - 44 * s, bx + 44 * s, by + 44 * s),
                    -90 + sign * 46 - 90, -90 + sign * 46 + 90, fill=255)
    stroke_line(bd, (cx, cy - r - 10 * s), (cx, cy - r - 26 * s), 14 * s)
    circle(bd, cx, cy - r - 30 * s, 12 * s, fill=255)
    paint(img, glow(bells, 4 * s, 0.4), (0, 0, 0, 255))
    paint(img, bells, vgradient(img.size, [(0, rgb(light)), (1, rgb(dark))],
                                int(cy - r - 50 * s), int(cy - r + 30 * s)))
    # Body: thick coloured ring around a white face.
    body = new_mask(img.size)
    circle(ImageDraw.Draw(body), cx, cy, r, fill=255)
    paint(img, glow(body, 5 * s, 0.5), (0, 0, 0, 255))
    paint(img, body, vgradient(img.size, [(0, rgb(light)), (0.5, rgb(mid)), (1, rgb(dark))],
                               int(cy - r), int(cy + r)))
    face = new_mask(img.size)
    circle(ImageDraw.Draw(face), cx, cy, r - 20 * s, fill=255)
    paint(img, face, vgradient(img.size, [(0, rgb("#ffffff")), (1, rgb("#e9eef3"))],
                               int(cy - r), int(cy + r)))
    # Inner shadow of the face.
    inner = ImageChops.subtract(face, face.filter(ImageFilter.GaussianBlur(6 * s)).point(
        lambda v: 255 if v > 250 else v))
    paint(img, inner, (0, 0, 0, 40))
    # Hour marks and hands.
    marks = new_mask(img.size)
    md = ImageDraw.Draw(marks)
    for i in range(4):
        a = math.radians(i * 90 - 90)
        stroke_line(md, (cx + (r - 32 * s) * math.cos(a), cy + (r - 32 * s) * math.sin(a)),
                    (cx + (r - 42 * s) * math.cos(a), cy + (r - 42 * s) * math.sin(a)), 8 * s)
    paint(img, marks, rgb(dark, 160))
    hands = new_mask(img.size)
    hd = ImageDraw.Draw(hands)
    stroke_line(hd, (cx, cy), (cx, cy - 44 * s), 14 * s)
    stroke_line(hd, (cx, cy), (cx + 32 * s, cy + 14 * s), 14 * s)
    paint(img, hands, rgb(dark))
    hub = new_mask(img.size)
    circle(ImageDraw.Draw(hub), cx, cy, 11 * s, fill=255)
    paint(img, hub, rgb(mid))
    # Sheen on the ring.
    sheen = new_mask(img.size)
    ImageDraw.Draw(sheen).arc((cx - r + 7 * s, cy - r + 7 * s, cx + r - 7 * s, cy + r - 7 * s),
                              200, 290, fill=255, width=int(6 * s))
    paint(img, sheen.filter(ImageFilter.GaussianBlur(2 * s)), (255, 255, 255, 120))
    return reduce(img, (256, 256))
