"""The window background: a night sky with the dial above the light panel of controls."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from skin.emblem import power_symbol_mask
from skin.layout import WINDOW
from skin.palette import CYAN, GREEN, NIGHT_LOW, NIGHT_MID, NIGHT_TOP
from skin.raster import (conic_gradient, glow, hgradient, new_mask, paint, radial_alpha, reduce,
                         rgb, ring_mask, rounded_mask, stroke_arc, stroke_line, vgradient)

WINDOW_W, WINDOW_H = WINDOW.size
PANEL_TOP = WINDOW.panel_top  # light panel behind the rows of controls
PANEL_BOTTOM = WINDOW.footer_top  # dark footer behind the status line starts here
# The stored size of the picture: the program stretches it to the window.
BACKGROUND_STORED = (306, 447)
TITLE_H = 30  # the frame's title strip
CLOCK_CX, CLOCK_CY, CLOCK_R = WINDOW_W / 2, 110.0, 58.0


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
