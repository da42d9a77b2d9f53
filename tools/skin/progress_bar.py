"""The progress bar's skin (500 x 400: the track above, the fill below)."""

from PIL import Image, ImageChops, ImageFilter

from skin.raster import paint, reduce, rgb, rounded_mask, vgradient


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
