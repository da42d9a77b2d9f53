#!/usr/bin/env python3
"""Draws every skin picture and the icon of the shutdown timer.

Run from the repository root:

    /usr/bin/python3 tools/draw_skin.py

The output is deterministic: the only random elements (the stars of the
background) come from a generator with a fixed seed.  Every picture is drawn
at a multiple of its final size and reduced with a Lanczos filter, so edges
come out anti-aliased.

Written files:
  app/template/skin/        window background, title buttons, button icons,
                            radio box, edit box, menu and progress bar pictures
  platform/controls/skin/   the control kit's built-in push-button pictures
  app/icons/                the program icon (PNG at 48, 128, 256 and an SVG)
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEMPLATE_DIR = os.path.join(ROOT, "app", "template", "skin")
KIT_DIR = os.path.join(ROOT, "platform", "controls", "skin")
ICON_DIR = os.path.join(ROOT, "app", "icons")

# Window geometry the background is designed for, and the stored size of
# the picture (the program stretches the stored picture to the window).
WINDOW_W, WINDOW_H = 265, 496
BACKGROUND_STORED = (306, 447)
TITLE_H = 30
PANEL_TOP = 189  # light panel behind the rows of controls
PANEL_BOTTOM = 446  # dark footer behind the status line starts here
CLOCK_CX, CLOCK_CY, CLOCK_R = 132.5, 110.0, 58.0

# Palette
NIGHT_TOP = "#111a2c"
NIGHT_MID = "#172742"
NIGHT_LOW = "#1c3556"
ACCENT = "#2f7de1"
CYAN = "#35d0f0"
GREEN = "#4ade80"


# --------------------------------------------------------------------------
# Colour and image helpers
# --------------------------------------------------------------------------


def rgb(hexstr, alpha=255):
    hexstr = hexstr.lstrip("#")
    return (int(hexstr[0:2], 16), int(hexstr[2:4], 16), int(hexstr[4:6], 16), alpha)


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def color_at(stops, t):
    """Colour of a gradient at position t; stops is a list of (pos, rgba)."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 1.0)
    return stops[-1][1]


def vgradient(size, stops, y0=0, y1=None):
    """RGBA image of the given size with a vertical gradient from y0 to y1."""
    w, h = size
    y1 = h if y1 is None else y1
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        column.putpixel((0, y), color_at(stops, (y + 0.5 - y0) / max(1, y1 - y0)))
    return column.resize((w, h), Image.NEAREST)


def hgradient(size, stops):
    w, h = size
    row = Image.new("RGBA", (w, 1))
    for x in range(w):
        row.putpixel((x, 0), color_at(stops, (x + 0.5) / w))
    return row.resize((w, h), Image.NEAREST)


def conic_gradient(size, center, stops, start_deg=-90.0):
    """Colour follows the angle around center, clockwise from start_deg."""
    w, h = size
    cx, cy = center
    img = Image.new("RGBA", size)
    data = []
    for y in range(h):
        for x in range(w):
            ang = math.degrees(math.atan2(y + 0.5 - cy, x + 0.5 - cx)) - start_deg
            data.append(color_at(stops, (ang % 360.0) / 360.0))
    img.putdata(data)
    return img


def radial_alpha(size, center, radius, inner_alpha, power=1.6):
    """L mask falling from inner_alpha at center to 0 at radius."""
    w, h = size
    small = 128
    grad = Image.new("L", (small, small))
    px = []
    for y in range(small):
        for x in range(small):
            d = math.hypot(x + 0.5 - small / 2, y + 0.5 - small / 2) / (small / 2)
            px.append(int(inner_alpha * max(0.0, 1.0 - d) ** power))
    grad.putdata(px)
    d = int(round(radius * 2))
    grad = grad.resize((d, d), Image.BICUBIC)
    mask = Image.new("L", size, 0)
    mask.paste(grad, (int(round(center[0] - radius)), int(round(center[1] - radius))))
    return mask


def new_mask(size):
    return Image.new("L", size, 0)


def paint(base, mask, fill):
    """Composite fill (colour or RGBA image) onto base through the L mask."""
    if isinstance(fill, tuple):
        src = Image.new("RGBA", base.size, fill)
    else:
        src = fill.copy()
    src.putalpha(ImageChops.multiply(src.getchannel("A"), mask))
    base.alpha_composite(src)


def reduce(img, size):
    """Downsample with Lanczos on premultiplied alpha."""
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def glow(mask, radius, alpha_gain=1.0):
    g = mask.filter(ImageFilter.GaussianBlur(radius))
    if alpha_gain != 1.0:
        g = g.point(lambda v: min(255, int(v * alpha_gain)))
    return g


