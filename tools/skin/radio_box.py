"""The radio box (15 x 15), checked or not, in its three looks."""

from PIL import Image, ImageDraw

from skin.palette import ACCENT
from skin.raster import glow, new_mask, paint, reduce, rgb, vgradient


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
