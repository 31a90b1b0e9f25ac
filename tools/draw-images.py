#!/usr/bin/env python3
"""Draws the interface's small pictures (message-box icons, arrows, check
boxes, radio buttons, spin-box buttons, the slider handle) as PNG files.

The pictures are ours: simple shapes rasterised here with 4 x 4 samples per
pixel, so the script needs nothing beyond the standard library. Run it again
after changing a picture and commit the PNG files it writes:

    tools/draw-images.py src/ui/resources/images
"""
import math
import os
import struct
import sys
import zlib

SS = 4  # samples per pixel along each axis


def png_bytes(w, h, rgba):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw.extend(rgba[y * w * 4:(y + 1) * w * 4])

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def hexcol(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


# Shapes are tests of a point in picture coordinates (pixel centres at .5).
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rrect(x0, y0, x1, y1, rad):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + rad), x1 - rad)
        cy = min(max(y, y0 + rad), y1 - rad)
        return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad
    return f


def polygon(pts):
    def f(x, y):
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside
    return f


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(1.0, max(0.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polyline(pts, width):
    half = width / 2.0
    return lambda x, y: any(seg_dist(x, y, *pts[i], *pts[i + 1]) <= half for i in range(len(pts) - 1))


def arc(cx, cy, r, width, a0, a1):
    # Angles in degrees, counter-clockwise from +x with y pointing down.
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2.0:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
    return f


def render(w, h, layers):
    out = bytearray(w * h * 4)
    for py in range(h):
        for px in range(w):
            r = g = b = a = 0.0  # premultiplied
            for shape, (cr, cg, cb, ca) in layers:
                n = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if shape(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS):
                            n += 1
                if n == 0:
                    continue
                sa = ca / 255.0 * n / (SS * SS)
                r = cr * sa + r * (1 - sa)
                g = cg * sa + g * (1 - sa)
                b = cb * sa + b * (1 - sa)
                a = sa + a * (1 - sa)
            i = (py * w + px) * 4
            if a > 0:
                out[i:i + 4] = bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
    return w, h, out


WHITE = hexcol("#ffffff")
ACCENT = "#0cd89c"
HOVER = "#51e6ba"
PRESS = "#05cb91"
GREY_BORDER = "#c4c8cf"
DISABLED = "#d9dbde"


def msg_icons():
    c = 12.0
    yield "msg-critical", render(24, 24, [
        (circle(c, c, 11), hexcol("#e5484d")),
        (polyline([(7.5, 7.5), (16.5, 16.5)], 2.4), WHITE),
        (polyline([(16.5, 7.5), (7.5, 16.5)], 2.4), WHITE)])
    yield "msg-info", render(24, 24, [
        (circle(c, c, 11), hexcol("#3b8beb")),
        (circle(12, 6.8, 1.6), WHITE),
        (rrect(10.7, 9.5, 13.3, 18.5, 1.0), WHITE)])
    yield "msg-question", render(24, 24, [
        (circle(c, c, 11), hexcol(ACCENT)),
        (arc(12, 9.2, 3.4, 2.3, -60, 180), WHITE),
        (polyline([(13.7, 12.1), (12, 13.6), (12, 14.6)], 2.3), WHITE),
        (circle(12, 17.8, 1.5), WHITE)])
    yield "msg-warning", render(24, 24, [
        (polygon([(12, 1.5), (23, 21.5), (1, 21.5)]), hexcol("#f5a623")),
        (rrect(10.8, 7.5, 13.2, 15.5, 1.0), WHITE),
        (circle(12, 18.3, 1.4), WHITE)])


def chevron(w, h, colour, up=False, thick=1.8):
    # A chevron across the middle of a w x h picture.
    x0, x1, xm = w * 0.22, w * 0.78, w * 0.5
    ya, yb = h * 0.38, h * 0.64
    pts = [(x0, yb), (xm, ya), (x1, yb)] if up else [(x0, ya), (xm, yb), (x1, ya)]
    return render(w, h, [(polyline(pts, thick), hexcol(colour))])


def arrows():
    for name, col, up in (("cmb-down", "#70778d", False), ("cmb-downHover", HOVER, False),
                          ("cmb-downPress", ACCENT, False), ("cmb-downDisable", "#c1c1c1", False),
                          ("cmb-downOn", ACCENT, True)):
        yield name, chevron(12, 12, col, up)
    themes = {"dark": ("#ffffff", "#0cd98c", "#5b6070", "#0cd98c"),
              "light": ("#333333", "#0cd98c", "#c1c1c1", "#0cd98c")}
    for theme, (normal, hover, disable, press) in themes.items():
        yield "gcode_down_arrow_%s" % theme, chevron(12, 12, normal)
        yield "gcode_down_arrow_hover_%s" % theme, chevron(12, 12, hover)
        yield "gcode_down_arrow_disable_%s" % theme, chevron(12, 12, disable)
        yield "gcode_down_arrow_press_%s" % theme, chevron(12, 12, press, up=True)


def check_boxes():
    s = 20
    box = lambda: rrect(0.5, 0.5, s - 0.5, s - 0.5, 3.5)
    inner = lambda: rrect(1.7, 1.7, s - 1.7, s - 1.7, 2.4)
    unchecked = {"": GREY_BORDER, "Hover": ACCENT, "Press": PRESS, "Disable": DISABLED}
    for state, border in unchecked.items():
        fill = "#f0f1f2" if state == "Disable" else "#ffffff"
        yield "chk-normal" + state, render(s, s, [(box(), hexcol(border)), (inner(), hexcol(fill))])
    filled = {"": ACCENT, "Hover": HOVER, "Press": PRESS, "Disable": DISABLED}
    for state, col in filled.items():
        yield "chk-active" + state, render(s, s, [
            (box(), hexcol(col)), (polyline([(5, 10.2), (8.6, 13.8), (15, 6.6)], 2.2), WHITE)])
        yield "chk-select" + state, render(s, s, [
            (box(), hexcol(col)), (rrect(5, 8.9, 15, 11.1, 1.0), WHITE)])


def radio_buttons():
    s, c = 20, 10.0
    for state, border in {"": GREY_BORDER, "Hover": ACCENT, "Press": PRESS, "Disable": DISABLED}.items():
        fill = "#f0f1f2" if state == "Disable" else "#ffffff"
        yield "radioButton-normal" + state, render(s, s, [
            (circle(c, c, 9.5), hexcol(border)), (circle(c, c, 8.3), hexcol(fill))])
    for state, col in {"": ACCENT, "Hover": HOVER, "Press": PRESS, "Disable": DISABLED}.items():
        yield "radioButton-active" + state, render(s, s, [
            (circle(c, c, 9.5), hexcol(col)), (circle(c, c, 8.3), WHITE), (circle(c, c, 4.6), hexcol(col))])


def spin_buttons():
    w, h = 24, 14
    for state, col in {"": "#70778d", "Hover": HOVER, "Press": ACCENT}.items():
        yield "spinBox-up" + state, chevron(w, h, col, up=True, thick=1.6)
        yield "spinBox-down" + state, chevron(w, h, col, up=False, thick=1.6)


def slider_handle():
    yield "sld-icon", render(24, 24, [
        (circle(12, 12, 9), hexcol(ACCENT)), (circle(12, 12, 7.4), WHITE), (circle(12, 12, 3.5), hexcol(ACCENT))])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/ui/resources/images"
    os.makedirs(out, exist_ok=True)
    for group in (msg_icons, arrows, check_boxes, radio_buttons, spin_buttons, slider_handle):
        for name, (w, h, rgba) in group():
            with open(os.path.join(out, name + ".png"), "wb") as f:
                f.write(png_bytes(w, h, rgba))


if __name__ == "__main__":
    main()
