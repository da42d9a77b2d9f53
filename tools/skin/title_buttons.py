"""The title strip's minimise and close buttons (29 x 24) in their three looks."""

from PIL import Image, ImageDraw

from skin.raster import new_mask, paint, reduce, rgb, ring_mask, rounded_mask, stroke_line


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