def rounded_mask(size, box, radius):
    m = new_mask(size)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def ring_mask(size, box, radius, width):
    """Mask of a rounded-rectangle outline of the given width inside box."""
    outer = rounded_mask(size, box, radius)
    x0, y0, x1, y1 = box
    inner = rounded_mask(size, (x0 + width, y0 + width, x1 - width, y1 - width),
                         max(0, radius - width))
    return ImageChops.subtract(outer, inner)


def stroke_line(draw, p0, p1, width, fill=255):
    """Line with round caps."""
    draw.line([p0, p1], fill=fill, width=int(round(width)))
    r = width / 2.0
    for (x, y) in (p0, p1):
        draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)


def stroke_arc(draw, center, radius, start, end, width, fill=255, caps=True):
    """Arc (degrees, clockwise from 3 o'clock) with optional round caps."""
    cx, cy = center
    draw.arc((cx - radius - width / 2, cy - radius - width / 2,
              cx + radius + width / 2, cy + radius + width / 2),
             start, end, fill=fill, width=int(round(width)))
    if caps:
        for a in (start, end):
            x = cx + radius * math.cos(math.radians(a))
            y = cy + radius * math.sin(math.radians(a))
            draw.ellipse((x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=fill)


def stroke_polyline(draw, points, width, fill=255):
    for a, b in zip(points, points[1:]):
        stroke_line(draw, a, b, width, fill)


def save_png(img, directory, name):
    os.makedirs(directory, exist_ok=True)
    img.save(os.path.join(directory, name), "PNG", optimize=True)


# --------------------------------------------------------------------------
# Shared motifs
# --------------------------------------------------------------------------


def power_symbol_mask(size, center, radius, width):
    """The power symbol: an open ring with a bar through its gap."""
    m = new_mask(size)
    d = ImageDraw.Draw(m)
    cx, cy = center
    stroke_arc(d, center, radius, -50, 230, width)
    stroke_line(d, (cx, cy - radius * 1.28), (cx, cy - radius * 0.22), width)
    return m


def draw_emblem(size, detail=True):
    """The program's emblem: a night-blue tile with a clock dial, a countdown
    arc and the power symbol.  Drawn at 4x of size and reduced."""
    s = 4
    big = size * s
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    u = big / 256.0  # design unit: the emblem is designed on a 256 grid
    box = (8 * u, 8 * u, 248 * u, 248 * u)
    tile = rounded_mask(img.size, box, 54 * u)
    # Soft shadow under the tile.
    shadow = rounded_mask(img.size, (box[0], box[1] + 5 * u, box[2], box[3] + 5 * u), 54 * u)
    paint(img, glow(shadow, 5 * u, 0.5), (5, 10, 20, 255))
    paint(img, tile, vgradient(img.size, [(0, rgb("#24456f")), (0.55, rgb("#172a48")),
                                          (1, rgb("#0e1729"))], int(box[1]), int(box[3])))
    # Top sheen.
    sheen = rounded_mask(img.size, (box[0], box[1], box[2], 128 * u), 54 * u)
    paint(img, ImageChops.multiply(sheen, tile),
          vgradient(img.size, [(0, (255, 255, 255, 40)), (1, (255, 255, 255, 0))],
                    int(box[1]), int(128 * u)))
    # Rim.
    paint(img, ring_mask(img.size, box, 54 * u, max(1, 2.5 * u)), (255, 255, 255, 38))

    c = (128 * u, 130 * u)
    # Dial glow.
    paint(img, radial_alpha(img.size, c, 110 * u, 110), rgb(CYAN))
    # Ticks.
    tick = new_mask(img.size)
    td = ImageDraw.Draw(tick)
    n_ticks = 12 if detail else 4
    for i in range(n_ticks):
        a = math.radians(i * 360.0 / n_ticks - 90)
        r0, r1 = (74 * u, 84 * u) if (i * 12 // n_ticks) % 3 else (70 * u, 84 * u)
        if not detail:
            r0, r1 = 70 * u, 84 * u
        stroke_line(td, (c[0] + r0 * math.cos(a), c[1] + r0 * math.sin(a)),
                    (c[0] + r1 * math.cos(a), c[1] + r1 * math.sin(a)),
                    (7 if detail else 10) * u)
    paint(img, tick, (220, 235, 255, 170))
    # Countdown arc from 12 o'clock clockwise, cyan to green.
    arc = new_mask(img.size)
    stroke_arc(ImageDraw.Draw(arc), c, 100 * u, -90, 200, (15 if detail else 20) * u)
    cone = conic_gradient(img.size, c, [(0, rgb(CYAN)), (0.8, rgb(GREEN)), (1, rgb(GREEN))])
    paint(img, glow(arc, 6 * u, 0.7), rgb("#3be0c0"))
    paint(img, arc, cone)
    # Power symbol.
    pw = power_symbol_mask(img.size, (c[0], c[1] + 4 * u), 40 * u, (17 if detail else 22) * u)
    paint(img, glow(pw, 8 * u, 0.9), rgb(CYAN))
    paint(img, pw, vgradient(img.size, [(0, rgb("#ffffff")), (1, rgb("#c9f3ff"))],
                             int(c[1] - 55 * u), int(c[1] + 50 * u)))
    return reduce(img, (size, size))


EMBLEM_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="tile" x1="0" y1="8" x2="0" y2="248" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#24456f"/>
      <stop offset="0.55" stop-color="#172a48"/>
      <stop offset="1" stop-color="#0e1729"/>
    </linearGradient>
    <linearGradient id="sheen" x1="0" y1="8" x2="0" y2="128" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.16"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
    <radialGradient id="dialglow" cx="128" cy="130" r="110" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#35d0f0" stop-opacity="0.43"/>
      <stop offset="1" stop-color="#35d0f0" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="arc" x1="128" y1="30" x2="40" y2="200" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#35d0f0"/>
      <stop offset="1" stop-color="#4ade80"/>
    </linearGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="6"/>
    </filter>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="54" fill="url(#tile)"/>
  <rect x="8" y="8" width="240" height="120" rx="54" fill="url(#sheen)"/>
  <rect x="9.25" y="9.25" width="237.5" height="237.5" rx="52.75" fill="none"
        stroke="#ffffff" stroke-opacity="0.15" stroke-width="2.5"/>
  <circle cx="128" cy="130" r="110" fill="url(#dialglow)"/>
  <g stroke="#dcebff" stroke-opacity="0.67" stroke-width="7" stroke-linecap="round">
__TICKS__
  </g>
  <path d="__ARC__" fill="none" stroke="url(#arc)" stroke-width="15" stroke-linecap="round"/>
  <g fill="none" stroke="#35d0f0" stroke-width="17" stroke-linecap="round" filter="url(#soft)"
     opacity="0.8">
    <path d="__POWER_RING__"/>
    <path d="__POWER_BAR__"/>
  </g>
  <g fill="none" stroke="#ffffff" stroke-width="17" stroke-linecap="round">
    <path d="__POWER_RING__"/>
    <path d="__POWER_BAR__"/>
  </g>
</svg>
"""


def arc_path(cx, cy, r, start, end):
    """SVG path of a clockwise arc between two angles in degrees."""
    x0 = cx + r * math.cos(math.radians(start))
    y0 = cy + r * math.sin(math.radians(start))
    x1 = cx + r * math.cos(math.radians(end))
    y1 = cy + r * math.sin(math.radians(end))
    large = 1 if (end - start) % 360 > 180 else 0
    return f"M {x0:.2f} {y0:.2f} A {r:.2f} {r:.2f} 0 {large} 1 {x1:.2f} {y1:.2f}"


def emblem_svg():
    ticks = []
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = 70 if i % 3 == 0 else 74
        ticks.append(
            f'    <line x1="{128 + r0 * math.cos(a):.2f}" y1="{130 + r0 * math.sin(a):.2f}" '
            f'x2="{128 + 84 * math.cos(a):.2f}" y2="{130 + 84 * math.sin(a):.2f}"/>')
    return (EMBLEM_SVG.replace("__TICKS__", "\n".join(ticks))
            .replace("__ARC__", arc_path(128, 130, 100, -90, 200))
            .replace("__POWER_RING__", arc_path(128, 134, 40, -50, 230))
            .replace("__POWER_BAR__", "M 128 82.8 L 128 125.2"))


# --------------------------------------------------------------------------
# Window background
# --------------------------------------------------------------------------


def draw_background():
    s = 4
    W, H = WINDOW_W * s, WINDOW_H * s
    img = vgradient((W, H), [(0, rgb(NIGHT_TOP)), (0.06, rgb(NIGHT_TOP)),
                             (0.22, rgb(NIGHT_MID)), (0.40, rgb(NIGHT_LOW)),
                             (1, rgb(NIGHT_LOW))])
    cx, cy, cr = CLOCK_CX * s, CLOCK_CY * s, CLOCK_R * s

    # Broad glows: cyan behind the dial, violet in the top right corner.
    paint(img, radial_alpha(img.size, (cx, cy + 4 * s), 150 * s, 95, 1.8), rgb("#2a8fd0"))
    paint(img, radial_alpha(img.size, (250 * s, 40 * s), 120 * s, 60, 2.0), rgb("#6d4bd8"))
    paint(img, radial_alpha(img.size, (10 * s, 180 * s), 110 * s, 50, 2.0), rgb("#1fb5a5"))

    # Stars, kept off the dial and the title buttons.
    rnd = random.Random(20240611)
    stars = new_mask(img.size)
    sd = ImageDraw.Draw(stars)
    placed = 0
    while placed < 46:
        x = rnd.uniform(6, WINDOW_W - 6)
        y = rnd.uniform(8, PANEL_TOP - 8)
        if math.hypot(x - CLOCK_CX, y - CLOCK_CY) < CLOCK_R + 22:
            continue
        if x > 196 and y < 30:
            continue
        r = rnd.choice([0.45, 0.55, 0.65, 0.8, 1.0])
        a = rnd.randint(70, 210)
        sd.ellipse(((x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s), fill=a)
        placed += 1
    paint(img, glow(stars, 3, 1.0), (190, 225, 255, 255))
    paint(img, stars, (235, 245, 255, 255))

    # Twinkles: four-point sparkles.
    sparkle = new_mask(img.size)
    sp = ImageDraw.Draw(sparkle)
    for (x, y, r) in ((222, 150, 5.0), (34, 132, 3.6), (200, 58, 3.0)):
        x, y, r = x * s, y * s, r * s
        sp.polygon([(x, y - r), (x + r * 0.22, y - r * 0.22), (x + r, y),
                    (x + r * 0.22, y + r * 0.22), (x, y + r), (x - r * 0.22, y + r * 0.22),
                    (x - r, y), (x - r * 0.22, y - r * 0.22)], fill=200)
    paint(img, glow(sparkle, 6, 1.0), rgb("#9fe8ff"))
    paint(img, sparkle, (240, 250, 255, 255))

    # Crescent moon at the left.
    mx, my, mr = 40 * s, 68 * s, 12 * s
    moon = new_mask(img.size)
    ImageDraw.Draw(moon).ellipse((mx - mr, my - mr, mx + mr, my + mr), fill=255)
    bite = new_mask(img.size)
    ImageDraw.Draw(bite).ellipse((mx - mr + 6 * s, my - mr - 4 * s, mx + mr + 6 * s,
                                  my + mr - 4 * s), fill=255)
    moon = ImageChops.subtract(moon, bite)
    paint(img, radial_alpha(img.size, (mx, my), 34 * s, 70, 2.0), rgb("#ffe3a0"))
    paint(img, moon, vgradient(img.size, [(0, rgb("#fff4cf")), (1, rgb("#ffd27a"))],
                               int(my - mr), int(my + mr)))

    # Two ranges of hills along the bottom of the sky, the nearer one darker.
    for base, waves, top_color, low_color in (
            (166.0, ((9.0, 1.3, 0.4), (4.0, 3.1, 1.9)), "#24456d", "#1b3556"),
            (178.0, ((6.0, 0.9, 2.6), (3.0, 2.3, 0.3)), "#17304f", "#12243c")):
        pts = []
        for i in range(0, WINDOW_W * s + 1, 2):
            x = i / s
            y = base - sum(a * math.sin(x / WINDOW_W * 2 * math.pi * f + ph)
                           for a, f, ph in waves)
            pts.append((i, y * s))
        pts += [(W, (PANEL_TOP + 8) * s), (0, (PANEL_TOP + 8) * s)]
        hill = new_mask(img.size)
        ImageDraw.Draw(hill).polygon(pts, fill=255)
        paint(img, hill, vgradient(img.size, [(0, rgb(top_color)), (1, rgb(low_color))],
                                   int((base - 14) * s), PANEL_TOP * s))
        crest = new_mask(img.size)
        ImageDraw.Draw(crest).line(pts[:-2], fill=255, width=int(0.8 * s))
        paint(img, crest, (140, 200, 255, 40))

    # Orbit rings around the dial.
    orbit = new_mask(img.size)
    od = ImageDraw.Draw(orbit)
    for r, w, a in ((cr + 16 * s, 1.0 * s, 46), (cr + 30 * s, 0.8 * s, 26)):
        od.ellipse((cx - r, cy - r, cx + r, cy + r), outline=a, width=int(w))
    # Dots on the outer orbit.
    for ang, rr in ((-20, 2.2), (160, 1.6), (215, 1.3)):
        r = cr + 30 * s
        x = cx + r * math.cos(math.radians(ang))
        y = cy + r * math.sin(math.radians(ang))
        od.ellipse((x - rr * s, y - rr * s, x + rr * s, y + rr * s), fill=150)
    paint(img, orbit, rgb("#9fd8ff"))

    # The dial: a dark glass disc with a light rim.
    face = new_mask(img.size)
    ImageDraw.Draw(face).ellipse((cx - cr, cy - cr, cx + cr, cy + cr), fill=255)
    shadow = face.filter(ImageFilter.GaussianBlur(8 * s))
    paint(img, shadow, (4, 10, 22, 150))
    paint(img, face, vgradient(img.size, [(0, rgb("#20385c", 245)), (1, rgb("#0d1728", 245))],
                               int(cy - cr), int(cy + cr)))
    paint(img, ImageChops.multiply(face, radial_alpha(img.size, (cx, cy - 8 * s), cr * 1.1, 120,
                                                      1.4)), rgb("#2b6fa8"))
    rim = new_mask(img.size)
    ImageDraw.Draw(rim).ellipse((cx - cr, cy - cr, cx + cr, cy + cr), outline=255,
                                width=int(1.6 * s))
    paint(img, rim, vgradient(img.size, [(0, (170, 215, 255, 170)), (1, (90, 130, 190, 90))],
                              int(cy - cr), int(cy + cr)))

    # Minute ticks.
    ticks_minor = new_mask(img.size)
    ticks_major = new_mask(img.size)
    tmi, tma = ImageDraw.Draw(ticks_minor), ImageDraw.Draw(ticks_major)
    for i in range(60):
        a = math.radians(i * 6 - 90)
        if i % 5 == 0:
            r0, r1, w, d = cr - 13 * s, cr - 6 * s, 2.0 * s, tma
        else:
            r0, r1, w, d = cr - 9.5 * s, cr - 6 * s, 0.9 * s, tmi
        stroke_line(d, (cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                    (cx + r1 * math.cos(a), cy + r1 * math.sin(a)), w)
    paint(img, ticks_minor, (170, 200, 235, 120))
    paint(img, ticks_major, (235, 245, 255, 225))

    # Countdown arc outside the dial: faint track, bright cyan-to-green arc.
    ar = cr + 7 * s
    track = new_mask(img.size)
    stroke_arc(ImageDraw.Draw(track), (cx, cy), ar, 0, 360, 3.2 * s, caps=False)
    paint(img, track, (255, 255, 255, 26))
    arc = new_mask(img.size)
    stroke_arc(ImageDraw.Draw(arc), (cx, cy), ar, -90, 195, 3.6 * s)
    pad = int(ar + 20 * s)
    region = (int(cx - pad), int(cy - pad), int(cx + pad), int(cy + pad))
    cone_small = conic_gradient((2 * pad // 4, 2 * pad // 4), (pad / 4, pad / 4),
                                [(0, rgb(CYAN)), (0.79, rgb(GREEN)), (1, rgb(GREEN))])
    cone = Image.new("RGBA", img.size, (0, 0, 0, 0))
    cone.paste(cone_small.resize((2 * pad, 2 * pad), Image.BICUBIC), region[:2])
    paint(img, glow(arc, 5 * s, 0.9), rgb("#34e3c4"))
    paint(img, arc, cone)
    # Knob at the end of the arc.
    ka = math.radians(195)
    kx, ky = cx + ar * math.cos(ka), cy + ar * math.sin(ka)
    knob = new_mask(img.size)
    ImageDraw.Draw(knob).ellipse((kx - 4.2 * s, ky - 4.2 * s, kx + 4.2 * s, ky + 4.2 * s),
                                 fill=255)
    paint(img, glow(knob, 5 * s, 1.2), rgb(GREEN))
    paint(img, knob, (255, 255, 255, 255))

    # Power symbol in the middle of the dial.
    pw = power_symbol_mask(img.size, (cx, cy + 3 * s), 19 * s, 5.2 * s)
    paint(img, glow(pw, 7 * s, 1.1), rgb(CYAN))
    paint(img, pw, vgradient(img.size, [(0, rgb("#ffffff")), (1, rgb("#bdf0ff"))],
                             int(cy - 24 * s), int(cy + 24 * s)))

    # Title strip: a slightly darker band with a hairline below it.
    strip = new_mask(img.size)
    ImageDraw.Draw(strip).rectangle((0, 0, W, TITLE_H * s), fill=255)
    paint(img, strip, vgradient(img.size, [(0, (6, 10, 20, 120)), (1, (6, 10, 20, 60))],
                                0, TITLE_H * s))
    line = new_mask(img.size)
    ImageDraw.Draw(line).rectangle((0, TITLE_H * s, W, (TITLE_H + 1) * s - 1), fill=255)
    paint(img, line, hgradient(img.size, [(0, (255, 255, 255, 0)), (0.5, (160, 210, 255, 50)),
                                          (1, (255, 255, 255, 0))]))

    # Light panel behind the rows of controls, rounded at its four corners.
    pr = 12 * s
    panel_box = (0, PANEL_TOP * s, W - 1, PANEL_BOTTOM * s)
    panel = rounded_mask(img.size, panel_box, pr)
    shade = rounded_mask(img.size, (0, PANEL_TOP * s - 3 * s, W - 1, PANEL_BOTTOM * s), pr)
    paint(img, glow(shade, 4 * s, 0.6), (0, 0, 0, 255))
    paint(img, panel, vgradient(img.size, [(0, rgb("#fbfcfe")), (0.5, rgb("#f2f5f9")),
                                           (1, rgb("#e6ebf2"))],
                                PANEL_TOP * s, PANEL_BOTTOM * s))
    # Inner top highlight and soft edge.
    edge = ring_mask(img.size, panel_box, pr, int(1.0 * s))
    paint(img, edge, vgradient(img.size, [(0, (255, 255, 255, 255)), (0.15, (200, 210, 225, 140)),
                                          (1, (150, 165, 185, 160))],
                               PANEL_TOP * s, PANEL_BOTTOM * s))

    # Footer behind the status line: dark, with a thin accent line on top.
    foot_top = PANEL_BOTTOM + 5
    accent = new_mask(img.size)
    ImageDraw.Draw(accent).rounded_rectangle((6 * s, foot_top * s, W - 6 * s,
                                              foot_top * s + int(1.6 * s)), radius=s, fill=255)
    paint(img, glow(accent, 3 * s, 1.0), rgb("#2fd3c4"))
    paint(img, accent, hgradient(img.size, [(0, rgb(CYAN, 0)), (0.15, rgb(CYAN)),
                                            (0.85, rgb(GREEN)), (1, rgb(GREEN, 0))]))
    fshade = new_mask(img.size)
    ImageDraw.Draw(fshade).rectangle((0, (foot_top + 2) * s, W, H), fill=255)
    paint(img, fshade, vgradient(img.size, [(0, (6, 12, 24, 40)), (1, (4, 8, 16, 150))],
                                 (foot_top + 2) * s, H))

    # Window outline: a dark hairline with a faint inner light line.
    outline = new_mask(img.size)
    ImageDraw.Draw(outline).rectangle((0, 0, W - 1, H - 1), outline=255, width=s)
    paint(img, outline, rgb("#0a101c", 230))

    final = reduce(img, (WINDOW_W, WINDOW_H))
    stored = reduce(img, BACKGROUND_STORED).convert("RGB")
    return final, stored


# --------------------------------------------------------------------------
# Title-strip buttons (29 x 24)
# --------------------------------------------------------------------------


def draw_title_button(kind, state):
    s = 8
    w, h = 29, 24
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    box = (1 * s, 1 * s, (w - 1) * s - 1, (h - 1) * s - 1)
    hover_fill = {"minimise": (255, 255, 255, 46), "close": rgb("#e5484d", 235)}
    pressed_fill = {"minimise": (255, 255, 255, 24), "close": rgb("#b4262f", 240)}
    if state != "normal":
        fill = hover_fill[kind] if state == "hover" else pressed_fill[kind]
        paint(img, rounded_mask(img.size, box, 5 * s), fill)
        if state == "hover":
            paint(img, ring_mask(img.size, box, 5 * s, s),
                  (255, 255, 255, 40) if kind == "minimise" else (255, 140, 140, 110))
    glyph = new_mask(img.size)
    d = ImageDraw.Draw(glyph)
    cx, cy = w * s / 2.0, h * s / 2.0
    off = 0.6 * s if state == "pressed" else 0
    if kind == "minimise":
        stroke_line(d, (cx - 5 * s, cy + 3.5 * s + off), (cx + 5 * s, cy + 3.5 * s + off),
                    1.8 * s)
    else:
        r = 4.6 * s
        stroke_line(d, (cx - r, cy - r + off), (cx + r, cy + r + off), 1.8 * s)
        stroke_line(d, (cx - r, cy + r + off), (cx + r, cy - r + off), 1.8 * s)
    color = (255, 255, 255, 255) if state != "normal" else (214, 226, 242, 235)
    paint(img, glyph, color)
    return reduce(img, (w, h))


# --------------------------------------------------------------------------
# Button icons
# --------------------------------------------------------------------------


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


# --------------------------------------------------------------------------
# Radio box (15 x 15)
# --------------------------------------------------------------------------


def draw_radio(checked, state):
    s = 8
    n = 15 * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    box = (0.5 * s, 0.5 * s, n - 0.5 * s, n - 0.5 * s)
    disc = new_mask(img.size)
    ImageDraw.Draw(disc).ellipse(box, fill=255)
    rim = new_mask(img.size)
    ImageDraw.Draw(rim).ellipse(box, outline=255, width=int(1.1 * s))
    dot = new_mask(img.size)
    c = n / 2.0
    if not checked:
        fills = {"normal": [(0, rgb("#ffffff")), (1, rgb("#e8edf3"))],
                 "hover": [(0, rgb("#ffffff")), (1, rgb("#dcebff"))],
                 "pressed": [(0, rgb("#cfe0f8")), (1, rgb("#e6effb"))]}
        rims = {"normal": rgb("#8593a6"), "hover": rgb(ACCENT), "pressed": rgb("#1f5fbf")}
        paint(img, disc, vgradient(img.size, fills[state]))
        paint(img, rim, rims[state])
        if state == "hover":
            rr = 2.2 * s
            ImageDraw.Draw(dot).ellipse((c - rr, c - rr, c + rr, c + rr), fill=255)
            paint(img, dot, rgb(ACCENT, 90))
    else:
        fills = {"normal": [(0, rgb("#4d95f0")), (1, rgb("#1f66d1"))],
                 "hover": [(0, rgb("#6aabff")), (1, rgb("#2f7de1"))],
                 "pressed": [(0, rgb("#1d5bbd")), (1, rgb("#184fa4"))]}
        rims = {"normal": rgb("#1a57b5"), "hover": rgb("#2468cc"), "pressed": rgb("#143f85")}
        radius = {"normal": 3.0, "hover": 3.4, "pressed": 2.6}[state]
        paint(img, disc, vgradient(img.size, fills[state]))
        paint(img, rim, rims[state])
        rr = radius * s
        ImageDraw.Draw(dot).ellipse((c - rr, c - rr, c + rr, c + rr), fill=255)
        paint(img, glow(dot, 0.8 * s, 0.5), (0, 20, 70, 255))
        paint(img, dot, (255, 255, 255, 255))
    return reduce(img, (15, 15))


# --------------------------------------------------------------------------
# Edit box and its menu
# --------------------------------------------------------------------------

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


# --------------------------------------------------------------------------
# Progress bar skin (500 x 400: track above, fill below)
# --------------------------------------------------------------------------


def elliptic_rounded(size, box, rx, ry, draw_fn):
    """Draw a shape with corner radii rx, ry: drawn stretched so the corners
    are circular, then squeezed back horizontally."""
    k = ry / rx
    w, h = size
    big = Image.new("RGBA", (int(round(w * k)), h), (0, 0, 0, 0))
    x0, y0, x1, y1 = box
    draw_fn(big, (x0 * k, y0, x1 * k, y1), ry, k)
    return big.resize(size, Image.LANCZOS)


def draw_progress_half(fill):
    s = 2
    w, h = 500 * s, 200 * s
    rx, ry = 40 * s, 60 * s

    def draw(big, box, r, k):
        outer = rounded_mask(big.size, box, r)
        bw = 9 * s  # border, about 1 px once the bar is 24 px high
        x0, y0, x1, y1 = box
        inner_box = (x0 + bw, y0 + bw, x1 - bw, y1 - bw)
        inner = rounded_mask(big.size, inner_box, r - bw)
        if fill:
            paint(big, outer, rgb("#34b58a"))
            paint(big, inner, vgradient(big.size, [(0, rgb("#d8fbe9")), (0.45, rgb("#9eedc8")),
                                                   (0.55, rgb("#86e3bb")),
                                                   (1, rgb("#a9efd3"))],
                                        int(y0), int(y1)))
            gloss = rounded_mask(big.size, (x0 + 2 * bw, y0 + 1.5 * bw, x1 - 2 * bw,
                                            y0 + (y1 - y0) * 0.46), r - 2 * bw)
            paint(big, gloss, vgradient(big.size, [(0, (255, 255, 255, 150)),
                                                   (1, (255, 255, 255, 30))],
                                        int(y0), int(y0 + (y1 - y0) * 0.46)))
        else:
            paint(big, outer, rgb("#b3bdca"))
            paint(big, inner, vgradient(big.size, [(0, rgb("#d9dfe7")), (0.3, rgb("#e9edf2")),
                                                   (1, rgb("#f7f9fb"))],
                                        int(y0), int(y1)))
            top = ImageChops.subtract(inner, rounded_mask(big.size, (inner_box[0],
                                                                     inner_box[1] + 14 * s,
                                                                     inner_box[2],
                                                                     inner_box[3]), r - bw))
            paint(big, top.filter(ImageFilter.GaussianBlur(6 * s)), (40, 60, 90, 60))

    img = elliptic_rounded((w, h), (0, 0, w - 1, h - 1), rx, ry, draw)
    return reduce(img, (500, 200))


def draw_progress_skin():
    out = Image.new("RGBA", (500, 400), (0, 0, 0, 0))
    out.alpha_composite(draw_progress_half(False), (0, 0))
    out.alpha_composite(draw_progress_half(True), (0, 200))
    return out


# --------------------------------------------------------------------------
# The kit's built-in push button (120 x 40, 10 px margins)
# --------------------------------------------------------------------------


def draw_push_button(state):
    s = 4
    w, h = 120 * s, 40 * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    r = 7 * s
    box = (0, 0, w - 1, h - 1 - s)
    drop = rounded_mask(img.size, (0, s, w - 1, h - 1), r)
    looks = {
        "normal": dict(fill=[(0, rgb("#ffffff")), (0.5, rgb("#f5f7fa")), (1, rgb("#e3e9f0"))],
                       border=[(0, rgb("#b9c4d2")), (1, rgb("#98a6b8"))], hl=220, drop=40),
        "hover": dict(fill=[(0, rgb("#ffffff")), (0.5, rgb("#f1f7ff")), (1, rgb("#d8e8fd"))],
                      border=[(0, rgb("#78aef0")), (1, rgb("#4f8fe0"))], hl=255, drop=55),
        "pressed": dict(fill=[(0, rgb("#d3dde9")), (0.35, rgb("#e2e9f1")), (1, rgb("#eef2f7"))],
                        border=[(0, rgb("#7b8fa8")), (1, rgb("#9aabbf"))], hl=0, drop=0),
        "disabled": dict(fill=[(0, rgb("#eef0f3")), (1, rgb("#e8ebef"))],
                         border=[(0, rgb("#ccd2da")), (1, rgb("#ccd2da"))], hl=0, drop=0),
    }[state]
    if state == "pressed":
        box = (0, s, w - 1, h - 1)
    if looks["drop"]:
        paint(img, drop, (10, 25, 50, looks["drop"]))
    body = rounded_mask(img.size, box, r)
    paint(img, body, vgradient(img.size, looks["fill"], int(box[1]), int(box[3])))
    x0, y0, x1, y1 = box
    if looks["hl"]:
        hl = ring_mask(img.size, (x0 + s, y0 + s, x1 - s, y1 - s), r - s, s)
        paint(img, hl, vgradient(img.size, [(0, (255, 255, 255, looks["hl"])),
                                            (0.5, (255, 255, 255, 40)),
                                            (1, (255, 255, 255, 0))], int(y0), int(y1)))
    if state == "pressed":
        inner = rounded_mask(img.size, (x0 + s, y0 + s, x1 - s, y1 - s), r - s)
        top = ImageChops.subtract(inner, rounded_mask(img.size, (x0 + s, y0 + 4 * s, x1 - s,
                                                                 y1 - s), r - s))
        paint(img, top.filter(ImageFilter.GaussianBlur(1.5 * s)), (20, 40, 70, 50))
    paint(img, ring_mask(img.size, box, r, s),
          vgradient(img.size, looks["border"], int(y0), int(y1)))
    return reduce(img, (120, 40))


# --------------------------------------------------------------------------
# Main
# --------------------------------------------------------------------------


def main():
    _, stored = draw_background()
    os.makedirs(TEMPLATE_DIR, exist_ok=True)
    stored.save(os.path.join(TEMPLATE_DIR, "background.jpg"), "JPEG", quality=92,
                progressive=False, optimize=False, subsampling=0)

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

    for state in ("normal", "hover", "pressed", "disabled"):
        save_png(draw_push_button(state), KIT_DIR, f"button_{state}.png")

    save_png(draw_emblem(256), ICON_DIR, "shutdown-timer.png")
    save_png(draw_emblem(128), ICON_DIR, "shutdown-timer-128.png")
    save_png(draw_emblem(48, detail=False), ICON_DIR, "shutdown-timer-48.png")
    with open(os.path.join(ICON_DIR, "shutdown-timer.svg"), "w", encoding="utf-8") as f:
        f.write(emblem_svg())


if __name__ == "__main__":
    main()
