"""The program's emblem: a night-blue tile with a clock dial, a countdown arc and the power
symbol. One description, in units of a 256 grid, drawn two ways: as pictures (the icon PNGs and
the title icon) and as the scalable SVG icon. SVG has no conic gradient and no per-shape glow,
so the SVG approximates those where noted.
"""

import math
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw

from skin.palette import CYAN, GREEN
from skin.raster import (conic_gradient, glow, new_mask, paint, radial_alpha, reduce, rgb, ring_mask,
                         rounded_mask, stroke_arc, stroke_line, vgradient)


@dataclass(frozen=True)
class Detail:
    ticks: int
    tick_width: float
    arc_width: float
    power_width: float


DETAILED = Detail(ticks=12, tick_width=7, arc_width=15, power_width=17)
SIMPLE = Detail(ticks=4, tick_width=10, arc_width=20, power_width=22)  # for small sizes

TILE_BOX = (8, 8, 248, 248)
TILE_RADIUS = 54
TILE_STOPS = [(0, "#24456f"), (0.55, "#172a48"), (1, "#0e1729")]
SHADOW_DROP, SHADOW_BLUR, SHADOW_GAIN, SHADOW_COLOUR = 5, 5, 0.5, (5, 10, 20, 255)
SHEEN_BOTTOM, SHEEN_ALPHA = 128, 40  # a white sheen fading out down to SHEEN_BOTTOM
RIM_WIDTH, RIM_ALPHA = 2.5, 38

DIAL = (128, 130)
DIAL_GLOW_RADIUS, DIAL_GLOW_ALPHA = 110, 110
TICK_OUTER, TICK_INNER_MAJOR, TICK_INNER_MINOR = 84, 70, 74
TICK_COLOUR = (220, 235, 255, 170)

ARC_RADIUS, ARC_START, ARC_END = 100, -90, 200  # clockwise from 12 o'clock
ARC_STOPS = [(0, CYAN), (0.8, GREEN), (1, GREEN)]  # around the dial
ARC_GLOW = (6, 0.7, "#3be0c0")  # blur, gain, colour
ARC_SVG_LINE = ((128, 30), (40, 200))  # the SVG's linear stand-in for the conic gradient

POWER_DROP = 4  # the power symbol's centre below the dial's
POWER_RADIUS = 40
POWER_RING = (-50, 230)
POWER_BAR = (1.28, 0.22)  # the bar's ends above the centre, in radii
POWER_STOPS = [(0, "#ffffff"), (1, "#c9f3ff")]  # from 55 above the dial's centre to 50 below
POWER_GLOW = (8, 0.9, CYAN)
POWER_SVG_GLOW = (6, 0.8)  # the SVG's blur and opacity for the raster glow


def power_symbol_mask(size, center, radius, width):
    """The power symbol: an open ring with a bar through its gap."""
    m = new_mask(size)
    d = ImageDraw.Draw(m)
    cx, cy = center
    stroke_arc(d, center, radius, POWER_RING[0], POWER_RING[1], width)
    stroke_line(d, (cx, cy - radius * POWER_BAR[0]), (cx, cy - radius * POWER_BAR[1]), width)
    return m


