#!/usr/bin/python3
"""Draws every picture and icon that is built into the program.

The results are committed, so building does not need this script. It needs Pillow and gives the
same files on every run. Run it from any folder after changing it.
"""

import math
import random
import struct
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

ASSETS = Path(__file__).resolve().parent
PICTURES = ASSETS / "pictures"

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
PAPER = (251, 247, 239)
CINNABAR = (240, 104, 76)


def mix(first, second, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


def scaled(mask, factor):
    return mask.point(lambda value: round(value * factor))


def sketch(size, draw, zoom=8):
    """A smooth mask: `draw(pen, zoom)` works on an enlarged one, which is then reduced."""
    mask = Image.new("L", (size[0] * zoom, size[1] * zoom))
    draw(ImageDraw.Draw(mask), zoom)
    return mask.reduce(zoom)


def polygons(size, *outlines):
    def draw(pen, zoom):
        for outline in outlines:
            pen.polygon([(x * zoom, y * zoom) for x, y in outline], fill=255)

    return sketch(size, draw)


def disc(size, x, y, radius):
    box = (x - radius, y - radius, x + radius, y + radius)
    return sketch(size, lambda pen, zoom: pen.ellipse([v * zoom for v in box], fill=255), zoom=4)


def pixel_art(rows):
    """A mask from blank-separated rows in which '#' is a set pixel."""
    rows = rows.split()
    pixels = bytes(255 if cell == "#" else 0 for row in rows for cell in row)
    return Image.frombytes("L", (len(rows[0]), len(rows)), pixels)


# The background. Black text is written straight over it, so even the nearest hill stays pale.

SCENE = WIDTH, HEIGHT = 950, 593
FAR_INK = (128, 156, 176)
NEAR_INK = (78, 116, 120)

# From far to near: strength of the ink, depth at which it has run out, and the peaks as
# (x, y of the top, half width).
RANGES = [
    (0.20, 150, [(40, 262, 150), (215, 300, 120), (690, 262, 120), (835, 196, 125), (965, 250, 90)]),
    (0.28, 150, [(120, 318, 115), (285, 372, 120), (610, 372, 130), (762, 296, 100), (915, 330, 95)]),
    (0.35, 125, [(5, 372, 125), (190, 432, 130), (700, 440, 135), (868, 388, 110)]),
    (0.26, 55, [(395, 484, 95), (500, 497, 80)]),
    (0.44, 115, [(75, 478, 135), (245, 540, 120), (790, 524, 125), (945, 466, 115)]),
]
BIRDS = [(566, 168, 8), (596, 152, 6.5), (618, 176, 5.5), (643, 160, 4.5)]
BOAT = (548, 548)


def clouds(dice, cell, octaves=4):
    """A mottled mask around mid-grey whose largest patches have the size `cell`."""
    result = Image.new("L", SCENE, 128)
    for octave in range(octaves):
        size = [math.ceil(side * 2**octave / patch) + 1 for side, patch in zip(SCENE, cell)]
        noise = Image.frombytes("L", size, dice.randbytes(size[0] * size[1]))
        result = Image.blend(result, noise.resize(SCENE, Image.BICUBIC), 0.9 / (1 + octave * 1.3))
    return result


def roughness(dice):
    """For each column, how far the rock departs from a smooth outline."""
    offsets = [0.0] * WIDTH
    for step, height in ((58, 17), (27, 10), (12, 4), (5, 1.2)):
        knots = [dice.uniform(-height, height) for _ in range(WIDTH // step + 2)]
        for x in range(WIDTH):
            knot, part = divmod(x / step, 1)
            left, right = knots[int(knot)], knots[int(knot) + 1]
            offsets[x] += left + (right - left) * part * part * (3 - 2 * part)
    return offsets


def hill(dice, peak, depth):
    """The ink of one hill: wet along the crest, running out downwards into the mist."""
    centre, top, half_width = peak
    pixels = bytearray(WIDTH * HEIGHT)
    body = Image.new("L", SCENE)
    for x, offset in enumerate(roughness(dice)):
        distance = abs(x - centre) / half_width
        crest = top + depth * (0.72 * (math.hypot(distance, 0.22) - 0.22) + offset / 150)
        for y in range(int(crest), min(HEIGHT, top + depth)):
            below = y + 1 - crest
            mist = min(1, (top + depth - y) / depth)
            cover = min(1, below) * mist * mist * (3 - 2 * mist)
            wet = 0.62 + 0.24 * math.exp(-below / 22) + 0.14 * math.exp(-below / 3)
            pixels[y * WIDTH + x] = round(255 * cover * wet)
            body.putpixel((x, y), round(255 * min(1, below, mist * 2.5)))
    return Image.frombytes("L", SCENE, bytes(pixels)), body


def mountain_range(dice, peaks, depth):
    """Hills in a row, the lower ones standing in front of the higher."""
    ink = Image.new("L", SCENE)
    for peak in sorted(peaks, key=lambda peak: peak[1]):
        wash, body = hill(dice, peak, depth)
        ink = ImageChops.screen(ImageChops.subtract(ink, scaled(ImageChops.multiply(ink, body), 0.7)), wash)
    blots = clouds(dice, (46, 60), octaves=5).point(lambda value: min(255, 105 + value * 0.9))
    return ImageChops.multiply(ink, blots).filter(ImageFilter.GaussianBlur(0.5))


def bird(x, y, span):
    outline = [(-1, -0.3), (-0.45, -0.42), (0, -0.02), (0.4, -0.55), (1, -0.6), (0.45, -0.36),
               (0.03, 0.24), (-0.48, -0.22)]
    return [(x + dx * span, y + dy * span) for dx, dy in outline]


def boat(x, y):
    hull = [(-24, -5), (-12, -2), (12, -2), (25, -6), (15, 1.5), (-14, 1.5)]
    awning = [(-9, -2), (-8, -6.5), (-4, -8.5), (3, -8.5), (6, -6), (7, -2)]
    boatman = [(13, -2), (14, -10), (11, -10.5), (15.3, -14), (19.5, -10.5), (16.6, -10), (17.5, -3)]
    pole = [(16, -9), (16.6, -9.4), (31, 4), (30.4, 4.4)]
    return [[(x + dx, y + dy) for dx, dy in part] for part in (hull, awning, boatman, pole)]


def ripples(x, y):
    strokes = [(-2, 5, 26), (16, 10, 30), (-26, 14, 20), (4, 20, 15), (-110, -6, 34), (-140, 1, 22)]
    return [[(x + dx - half, y + dy), (x + dx, y + dy - 0.7), (x + dx + half, y + dy),
             (x + dx, y + dy + 0.7)] for dx, dy, half in strokes]


def background():
    dice = random.Random(7)
    scene = Image.new("RGB", SCENE, PAPER)
    scene.paste((240, 231, 212), mask=scaled(clouds(dice, (420, 170)), 0.25))
    scene.paste((234, 239, 237), mask=scaled(Image.linear_gradient("L").resize(SCENE), 0.6))

    sun = disc(SCENE, 748, 190, 31)
    scene.paste((250, 214, 180), mask=scaled(sun.filter(ImageFilter.GaussianBlur(48)), 1.0))
    scene.paste((232, 140, 112), mask=scaled(sun.filter(ImageFilter.GaussianBlur(0.9)), 0.36))

    for number, (strength, depth, peaks) in enumerate(RANGES):
        ink = mix(FAR_INK, NEAR_INK, number / (len(RANGES) - 1))
        scene.paste(ink, mask=scaled(mountain_range(dice, peaks, depth), strength * 1.45))

    scene.paste(NEAR_INK, mask=scaled(polygons(SCENE, *(bird(*place) for place in BIRDS)), 0.5))
    scene.paste(NEAR_INK, mask=scaled(polygons(SCENE, *boat(*BOAT)), 0.55))
    scene.paste(NEAR_INK, mask=scaled(polygons(SCENE, *ripples(*BOAT)), 0.2))
    scene.paste((190, 178, 150), mask=scaled(clouds(dice, (3, 2), octaves=1), 0.045))
    return scene


# The bold and italic switches of the format bar.

TOOL_SIZE = (19, 17)
TOOL_GROUNDS = {"off": WHITE, "on": (255, 196, 72)}
TOOL_LETTERS = {
    "bold": """
        #######.. .###..##. .###..### .###..### .###..##. .######.. .###..### .###..###
        .###..### .###..### ########.""",
    "italic": """
        ...###### .....##.. .....##.. ....##... ....##... ....##... ...##.... ...##....
        ..##..... ..##..... ######...""",
}


def tool(letter, ground):
    picture = Image.new("RGB", TOOL_SIZE, ground)
    picture.paste((32, 36, 40), (5, 3), pixel_art(letter))
    return picture


# Title buttons: a white sign with a dark edge, which shows on any theme.

SIGN_EDGE = (0x52, 0x55, 0x5A)
CROSS = """
    ##.....## ###...### .###.###. ..#####.. ...###... ..#####.. .###.###. ###...### ##.....##"""
# Name: width of the button, top left corner of the sign, the sign.
TITLE_SIGNS = {
    "close_button": (38, (14, 4), CROSS),
    "dialog_close_button": (38, (14, 4), CROSS),
    "minimize_button": (26, (8, 10), "########## ##########"),
    "maximize_button": (26, (8, 4), "########## " * 2 + "##......## " * 5 + "########## " * 2),
    "restore_button": (26, (7, 4), """
        ...######## ...######## .........## ########.## ########.## ##....##.## ##....##...
        ##....##... ########... ########..."""),
    "main_menu_button": (26, (8, 4), """
        ######### ######### ......... ......... ######### .#######. ..#####.. ...###... ....#...."""),
    "help_button": (26, (10, 3), """
        .####. ###### ##..## ....## ...### ..###. ..##.. ...... ..##.. ..##.."""),
}
TITLE_BUTTON_HEIGHT = 18


def title_button(width, corner, sign):
    mask = Image.new("L", (width, TITLE_BUTTON_HEIGHT))
    mask.paste(pixel_art(sign), corner)
    beside = ImageFilter.Kernel((3, 3), (0, 1, 0, 1, 1, 1, 0, 1, 0), scale=1)
    picture = Image.new("RGBA", mask.size, SIGN_EDGE)
    picture.paste(WHITE, mask=mask)
    picture.putalpha(ImageChops.lighter(mask.filter(beside), scaled(mask.filter(ImageFilter.MaxFilter(3)), 0.3)))
    return picture


# Check boxes and arrows.

CHECK_BOX_SIDE = 13
TICK = "......# .....## #...### ##.###. #####.. .###... ..#...."
ARROW_TURNS = {"up": 0, "left": 90, "down": 180, "right": 270}


def check_box(frame):
    picture = Image.new("RGBA", (CHECK_BOX_SIDE, CHECK_BOX_SIDE), frame)
    face = range(1, CHECK_BOX_SIDE - 1)
    for x in face:
        for y in face:
            share = (x + y - 2) / (2 * len(face) - 2)
            picture.putpixel((x, y), mix((222, 223, 214), (253, 252, 252), share))
    return picture


def checked_box():
    picture = check_box((24, 81, 132))
    picture.paste((36, 110, 117), (3, 3), pixel_art(TICK))
    return picture


def arrow(degrees):
    picture = Image.new("RGBA", (7, 4), CLEAR)
    picture.paste(BLACK, mask=pixel_art("...#... ..###.. .#####. #######"))
    return picture.rotate(degrees, expand=True)


# Icons: a sign in paper white on a seal of ink, drawn on a grid of 48 units.

ICON_GRID = 48
ICON_ZOOM = 16


def on_grid(*numbers):
    return [number * ICON_ZOOM for number in numbers]


def nib(pen):
    pen.polygon(on_grid(24, 43, 21, 36, 17.5, 30, 13, 25, 16, 19.5, 17.5, 14, 30.5, 14, 32, 19.5,
                        35, 25, 30.5, 30, 27, 36), fill=PAPER)
    pen.rounded_rectangle(on_grid(16, 6, 32, 12), ICON_ZOOM * 1.5, fill=CINNABAR)
    pen.ellipse(on_grid(21.2, 21, 26.8, 26.6), fill=CLEAR)
    pen.rectangle(on_grid(23.3, 25, 24.7, 44), fill=CLEAR)


def magnifier(pen):
    pen.line(on_grid(28, 28, 37.5, 37.5), fill=CINNABAR, width=6 * ICON_ZOOM)
    pen.ellipse(on_grid(34.5, 34.5, 40.5, 40.5), fill=CINNABAR)
    pen.ellipse(on_grid(8, 8, 33, 33), outline=PAPER, width=4 * ICON_ZOOM)


def icon(draw_sign, side):
    size = on_grid(ICON_GRID, ICON_GRID)
    seal = Image.new("RGBA", size, (58, 104, 112))
    seal.paste((26, 54, 66, 255), mask=Image.linear_gradient("L").resize(size))
    sign = Image.new("RGBA", size, CLEAR)
    draw_sign(ImageDraw.Draw(sign))
    picture = Image.alpha_composite(seal, sign).reduce(size[0] // side)

    def outline(pen, zoom):
        pen.rounded_rectangle((0, 0, side * zoom - 1, side * zoom - 1), side * zoom / 5, fill=255)

    picture.putalpha(sketch(picture.size, outline))
    return picture


def icon_image(picture, bits):
    """One image of an icon file: a bitmap of twice the height, colours and then a 1-bit mask."""
    hidden = picture.getchannel("A").point(lambda alpha: 255 if alpha < 128 else 0, "1")
    colours = picture.copy() if bits == 32 else picture.convert("RGB")
    if bits == 24:
        colours.paste(BLACK, mask=hidden)  # Anything else would be mixed into the screen.
    side = picture.width
    header = struct.pack("<IiiHH24x", 40, side, side * 2, 1, bits)
    pixels = colours.tobytes("raw", "BGRA" if bits == 32 else "BGR", 0, -1)
    return header + pixels + hidden.tobytes("raw", "1", (side + 31) // 32 * 4, -1)


def save_icon(path, draw_sign, sides, bits):
    images = [icon_image(icon(draw_sign, side), bits) for side in sides]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for side, image in zip(sides, images):
        directory += struct.pack("<BBxxHHII", side, side, 1, bits, len(image), offset)
        offset += len(image)
    path.write_bytes(directory + b"".join(images))


def save_jpeg(name, picture, quality):
    picture.save(PICTURES / f"{name}.jpg", quality=quality, subsampling=0, dpi=(96, 96))


def save_png(name, picture):
    picture.save(PICTURES / f"{name}.png")


def main():
    PICTURES.mkdir(exist_ok=True)
    save_jpeg("background", background(), quality=94)
    for name, letter in TOOL_LETTERS.items():
        for state, ground in TOOL_GROUNDS.items():
            save_jpeg(f"{name}_{state}", tool(letter, ground), quality=100)
    for name, sign in TITLE_SIGNS.items():
        save_png(name, title_button(*sign))
    save_png("check_box", check_box((3, 3, 3, 230)))
    save_png("check_box_checked", checked_box())
    for direction, degrees in ARROW_TURNS.items():
        save_png(f"arrow_{direction}", arrow(degrees))
    save_icon(PICTURES / "tray_icon.ico", nib, [48], bits=24)
    save_icon(PICTURES / "lookup_icon.ico", magnifier, [48], bits=24)
    save_icon(ASSETS / "velorin.ico", nib, [16, 32, 48], bits=32)


if __name__ == "__main__":
    main()
