#!/usr/bin/python3
"""Checks a screenshot of Karvelo's main window (its client area: without a
frame the X window is the client area) for drawn Chinese text.

  check_captions.py SHOT.png          the caption of 计  算 is two glyphs with
                                      strokes inside them: not empty, and not
                                      the hollow boxes of a font without them
  check_captions.py --memo SHOT.png   the results memo holds lines of text
  check_captions.py --fields SHOT.png the options page's number fields (剪跨比,
                                      hcf, Asv) are legible: the darkest dot of
                                      each field's text stands out from the
                                      field's ground by 4.5 : 1 at least

Exit status 0 when the text is there, 1 (with the reason) when not.
"""
import sys

from PIL import Image

BUTTON1 = (464, 28, 63, 25)  # 计  算: x, y, width, height in the client area
MEMO = (24, 40, 400, 300)  # the memo's inside on the results page, roughly
# The texts of the options page's fields (剪跨比 3.0, hcf 400, Asv 1570) as
# the window starts: x, y, width, height in the client area.
FIELDS = {"剪跨比": (86, 243, 36, 16), "hcf": (257, 243, 34, 16), "Asv": (288, 193, 46, 16)}


def ink(image, box, threshold=190):
    """The pixels of box (x, y, w, h) darker than its light ground, as a set of
    (x, y): thin strokes drawn smooth are grey, not black."""
    x0, y0, w, h = box
    grey = image.convert("L")
    return {(x, y) for x in range(x0, x0 + w) for y in range(y0, y0 + h)
            if grey.getpixel((x, y)) < threshold}


def glyph_boxes(dots):
    """Clusters of ink separated by more than five empty columns (the parts of
    a glyph such as 计 stand closer), as bounding boxes."""
    columns = sorted({x for x, _ in dots})
    groups, current = [], []
    for x in columns:
        if current and x > current[-1] + 6:
            groups.append(current)
            current = []
        current.append(x)
    if current:
        groups.append(current)
    boxes = []
    for group in groups:
        ys = [y for x, y in dots if group[0] <= x <= group[-1]]
        boxes.append((group[0], min(ys), group[-1], max(ys)))
    return boxes


def check_button(image):
    x, y, w, h = BUTTON1
    dots = ink(image, (x + 3, y + 3, w - 6, h - 6))
    boxes = [b for b in glyph_boxes(dots) if b[2] - b[0] >= 5 and b[3] - b[1] >= 5]
    if len(boxes) != 2:
        return f"expected the two glyphs of 计  算, found {len(boxes)} ink clusters"
    for left, top, right, bottom in boxes:
        inside = [d for d in dots
                  if left + 1 < d[0] < right - 1 and top + 1 < d[1] < bottom - 1]
        total = [d for d in dots if left <= d[0] <= right and top <= d[1] <= bottom]
        # A box glyph is a hollow rectangle: its ink lies on its outline.
        if len(inside) < 0.3 * len(total):
            return f"a glyph at x {left}..{right} is hollow (a box): {len(inside)} of {len(total)} dots inside"
    return None


def check_memo(image):
    dots = ink(image, MEMO)
    rows = sorted({y for _, y in dots})
    lines, last = 0, None
    for y in rows:
        if last is None or y > last + 1:
            lines += 1
        last = y
    if lines < 10:
        return f"the memo shows {lines} lines of text, not the report's 14"
    return None


def luminance(colour):
    """Relative luminance of an sRGB colour, as the contrast ratio defines it."""
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = colour[:3]
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    low, high = sorted((luminance(a), luminance(b)))
    return (high + 0.05) / (low + 0.05)


def check_fields(image):
    rgb = image.convert("RGB")
    for name, (x0, y0, w, h) in FIELDS.items():
        dots = [rgb.getpixel((x, y)) for x in range(x0, x0 + w) for y in range(y0, y0 + h)]
        ground = max(set(dots), key=dots.count)
        best = max(contrast(d, ground) for d in dots)
        if best < 4.5:
            return f"the text of the field {name} is faint: {best:.2f} : 1 against its ground"
    return None


def main(argv):
    memo = argv[1:2] == ["--memo"]
    fields = argv[1:2] == ["--fields"]
    path = argv[-1]
    image = Image.open(path)
    if image.size[0] < 530 or image.size[1] < 300:
        print(f"{path}: {image.size[0]} x {image.size[1]}, smaller than the window")
        return 1
    problem = check_memo(image) if memo else check_fields(image) if fields else check_button(image)
    if problem:
        print(f"{path}: {problem}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