def is_major(tick, ticks):
    """Ticks at 12, 3, 6 and 9 o'clock reach further in."""
    return (tick * 12 // ticks) % 3 == 0


def tick_angle(tick, ticks):
    return math.radians(tick * 360.0 / ticks - 90)


def draw_emblem(size, detail=DETAILED):
    """The emblem as a picture of size x size, drawn at 4x and reduced."""
    s = 4
    big = size * s
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    u = big / 256.0  # one design unit
    box = tuple(v * u for v in TILE_BOX)
    tile = rounded_mask(img.size, box, TILE_RADIUS * u)
    # Soft shadow under the tile.
    shadow = rounded_mask(img.size, (box[0], box[1] + SHADOW_DROP * u, box[2],
                                     box[3] + SHADOW_DROP * u), TILE_RADIUS * u)
    paint(img, glow(shadow, SHADOW_BLUR * u, SHADOW_GAIN), SHADOW_COLOUR)
    paint(img, tile, vgradient(img.size, [(p, rgb(c)) for p, c in TILE_STOPS],
                               int(box[1]), int(box[3])))
    # Top sheen.
    sheen = rounded_mask(img.size, (box[0], box[1], box[2], SHEEN_BOTTOM * u), TILE_RADIUS * u)
    paint(img, ImageChops.multiply(sheen, tile),
          vgradient(img.size, [(0, (255, 255, 255, SHEEN_ALPHA)), (1, (255, 255, 255, 0))],
                    int(box[1]), int(SHEEN_BOTTOM * u)))
    # Rim.
    paint(img, ring_mask(img.size, box, TILE_RADIUS * u, max(1, RIM_WIDTH * u)),
          (255, 255, 255, RIM_ALPHA))

    c = (DIAL[0] * u, DIAL[1] * u)
    # Dial glow.
    paint(img, radial_alpha(img.size, c, DIAL_GLOW_RADIUS * u, DIAL_GLOW_ALPHA), rgb(CYAN))
    # Ticks.
    tick = new_mask(img.size)
    td = ImageDraw.Draw(tick)
    for i in range(detail.ticks):
        a = tick_angle(i, detail.ticks)
        r0 = (TICK_INNER_MAJOR if is_major(i, detail.ticks) else TICK_INNER_MINOR) * u
        r1 = TICK_OUTER * u
        stroke_line(td, (c[0] + r0 * math.cos(a), c[1] + r0 * math.sin(a)),
                    (c[0] + r1 * math.cos(a), c[1] + r1 * math.sin(a)), detail.tick_width * u)
    paint(img, tick, TICK_COLOUR)
    # Countdown arc, cyan to green.
    arc = new_mask(img.size)
    stroke_arc(ImageDraw.Draw(arc), c, ARC_RADIUS * u, ARC_START, ARC_END, detail.arc_width * u)
    cone = conic_gradient(img.size, c, [(p, rgb(col)) for p, col in ARC_STOPS])
    blur, gain, colour = ARC_GLOW
    paint(img, glow(arc, blur * u, gain), rgb(colour))
    paint(img, arc, cone)
    # Power symbol.
    pw = power_symbol_mask(img.size, (c[0], c[1] + POWER_DROP * u), POWER_RADIUS * u,
                           detail.power_width * u)
    blur, gain, colour = POWER_GLOW
    paint(img, glow(pw, blur * u, gain), rgb(colour))
    paint(img, pw, vgradient(img.size, [(p, rgb(col)) for p, col in POWER_STOPS],
                             int(c[1] - 55 * u), int(c[1] + 50 * u)))
    return reduce(img, (size, size))


def arc_path(cx, cy, r, start, end):
    """SVG path of a clockwise arc between two angles in degrees."""
    x0 = cx + r * math.cos(math.radians(start))
    y0 = cy + r * math.sin(math.radians(start))
    x1 = cx + r * math.cos(math.radians(end))
    y1 = cy + r * math.sin(math.radians(end))
    large = 1 if (end - start) % 360 > 180 else 0
    return f"M {x0:.2f} {y0:.2f} A {r:.2f} {r:.2f} 0 {large} 1 {x1:.2f} {y1:.2f}"


def opacity(alpha):
    return f"{alpha / 255:.2f}"


def hex_colour(rgba):
    return "#" + "".join(f"{v:02x}" for v in rgba[:3])


def stops_svg(stops, stop_opacity=None):
    extra = "" if stop_opacity is None else f' stop-opacity="{stop_opacity}"'
    return "\n".join(f'      <stop offset="{p:g}" stop-color="{c}"{extra}/>' for p, c in stops)


def emblem_svg(detail=DETAILED):
    """The emblem as an SVG document on the 256 grid."""
    x0, y0, x1, y1 = TILE_BOX
    inset = RIM_WIDTH / 2
    cx, cy = DIAL
    px, py = cx, cy + POWER_DROP
    ticks = []
    for i in range(detail.ticks):
        a = tick_angle(i, detail.ticks)
        r0 = TICK_INNER_MAJOR if is_major(i, detail.ticks) else TICK_INNER_MINOR
        ticks.append(
            f'    <line x1="{cx + r0 * math.cos(a):.2f}" y1="{cy + r0 * math.sin(a):.2f}" '
            f'x2="{cx + TICK_OUTER * math.cos(a):.2f}" y2="{cy + TICK_OUTER * math.sin(a):.2f}"/>')
    (ax1, ay1), (ax2, ay2) = ARC_SVG_LINE
    blur, glow_opacity = POWER_SVG_GLOW
    ring = arc_path(px, py, POWER_RADIUS, *POWER_RING)
    bar = (f"M {px:g} {py - POWER_RADIUS * POWER_BAR[0]:g} "
           f"L {px:g} {py - POWER_RADIUS * POWER_BAR[1]:g}")
    power_paths = f'    <path d="{ring}"/>\n    <path d="{bar}"/>'
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="tile" x1="0" y1="{y0:g}" x2="0" y2="{y1:g}" gradientUnits="userSpaceOnUse">
{stops_svg(TILE_STOPS)}
    </linearGradient>
    <linearGradient id="sheen" x1="0" y1="{y0:g}" x2="0" y2="{SHEEN_BOTTOM:g}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffffff" stop-opacity="{opacity(SHEEN_ALPHA)}"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
    <radialGradient id="dialglow" cx="{cx:g}" cy="{cy:g}" r="{DIAL_GLOW_RADIUS:g}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{CYAN}" stop-opacity="{opacity(DIAL_GLOW_ALPHA)}"/>
      <stop offset="1" stop-color="{CYAN}" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="arc" x1="{ax1:g}" y1="{ay1:g}" x2="{ax2:g}" y2="{ay2:g}" gradientUnits="userSpaceOnUse">
{stops_svg([ARC_STOPS[0], (1, ARC_STOPS[-1][1])])}
    </linearGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="{blur:g}"/>
    </filter>
  </defs>
  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" rx="{TILE_RADIUS:g}" fill="url(#tile)"/>
  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{SHEEN_BOTTOM - y0:g}" rx="{TILE_RADIUS:g}" fill="url(#sheen)"/>
  <rect x="{x0 + inset:g}" y="{y0 + inset:g}" width="{x1 - x0 - RIM_WIDTH:g}" height="{y1 - y0 - RIM_WIDTH:g}" rx="{TILE_RADIUS - inset:g}" fill="none"
        stroke="#ffffff" stroke-opacity="{opacity(RIM_ALPHA)}" stroke-width="{RIM_WIDTH:g}"/>
  <circle cx="{cx:g}" cy="{cy:g}" r="{DIAL_GLOW_RADIUS:g}" fill="url(#dialglow)"/>
  <g stroke="{hex_colour(TICK_COLOUR)}" stroke-opacity="{opacity(TICK_COLOUR[3])}" stroke-width="{detail.tick_width:g}" stroke-linecap="round">
{chr(10).join(ticks)}
  </g>
  <path d="{arc_path(cx, cy, ARC_RADIUS, ARC_START, ARC_END)}" fill="none" stroke="url(#arc)" stroke-width="{detail.arc_width:g}" stroke-linecap="round"/>
  <g fill="none" stroke="{POWER_GLOW[2]}" stroke-width="{detail.power_width:g}" stroke-linecap="round" filter="url(#soft)"
     opacity="{glow_opacity:g}">
{power_paths}
  </g>
  <g fill="none" stroke="{POWER_STOPS[0][1]}" stroke-width="{detail.power_width:g}" stroke-linecap="round">
{power_paths}
  </g>
</svg>
"""
