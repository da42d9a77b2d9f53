"""Colour, gradient, mask and stroke helpers on Pillow images.

Every picture is drawn at a multiple of its final size and reduced with a Lanczos filter, so
edges come out anti-aliased.
"""

import math
import os
import struct
import zlib

from PIL import Image, ImageChops, ImageDraw, ImageFilter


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


def png_bytes(img):
    """An 8-bit PNG of `img` (RGB or RGBA) whose rows carry no filter.

    Undoing the Sub, Up, Average and Paeth filters that Pillow picks row by row was nearly half
    of what reading these pictures cost, and the program reads them at every start. Unfiltered,
    they take about a tenth more room; the pixels are the same.
    """
    colour_type = {"RGB": 2, "RGBA": 6}[img.mode]
    width, height = img.size
    stride = width * len(img.mode)
    raw = img.tobytes()
    rows = b"".join(b"\0" + raw[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def save_png(img, directory, name):
    os.makedirs(directory, exist_ok=True)
    if img.mode not in ("RGB", "RGBA"):
        img = img.convert("RGBA")
    with open(os.path.join(directory, name), "wb") as out:
        out.write(png_bytes(img))
