"""The control kit's built-in push button (120 x 40, 10 px margins) in its four looks."""

from PIL import Image, ImageChops, ImageFilter

from skin.raster import paint, reduce, rgb, ring_mask, rounded_mask, vgradient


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
