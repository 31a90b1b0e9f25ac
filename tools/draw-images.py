#!/usr/bin/env python3
"""Draws the interface's small pictures (message-box icons, arrows, check
boxes, radio buttons, spin-box buttons, the slider handle) as PNG files, and
in the sub-folder overlay/ those of the panels over the 3-D view (slice
button, view and rotate buttons, the G-code panels' check boxes and spin-box
arrows), in gcodepanels/ the strips of the G-code info and text panels, and
in menu/ the menu entries' icons and the window's logo, in sidemenu/ the
side menu's buttons, the model list's buttons and the G-code text toggle, in
slice/ the slicing dialogs' buttons (per-layer list add and delete, reset
mark, edit), in printerrows/ the printer row's controls and its menu's
arrow, in printer/ the connect dialog's pictures, in printmode/ the
print-mode button and its menu's marks, in ctrlpanel/ the control panel's
printer drawings, jog buttons and fan icons, in printerdetail/ the printer
detail dialog's switches and stored files' pictures, in supportpanel/ the
supports and wiping-tower panels' buttons, and in ad/ the advertisement's close
button.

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


GLYPH = "#70778d"
STOP = "#fe556c"


def slice_buttons():
    s, c = 24, 12.0
    play = polygon([(9.5, 7), (17.5, 12), (9.5, 17)])
    square = rrect(8, 8, 16, 16, 1.2)
    for name, colour, glyph in (("start", ACCENT, play), ("stop", STOP, square)):
        yield "gcode_" + name, render(s, s, [(circle(c, c, 11), hexcol(colour)), (glyph, WHITE)])
        # On the pressed (accent or red) background: the glyph in white.
        yield "gcode_%sPress" % name, render(s, s, [(ring(c, c, 11, 1.6), WHITE), (glyph, WHITE)])
        for theme, grey in (("Dark", "#d9dbde"), ("Light", "#7a7a7a")):
            yield "gcode_%sDisable%s" % (name, theme), render(s, s, [
                (circle(c, c, 11), hexcol(grey)), (glyph, hexcol("#f0f0f0"))])


def view_buttons():
    w, h = 72, 48
    # The face of a box the camera looks at, marked on a square.
    x0, y0, x1, y1 = 24, 12, 48, 36
    marks = {
        "top": rrect(x0, y0, x1, y0 + 7, 1.5),
        "bottom": rrect(x0, y1 - 7, x1, y1, 1.5),
        "left": rrect(x0, y0, x0 + 7, y1, 1.5),
        "right": rrect(x1 - 7, y0, x1, y1, 1.5),
        "front": rrect(x0 + 6, y0 + 6, x1 - 6, y1 - 6, 1.5),
        "back": ring(36, 24, 7, 2.2),
    }
    states = {"": ("#ffffff", "#dfe2e5", GLYPH), "Hover": ("#ffffff", HOVER, HOVER),
              "Press": (ACCENT, ACCENT, "#ffffff")}
    for view, mark in marks.items():
        for state, (fill, border, glyph) in states.items():
            yield "view-%s%s" % (view, state), render(w, h, [
                (rrect(0.5, 0.5, w - 0.5, h - 0.5, 4), hexcol(border)),
                (rrect(1.5, 1.5, w - 1.5, h - 1.5, 3), hexcol(fill)),
                (rrect(x0, y0, x1, y1, 2), hexcol(glyph)),
                (rrect(x0 + 1.6, y0 + 1.6, x1 - 1.6, y1 - 1.6, 1), hexcol(fill)),
                (mark, hexcol(glyph))])


def turn_arrow(degrees, colour, fill=None):
    # An arc of the turn with its arrow head, on a round 32 x 32 button.
    s, c, r = 32, 16.0, 8.5
    start = 90 - degrees
    end_angle = math.radians(90)
    ex, ey = c + r * math.cos(end_angle), c - r * math.sin(end_angle)
    layers = []
    if fill:
        layers.append((circle(c, c, 15.5), hexcol(fill)))
    layers.append((arc(c, c, r, 2.2, start, 90), hexcol(colour)))
    layers.append((polygon([(ex - 4.5, ey - 4), (ex + 1.5, ey), (ex - 4.5, ey + 4)]), hexcol(colour)))
    if degrees == 180:
        layers.append((polyline([(c, c - 3), (c, c + 3)], 1.6), hexcol(colour)))
    return render(s, s, layers)


def rotate_buttons():
    yield "rotate-90", turn_arrow(270, GLYPH)
    yield "rotate-180", turn_arrow(180, GLYPH)
    axis_colours = {"x": "#e5484d", "y": "#2fb344", "z": "#3b8beb"}
    for axis, colour in axis_colours.items():
        turns = (90, 180) if axis != "z" else (90,)
        for turn in turns:
            degrees = 270 if turn == 90 else 180
            yield "rotate-%s%dHover" % (axis, turn), turn_arrow(degrees, colour)
            yield "rotate-%s%dPress" % (axis, turn), turn_arrow(degrees, "#ffffff", colour)


def gcode_controls():
    s = 16
    box = lambda: rrect(0.5, 0.5, s - 0.5, s - 0.5, 3)
    inner = lambda: rrect(1.6, 1.6, s - 1.6, s - 1.6, 2)
    themes = {"dark": ("#5b6070", "#232732", "#ffffff"), "light": (GREY_BORDER, "#ffffff", "#70778d")}
    states = {"": None, "_hover": HOVER, "_press": PRESS, "_disable": DISABLED}
    for theme, (border, fill, arrow) in themes.items():
        for state, col in states.items():
            yield "gcode_checkbox_normal%s_%s" % (state, theme), render(s, s, [
                (box(), hexcol(col or border)), (inner(), hexcol(fill))])
            yield "gcode_checkbox_active%s_%s" % (state, theme), render(s, s, [
                (box(), hexcol(col or ACCENT)), (polyline([(4, 8.2), (7, 11.2), (12, 5.4)], 1.9), WHITE)])
            tint = {"": arrow, "_hover": HOVER, "_press": ACCENT,
                    "_disable": "#5b6070" if theme == "dark" else "#c1c1c1"}[state]
            yield "gcode_up%s_%s" % (state, theme), render(8, 4, [
                (polyline([(1, 3.5), (4, 0.8), (7, 3.5)], 1.2), hexcol(tint))])
            yield "gcode_down%s_%s" % (state, theme), render(8, 4, [
                (polyline([(1, 0.5), (4, 3.2), (7, 0.5)], 1.2), hexcol(tint))])


def bar_buttons():
    # The G-code bar's glyphs on 24 x 24: an eye (preview on), a struck-out
    # eye (preview off), a tray with a down arrow (save) and a printer (send).
    s = 24
    eye = [(polyline([(3, 12), (7, 7.5), (12, 6), (17, 7.5), (21, 12), (17, 16.5), (12, 18),
                      (7, 16.5), (3, 12)], 1.6), None), (circle(12, 12, 3), None)]
    strike = [(polyline([(4, 20), (20, 4)], 1.8), None)]
    tray = [(polyline([(4, 14), (4, 19.5), (20, 19.5), (20, 14)], 1.7), None),
            (polyline([(12, 4), (12, 15)], 1.8), None),
            (polygon([(7.5, 10.5), (16.5, 10.5), (12, 15.5)]), None)]
    printer = [(polyline([(6, 4), (18, 4), (18, 9)], 1.5), None),
               (polyline([(6, 4), (6, 9)], 1.5), None),
               (rrect(3, 9, 21, 17, 2), None),
               (rrect(7.5, 14, 16.5, 21, 1), None)]
    glyphs = {"gcode_previewON": eye, "gcode_previewOFF": eye + strike,
              "gcode_save": tray, "gcode_print": printer}
    states = {"": GLYPH, "Press": "#ffffff", "DisableLight": "#7a7a7a", "DisableDark": "#d9dbde"}
    for name, parts in glyphs.items():
        for state, colour in states.items():
            # Save and send carry no text: their glyph alone tells that they can be
            # used, on the light theme's grey bar and on the dark theme's white one.
            if state == "" and name in ("gcode_save", "gcode_print"):
                colour = ACCENT
            # The preview button keeps its light disabled icon in both themes.
            if state == "DisableDark" and name.startswith("gcode_preview"):
                continue
            yield name + state, render(s, s, [(shape, hexcol(colour)) for shape, _ in parts])


def cut_buttons():
    # The cut directions on a 24 x 24 glyph: a plane seen edge-on across a
    # box, normal to X, Y or Z, and a freehand stroke for the manual cut.
    s = 24
    cube = [rrect(6, 6, 18, 18, 1.5)]
    planes = {
        "x": polyline([(12, 2), (12, 22)], 1.8),
        "y": polyline([(3, 18), (21, 6)], 1.8),
        "z": polyline([(2, 12), (22, 12)], 1.8),
        "manual": polyline([(3, 21), (8, 13), (12, 16), (17, 7), (21, 3)], 1.8),
    }
    states = {"": GLYPH, "Hover": HOVER, "Press": "#ffffff"}
    for axis, plane in planes.items():
        for state, colour in states.items():
            yield "cut-%s%s" % (axis, state), render(s, s, [
                (cube[0], hexcol(colour, 90)), (plane, hexcol(colour))])


def gcode_panel_buttons():
    # The info panel's "more" strip (down: open the details, up: close them)
    # and the text panel's hide strip.
    themes = {"dark": ("#ffffff", "#5b6070"), "light": ("#70778d", "#c1c1c1")}
    for theme, (normal, disable) in themes.items():
        yield "gcode_moreinfo_%s" % theme, chevron(12, 6, normal)
        yield "gcode_moreinfo_disable_%s" % theme, chevron(12, 6, disable)
        yield "gcode_moreinfo_checked_%s" % theme, chevron(12, 6, normal, up=True)
        yield "gcode_moreinfo_checked_disable_%s" % theme, chevron(12, 6, disable, up=True)
        yield "gcode_hideGText_%s" % theme, chevron(12, 6, normal, up=True)
    yield "gcode_moreinfo_hover", chevron(12, 6, HOVER)
    yield "gcode_moreinfo_press", chevron(12, 6, ACCENT)
    yield "gcode_moreinfo_checked_hover", chevron(12, 6, HOVER, up=True)
    yield "gcode_moreinfo_checked_press", chevron(12, 6, ACCENT, up=True)
    yield "gcode_hideGText_hover", chevron(12, 6, HOVER, up=True)
    yield "gcode_hideGText_press", chevron(12, 6, ACCENT, up=True)


def menu_icons():
    # 16 x 16 pictures of the menu entries: simple outlines in one grey-blue.
    ink = hexcol("#4a5668")
    acc = hexcol(ACCENT)
    yield "file-new", render(16, 16, [
        (polyline([(3.5, 1.5), (9.5, 1.5), (12.5, 4.5), (12.5, 14.5), (3.5, 14.5), (3.5, 1.5)], 1.4), ink),
        (polyline([(8, 7), (8, 12)], 1.6), acc), (polyline([(5.5, 9.5), (10.5, 9.5)], 1.6), acc)])
    yield "file-save", render(16, 16, [
        (polyline([(2, 2), (12, 2), (14, 4), (14, 14), (2, 14), (2, 2)], 1.4), ink),
        (rrect(5, 2, 11, 6, 0.5), ink), (rrect(4.5, 9, 11.5, 14, 0.5), acc)])
    yield "file-load", render(16, 16, [
        (polyline([(1.5, 13.5), (1.5, 3), (6, 3), (7.5, 4.5), (13.5, 4.5), (13.5, 13.5), (1.5, 13.5)], 1.4), ink),
        (polygon([(8, 6.5), (11.5, 10), (9, 10), (9, 12.5), (7, 12.5), (7, 10), (4.5, 10)]), acc)])
    yield "file-pref", render(16, 16, [
        (ring(8, 8, 6.5, 2.2), ink), (circle(8, 8, 2.0), acc)]
        + [(polyline([(8 + 6 * math.cos(a), 8 + 6 * math.sin(a)),
                      (8 + 7.8 * math.cos(a), 8 + 7.8 * math.sin(a))], 2.2), ink)
           for a in [i * math.pi / 4 for i in range(8)]])
    yield "file-quit", render(16, 16, [
        (arc(8, 8.5, 5.5, 1.6, 120, 420), ink), (polyline([(8, 1.5), (8, 8)], 1.8), hexcol("#e5484d"))])
    yield "edit-undo", render(16, 16, [
        (arc(9, 9, 4.5, 1.6, -90, 90), ink), (polyline([(9, 4.5), (4, 4.5)], 1.6), ink),
        (polygon([(1.5, 4.5), (5, 1.5), (5, 7.5)]), acc)])
    yield "edit-redo", render(16, 16, [
        (arc(7, 9, 4.5, 1.6, 90, 270), ink), (polyline([(7, 4.5), (12, 4.5)], 1.6), ink),
        (polygon([(14.5, 4.5), (11, 1.5), (11, 7.5)]), acc)])
    yield "print-connect", render(16, 16, [
        (rrect(1.5, 5.5, 7.5, 10.5, 1.5), ink), (rrect(8.5, 5.5, 14.5, 10.5, 1.5), ink),
        (polyline([(5, 8), (11, 8)], 1.8), acc)])
    yield "print-disconnect", render(16, 16, [
        (rrect(0.5, 5.5, 6, 10.5, 1.5), ink), (rrect(10, 5.5, 15.5, 10.5, 1.5), ink),
        (polyline([(6.5, 13.5), (9.5, 2.5)], 1.6), hexcol("#e5484d"))])
    yield "tools-multiCtrl", render(16, 16, [
        (rrect(1, 1, 7, 7, 1), ink), (rrect(9, 1, 15, 7, 1), ink),
        (rrect(1, 9, 7, 15, 1), ink), (rrect(9, 9, 15, 15, 1), acc)])
    yield "tools-ctrlPanel", render(16, 16, [
        (polyline([(2, 4), (14, 4)], 1.4), ink), (polyline([(2, 8), (14, 8)], 1.4), ink),
        (polyline([(2, 12), (14, 12)], 1.4), ink), (circle(5, 4, 2), acc), (circle(11, 8, 2), acc),
        (circle(7, 12, 2), acc)])
    yield "tools-updateFirmware", render(16, 16, [
        (rrect(3, 3, 13, 13, 1.5), ink), (rrect(5.5, 5.5, 10.5, 10.5, 0.5), WHITE),
        (polygon([(8, 5.5), (10.5, 8.5), (9, 8.5), (9, 10.5), (7, 10.5), (7, 8.5), (5.5, 8.5)]), acc)])
    yield "tools-onBoardPref", render(16, 16, [
        (rrect(1.5, 3, 14.5, 13, 1.5), ink), (rrect(3.5, 5, 12.5, 11, 0.5), WHITE),
        (circle(8, 8, 2.2), acc)])
    yield "logo", render(32, 32, [
        (rrect(2, 2, 30, 30, 6), hexcol(ACCENT)),
        (polygon([(16, 6), (25, 11), (25, 21), (16, 26), (7, 21), (7, 11)]), WHITE),
        (polygon([(16, 16), (25, 11), (25, 21), (16, 26)]), hexcol("#d5f5ea")),
        (polyline([(7, 11), (16, 16), (25, 11)], 1.2), hexcol("#4a5668")),
        (polyline([(16, 16), (16, 26)], 1.2), hexcol("#4a5668"))])


def side_menu_icons():
    # The side menu's 50 x 50 buttons over its dark column: a light glyph,
    # white on an accent square when pressed, grey when disabled.
    s, o = 50, 13.0  # glyphs are drawn on 24 x 24 and moved by o

    def at(pts):
        return [(x + o, y + o) for x, y in pts]

    def box(x0, y0, x1, y1, rad):
        return rrect(x0 + o, y0 + o, x1 + o, y1 + o, rad)

    arrow_heads = lambda: [polygon(at(p)) for p in (
        [(12, 1), (15.5, 5), (8.5, 5)], [(12, 23), (15.5, 19), (8.5, 19)],
        [(1, 12), (5, 8.5), (5, 15.5)], [(23, 12), (19, 8.5), (19, 15.5)])]
    glyphs = {
        "view": [polyline(at([(2, 12), (6.5, 7), (12, 5.5), (17.5, 7), (22, 12), (17.5, 17),
                              (12, 18.5), (6.5, 17), (2, 12)]), 1.8), circle(12 + o, 12 + o, 3.2)],
        "move": [polyline(at([(12, 3), (12, 21)]), 1.8), polyline(at([(3, 12), (21, 12)]), 1.8)]
        + arrow_heads(),
        "rotate": [arc(12 + o, 12 + o, 8.5, 2.0, -60, 200),
                   polygon(at([(20.5, 13.5), (16, 17.5), (22.5, 19.5)]))],
        "scale": [polyline(at([(3, 9), (3, 21), (15, 21), (15, 9), (3, 9)]), 1.6),
                  polyline(at([(10, 14), (20, 4)]), 1.8), polygon(at([(21.5, 2.5), (21.5, 9), (15, 2.5)]))],
        "cut": [box(5, 5, 19, 19, 1.5), polyline(at([(2, 21), (22, 3)]), 2.0)],
        "duplicate": [polyline(at([(3, 8), (3, 21), (16, 21), (16, 8), (3, 8)]), 1.6),
                      polyline(at([(8, 8), (8, 3), (21, 3), (21, 16), (16, 16)]), 1.6)],
        "autoLayout": [box(2, 2, 10.5, 10.5, 1), box(13.5, 2, 22, 10.5, 1),
                       box(2, 13.5, 10.5, 22, 1), box(13.5, 13.5, 22, 22, 1)],
        "support": [box(3, 2, 21, 10, 1.5), polyline(at([(6, 10), (6, 22)]), 1.6),
                    polyline(at([(12, 10), (12, 22)]), 1.6), polyline(at([(18, 10), (18, 22)]), 1.6)],
        "primeTower": [box(7, 3, 17, 22, 1.5), polyline(at([(3, 22), (21, 22)]), 1.6)],
        "mctrl": [polyline(at([(2, 4), (10, 4), (10, 10), (2, 10), (2, 4)]), 1.5),
                  polyline(at([(14, 4), (22, 4), (22, 10), (14, 10), (14, 4)]), 1.5),
                  polyline(at([(2, 14), (10, 14), (10, 20), (2, 20), (2, 14)]), 1.5),
                  polyline(at([(14, 14), (22, 14), (22, 20), (14, 20), (14, 14)]), 1.5)],
        "connect": [box(1.5, 8, 9.5, 16, 2), box(14.5, 8, 22.5, 16, 2),
                    polyline(at([(9, 12), (15, 12)]), 1.8)],
    }
    states = {"": (None, "#e8eaee"), "Press": (ACCENT, "#ffffff"), "Disable": (None, "#767c8c")}
    for name, shapes in glyphs.items():
        for state, (back, ink) in states.items():
            layers = [(rrect(3, 3, s - 3, s - 3, 5), hexcol(back))] if back else []
            layers += [(shape, hexcol(ink)) for shape in shapes]
            yield "menu-%s%s" % (name, state), render(s, s, layers)


def model_list_icons():
    # The model-list button (40 x 40): three rows of a list on a rounded
    # square; and the list panel's add and delete buttons (24 x 24).
    s = 40
    rows = [polyline([(12, y), (28, y)], 2.2) for y in (13, 20, 27)]
    themes = {"Dark": ("#393e4d", "#e8eaee", "#2a2e3a", "#767c8c"),
              "Light": ("#595959", "#ffffff", "#454545", "#9a9a9a")}
    for theme, (back, ink, disabled_back, disabled_ink) in themes.items():
        for state, (fill, glyph) in {"": (back, ink), "Hover": (back, HOVER),
                                     "Press": (ACCENT, "#ffffff"),
                                     "Disable": (disabled_back, disabled_ink)}.items():
            yield "menu_model%s%s" % (state, theme), render(s, s, [
                (rrect(0.5, 0.5, s - 0.5, s - 0.5, 5), hexcol(fill))]
                + [(row, hexcol(glyph)) for row in rows])
    plus = [polyline([(12, 6), (12, 18)], 2.0), polyline([(6, 12), (18, 12)], 2.0)]
    minus = [polyline([(6, 12), (18, 12)], 2.0)]
    for name, glyph in (("list_add", plus), ("list_delete", minus)):
        for state, colour in {"": GLYPH, "_hover": HOVER, "_press": ACCENT,
                              "_disable": "#c1c1c1"}.items():
            yield name + state, render(24, 24, [(ring(12, 12, 10.5, 1.5), hexcol(colour))]
                                       + [(g, hexcol(colour)) for g in glyph])


def gcode_text_toggle():
    # The "G-code" toggle under the info panel, a border image: a rounded
    # strip with a page glyph at its left, where the text's padding leaves room.
    w, h = 96, 30
    page = [polyline([(9, 7), (17, 7), (21, 11), (21, 23), (9, 23), (9, 7)], 1.4),
            polyline([(12, 14), (18, 14)], 1.2), polyline([(12, 18), (18, 18)], 1.2)]
    themes = {"dark": ("#ffffff", "#393e4d"), "light": ("#4d4d4d", "#ffffff")}
    for theme, (fill, ink) in themes.items():
        for state, (back, glyph) in {"": (fill, ink), "_hover": (HOVER, "#ffffff"),
                                     "_press": (ACCENT, "#ffffff")}.items():
            yield "gcode_showGText_%s%s" % (theme, state), render(w, h, [
                (rrect(0.5, 0.5, w - 0.5, h - 0.5, 4), hexcol(back))]
                + [(shape, hexcol(glyph)) for shape in page])


def slice_dialog_buttons():
    # 32 x 32, stretched over their buttons. The list buttons are a rounded
    # square with a plus or a minus; the reset mark a turning arrow; the
    # profile editor a pencil.
    s = 32
    box = rrect(2, 2, 30, 30, 5)
    inner = rrect(3.6, 3.6, 28.4, 28.4, 3.6)
    plus = [polyline([(16, 9), (16, 23)], 2.6), polyline([(9, 16), (23, 16)], 2.6)]
    minus = [polyline([(9, 16), (23, 16)], 2.6)]
    looks = {"": (GREY_BORDER, WHITE, GLYPH), "Hover": (HOVER, WHITE, HOVER),
             "Press": (ACCENT, hexcol(ACCENT), "#ffffff"),
             "Disable": (DISABLED, hexcol("#fafafa"), DISABLED)}
    for name, glyph in (("slice-add", plus), ("slice-del", minus)):
        for state, (border, fill, ink) in looks.items():
            if state == "Disable" and name == "slice-add":
                continue
            yield name + state, render(s, s, [(box, hexcol(border)), (inner, fill)]
                                       + [(g, hexcol(ink)) for g in glyph])
    turn = [arc(16, 16, 9.5, 2.6, 120, 420), polygon([(5, 8), (13.5, 9.5), (6.5, 15.5)])]
    for state, colour in (("", ACCENT), ("Hover", HOVER), ("Press", PRESS)):
        yield "slice-reset" + state, render(s, s, [(g, hexcol(colour)) for g in turn])
    pencil = [polygon([(21, 6), (26, 11), (12.5, 24.5), (7.5, 19.5)]),
              polygon([(7, 20.5), (11.5, 25), (5.5, 26.5)])]
    line = polyline([(6, 28.5), (26, 28.5)], 1.4)
    for state, colour in (("", GLYPH), ("Hover", HOVER), ("Press", ACCENT), ("Disable", DISABLED)):
        yield "slice-edit" + state, render(s, s, [(g, hexcol(colour)) for g in pencil]
                                          + [(line, hexcol(colour))])


def printer_row_icons():
    # The printer row's controls on 24 x 24 discs: two bars (pause), a
    # triangle (resume), a square (abort) and three dots (details); the
    # current printer's marker, a flag on 30 x 30; the menu's submenu arrow.
    s = 24
    glyphs = {"ctrl-pause": [rrect(8, 7, 10.8, 17, 0.6), rrect(13.2, 7, 16, 17, 0.6)],
              "ctrl-resume": [polygon([(9, 6.5), (18, 12), (9, 17.5)])],
              "ctrl-abort": [rrect(7.5, 7.5, 16.5, 16.5, 1)],
              "ctrl-details": [circle(7, 12, 1.8), circle(12, 12, 1.8), circle(17, 12, 1.8)]}
    states = {"": (GLYPH, WHITE), "Hover": (HOVER, WHITE), "Press": (PRESS, WHITE),
              "Disable": (DISABLED, hexcol("#f4f5f7"))}
    for name, shapes in glyphs.items():
        for state, (disc, glyph) in states.items():
            yield name + state, render(s, s, [(circle(12, 12, 11.5), hexcol(disc))]
                                       + [(shape, glyph) for shape in shapes])
    yield "ctrl-top", render(30, 30, [(polyline([(9, 5), (9, 26)], 2), hexcol(GLYPH)),
                                      (polygon([(10, 5), (24, 9.5), (10, 14)]), hexcol(ACCENT))])
    for name, colour in (("qmenu-arrow", "#333333"), ("qmenu-arrowSelect", "#ffffff")):
        yield name, render(8, 12, [(polyline([(2, 2), (6, 6), (2, 10)], 1.6), hexcol(colour))])


def printer_pictures():
    # The connect dialog's rescan arrow (32 x 32), a row's connect button, a
    # round arrow into a plug (28 x 28), and the printer model's picture.
    states = {"": ACCENT, "Hover": HOVER, "Press": PRESS, "Disable": DISABLED}
    for state, colour in states.items():
        yield "refresh" + state, render(32, 32, [
            (arc(16, 16, 10, 2.4, 40, 340), hexcol(colour)),
            (polygon([(22.5, 4.5), (27.5, 12.5), (18.5, 12.5)]), hexcol(colour))])
        yield "connect-more" + state, render(28, 28, [
            (circle(14, 14, 13), hexcol(colour)),
            (polyline([(8, 14), (19, 14)], 2.2), WHITE),
            (polyline([(14.5, 9), (19.5, 14), (14.5, 19)], 2.2), WHITE)])
    yield "mac-pellomar7x", render(48, 48, [
        (rrect(6, 4, 42, 44, 4), hexcol("#4a5668")),
        (rrect(10, 8, 38, 34, 2), hexcol("#e9edf2")),
        (rrect(14, 27, 34, 30, 1), hexcol(ACCENT)),
        (polyline([(24, 12), (24, 22)], 2.0), hexcol("#4a5668")),
        (rrect(10, 37, 38, 40, 1), hexcol("#c4c8cf"))])


def print_mode_pictures():
    # The print-mode button (40 x 40): a nozzle over a rounded square, per
    # theme and state; the mode menu's check marks and sub-menu arrows (16 x 16).
    s = 40
    nozzle = [polygon([(13, 9), (27, 9), (27, 20), (23, 20), (20, 27), (17, 20), (13, 20)]),
              polyline([(16, 31), (24, 31)], 1.6)]
    themes = {"Light": ("#ffffff", GLYPH), "Dark": ("#393e4d", "#ffffff")}
    for theme, (fill, ink) in themes.items():
        for state, (back, glyph) in {"": (fill, ink), "Hover": (HOVER, "#ffffff"),
                                     "Press": (ACCENT, "#ffffff")}.items():
            yield "menu-nozzle%s%s" % (state, theme), render(s, s, [
                (rrect(0.5, 0.5, s - 0.5, s - 0.5, 6), hexcol(back))]
                + [(shape, hexcol(glyph)) for shape in nozzle])
    tick = polyline([(3.5, 8.5), (6.5, 11.5), (12.5, 4.5)], 1.8)
    yield "qmenu-check", render(16, 16, [(tick, hexcol(ACCENT))])
    yield "qmenu-checkSelect", render(16, 16, [(tick, WHITE)])
    yield "qmenu-uncheck", render(16, 16, [])
    # The submenu arrow and its selected form are the printer row menu's
    # (printerrows/); only the disabled form is drawn here.
    arrow = polyline([(6, 4), (10, 8), (6, 12)], 1.6)
    yield "qmenu-arrowDisable", render(16, 16, [(arrow, hexcol("#c1c1c1"))])


# The control panel's printer drawings: machine picture name, layout size and
# the colour of its frame, distinct for each so a test can tell them apart at
# the swatch in the top-left corner.
CTRL_PRINTERS = [
    ("ctrl-sulvane", 324, 220, "#d9534f"), ("ctrl-calbrek", 324, 220, "#e67e22"),
    ("ctrl-drovantMax", 324, 220, "#f1c40f"), ("ctrl-drovantPro2", 324, 220, "#2ecc71"),
    ("ctrl-tessik2", 269, 220, "#1abc9c"), ("ctrl-drovant3", 269, 220, "#3498db"),
    ("ctrl-drovant4", 269, 220, "#9b59b6"), ("ctrl-drovant3Pro", 269, 220, "#34495e"),
    ("ctrl-tessik", 269, 220, "#16a085"), ("ctrl-mirrot", 269, 220, "#27ae60"),
    ("ctrl-pelloma3", 269, 220, "#2980b9"), ("ctrl-pellomar4", 269, 220, "#8e44ad"),
    ("ctrl-mirrot3", 269, 220, "#2c3e50"), ("ctrl-pellomar4pro", 269, 220, "#c0392b"),
    ("ctrl-pellomar3pro2", 269, 220, "#d35400"), ("ctrl-pellomar5m", 269, 220, "#7f8c8d"),
    ("ctrl-pellomar5mPro", 269, 220, "#0cd89c"), ("ctrl-tessik3Plus", 246, 297, "#e84393"),
    ("ctrl-tessik3", 270, 297, "#6c5ce7"), ("ctrl-calbrek2", 260, 285, "#fd79a8"),
]


def render_flat(w, h, rects):
    # Axis-aligned rectangles, one sample per pixel: the printer drawings are
    # large and need no smoothing.
    out = bytearray(w * h * 4)
    for (x0, y0, x1, y1), (r, g, b, a) in rects:
        for py in range(max(0, y0), min(h, y1)):
            row = (py * w) * 4
            px = bytes((r, g, b, a)) * (min(w, x1) - max(0, x0))
            out[row + max(0, x0) * 4:row + min(w, x1) * 4] = px
    return w, h, out


def ctrl_printers():
    # A printer seen from the front on a light card: two uprights and a
    # gantry in the model's colour, a dark bed, a nozzle, and the model's
    # colour again as a swatch in the top-left corner.
    for name, w, h, colour in CTRL_PRINTERS:
        c = hexcol(colour)
        yield name, render_flat(w, h, [
            ((0, 0, w, h), hexcol("#f4f6f9")),
            ((2, 2, 22, 14), c),
            ((w // 2 - 60, 24, w // 2 - 50, h - 30), c),
            ((w // 2 + 50, 24, w // 2 + 60, h - 30), c),
            ((w // 2 - 60, 24, w // 2 + 60, 34), c),
            ((w // 2 - 45, h - 60, w // 2 + 45, h - 52), hexcol("#3a3f4b")),
            ((w // 2 - 6, 34, w // 2 + 6, 54), hexcol("#3a3f4b")),
            ((0, h - 30, w, h - 26), hexcol("#c4c8cf"))])


def ctrl_jog_buttons():
    # The six jog buttons, each an arrow on a rounded plate, in three states:
    # grey plate (normal), accent (hover) and dark accent (pressed). Drawn at
    # the size they take after a layout.
    arrows = {"xInc": (59, 59, "r"), "xDec": (59, 59, "l"), "yInc": (36, 84, "u"),
              "yDec": (39, 83, "d"), "zInc": (53, 74, "u"), "zDec": (53, 77, "d")}
    states = {"": "#8a93a3", "Hover": HOVER, "Press": PRESS}
    for name, (w, h, way) in arrows.items():
        cx, cy = w / 2, h / 2
        a = min(w, h) * 0.32
        tip = {"r": [(cx - a, cy - a), (cx + a, cy), (cx - a, cy + a)],
               "l": [(cx + a, cy - a), (cx - a, cy), (cx + a, cy + a)],
               "u": [(cx - a, cy + a), (cx, cy - a * 1.6), (cx + a, cy + a)],
               "d": [(cx - a, cy - a), (cx, cy + a * 1.6), (cx + a, cy - a)]}[way]
        mark = {"x": rrect(3, 3, 9, 6, 1), "y": rrect(3, 3, 6, 9, 1),
                "z": circle(6, 6, 3)}[name[0]]
        for state, plate in states.items():
            yield "ctrl-%s%s" % (name, state), render(w, h, [
                (rrect(0.5, 0.5, w - 0.5, h - 0.5, 6), hexcol(plate)),
                (polygon(tip), WHITE), (mark, WHITE)])


def ctrl_fans():
    # A four-bladed fan (28 x 28); the right and left fans carry an "R" or
    # "L" bar on their hub side.
    blades = [polygon([(14, 14), (14 + 11 * math.cos(t), 14 + 11 * math.sin(t)),
                       (14 + 11 * math.cos(t + 0.7), 14 + 11 * math.sin(t + 0.7))])
              for t in (0.0, math.pi / 2, math.pi, 3 * math.pi / 2)]
    base = [(circle(14, 14, 13.5), hexcol("#e9edf2"))] + [(b, hexcol("#4a5668")) for b in blades]
    yield "ctrl-fan", render(28, 28, base + [(circle(14, 14, 3), hexcol(ACCENT))])
    yield "ctrl-fanR", render(28, 28, base + [(circle(14, 14, 3), hexcol("#e5484d")),
                                              (rrect(20, 2, 26, 8, 1), hexcol("#e5484d"))])
    yield "ctrl-fanL", render(28, 28, base + [(circle(14, 14, 3), hexcol("#3b82f6")),
                                              (rrect(2, 2, 8, 8, 1), hexcol("#3b82f6"))])


def printer_detail_pictures():
    # The printer detail dialog's switches (56 x 40): a bulb (light), a lens
    # (camera) and a shutter frame (photo), green on when on, grey when off,
    # per state; the stored files' pictures (40 x 40): a sliced job with a
    # small preview square (gx) and a plain G-code page (g).
    w, h = 56, 40
    bulb = [circle(28, 17, 8), rrect(24, 25, 32, 31, 1.5)]
    lens = [rrect(15, 11, 37, 29, 3), polygon([(37, 17), (43, 13), (43, 27), (37, 23)])]
    photo = [rrect(16, 12, 40, 30, 3), rrect(23, 9, 33, 13, 1)]
    hole = {"camera": circle(26, 20, 4.5), "photo": circle(28, 21, 5)}
    looks = {"ON": {"": ACCENT, "_hover": HOVER, "_press": PRESS, "_disable": DISABLED},
             "OFF": {"": GLYPH, "_hover": "#8d93a6", "_press": "#5b6174", "_disable": DISABLED}}
    for name, shapes in (("light", bulb), ("camera", lens), ("photo", photo)):
        for onoff, states in looks.items():
            for state, colour in states.items():
                layers = [(rrect(0.5, 0.5, w - 0.5, h - 0.5, 5), hexcol("#fafafa"))]
                layers += [(shape, hexcol(colour)) for shape in shapes]
                if name in hole:
                    layers.append((hole[name], hexcol("#fafafa")))
                yield "details_%s%s%s" % (name, onoff, state), render(w, h, layers)
    page = rrect(8, 3, 32, 37, 2)
    yield "file-gx", render(40, 40, [(page, hexcol("#4a5668")),
                                     (rrect(12, 8, 28, 24, 1), hexcol(ACCENT)),
                                     (polyline([(12, 30), (28, 30)], 1.6), WHITE)])
    yield "file-g", render(40, 40, [(page, hexcol("#9aa1b3"))] +
                           [(polyline([(12, y), (28, y)], 1.6), WHITE) for y in (10, 16, 22, 28)])


def support_panel_pictures():
    # The supports and wiping-tower panels: their 52 x 52 edit buttons (add,
    # add right, add left, delete, assign to an extruder) in the normal, hover
    # and pressed forms, and the two halves of the support type control
    # (30 x 24 glyphs, dark, and white over the accent when checked).
    s, o = 52, 14.0  # glyphs are drawn on 24 x 24 and moved by o

    def at(pts):
        return [(x + o, y + o) for x, y in pts]

    plus = [polyline(at([(12, 3), (12, 21)]), 2.2), polyline(at([(3, 12), (21, 12)]), 2.2)]
    small_plus = [polyline(at([(9, 5), (9, 19)]), 2.0), polyline(at([(2, 12), (16, 12)]), 2.0)]
    glyphs = {
        "add": plus,
        "addR": small_plus + [polygon(at([(18, 7), (23, 12), (18, 17)]))],
        "addL": [polyline(at([(15, 5), (15, 19)]), 2.0), polyline(at([(8, 12), (22, 12)]), 2.0),
                 polygon(at([(6, 7), (1, 12), (6, 17)]))],
        "del": [polyline(at([(4, 4), (20, 20)]), 2.2), polyline(at([(20, 4), (4, 20)]), 2.2)],
        "extruder": [polygon(at([(5, 2), (19, 2), (19, 12), (15, 12), (12, 19), (9, 12), (5, 12)])),
                     polyline(at([(7, 22.5), (17, 22.5)]), 1.8)],
    }
    # The disabled form: a pale glyph, so that a button that cannot act while
    # a task runs does not look as if it could.
    states = {"": ("#f2f3f5", GLYPH), "Hover": (HOVER, "#ffffff"), "Press": (ACCENT, "#ffffff"),
              "Disable": ("#f7f8f9", DISABLED)}
    for name, shapes in glyphs.items():
        for state, (back, ink) in states.items():
            layers = [(rrect(2, 2, s - 2, s - 2, 6), hexcol(back))]
            layers += [(shape, hexcol(ink)) for shape in shapes]
            yield "menu-%s%s" % (name, state), render(s, s, layers)
    types = {
        "treelike": [polyline([(15, 23), (15, 12)], 1.8), polyline([(15, 12), (7, 3)], 1.6),
                     polyline([(15, 12), (23, 3)], 1.6), polyline([(15, 15), (15, 3)], 1.6),
                     polyline([(10, 23), (20, 23)], 1.8)],
        "linear": [polyline([(3, 2.5), (27, 2.5)], 1.8)]
        + [polyline([(x, 3), (x, 22)], 1.6) for x in (6, 12, 18, 24)],
    }
    for name, shapes in types.items():
        for state, ink in {"": GLYPH, "Press": "#ffffff"}.items():
            yield "support-%s%s" % (name, state), render(30, 24, [
                (shape, hexcol(ink)) for shape in shapes])


def ad_pictures():
    # The advertisement's close button: a white cross on a dark disc, darker
    # while hovered or pressed.
    w = 96
    cross = [polyline([(32, 32), (64, 64)], 6), polyline([(64, 32), (32, 64)], 6)]
    for name, colour in (("ad-close", "#5a6270"), ("ad-closePress", "#2c323b")):
        yield name, render(w, w, [(circle(48, 48, 36), hexcol(colour, 200))] +
                           [(c, WHITE) for c in cross])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/ui/resources/images"
    groups = {out: (msg_icons, arrows, check_boxes, radio_buttons, spin_buttons, slider_handle),
              os.path.join(out, "overlay"): (slice_buttons, view_buttons, rotate_buttons,
                                             gcode_controls, bar_buttons, cut_buttons),
              os.path.join(out, "gcodepanels"): (gcode_panel_buttons,),
              os.path.join(out, "menu"): (menu_icons,),
              os.path.join(out, "sidemenu"): (side_menu_icons, model_list_icons, gcode_text_toggle),
              os.path.join(out, "slice"): (slice_dialog_buttons,),
              os.path.join(out, "printerrows"): (printer_row_icons,),
              os.path.join(out, "printer"): (printer_pictures,),
              os.path.join(out, "printmode"): (print_mode_pictures,),
              os.path.join(out, "ctrlpanel"): (ctrl_printers, ctrl_jog_buttons, ctrl_fans),
              os.path.join(out, "printerdetail"): (printer_detail_pictures,),
              os.path.join(out, "supportpanel"): (support_panel_pictures,),
              os.path.join(out, "ad"): (ad_pictures,)}
    for folder, drawers in groups.items():
        os.makedirs(folder, exist_ok=True)
        for group in drawers:
            for name, (w, h, rgba) in group():
                with open(os.path.join(folder, name + ".png"), "wb") as f:
                    f.write(png_bytes(w, h, rgba))


if __name__ == "__main__":
    main()
