#!/usr/bin/env python3
"""Draws the pictures shipped with drelko: 29 button backgrounds (three states of 80 x 30
each) and 13 stamps of 15 x 15 on white. Only the standard library is used; the output is
deterministic, so running it again gives the same files.

    python3 tools/make_drelko_pictures.py [data folder, default: data]

State 1 is the button at rest (raised bevel), state 2 the same texture lighter (mouse over),
state 3 the texture darker, moved one pixel down and right, under a sunken bevel (pressed).
"""
import math
import os
import random
import struct
import sys
import zlib

W, H = 80, 30


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b); writes an 8-bit RGB PNG."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            r, g, b = pixel(x, y)
            raw += bytes((clamp(r), clamp(g), clamp(b)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, f):
    return tuple(v * f for v in c)


def hsv(h, s, v):
    h = (h % 1.0) * 6.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (r * 255, g * 255, b * 255)


class Noise:
    """Smooth value noise on a lattice, summed over a few octaves."""

    def __init__(self, seed, cell=8.0, octaves=3):
        self.rng = random.Random(seed)
        self.table = [self.rng.random() for _ in range(64 * 64)]
        self.cell, self.octaves = cell, octaves

    def lattice(self, i, j):
        return self.table[(i % 64) * 64 + (j % 64)]

    def smooth(self, x, y):
        i, j = math.floor(x), math.floor(y)
        fx, fy = x - i, y - j
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self.lattice(i, j) + (self.lattice(i + 1, j) - self.lattice(i, j)) * fx
        b = self.lattice(i, j + 1) + (self.lattice(i + 1, j + 1) - self.lattice(i, j + 1)) * fx
        return a + (b - a) * fy

    def __call__(self, x, y):
        total, amp, norm, freq = 0.0, 1.0, 0.0, 1.0 / self.cell
        for _ in range(self.octaves):
            total += amp * self.smooth(x * freq, y * freq)
            norm += amp
            amp *= 0.5
            freq *= 2
        return total / norm


def grain(seed):
    rng = random.Random(seed)
    table = [rng.uniform(-1, 1) for _ in range(W * H * 4)]
    return lambda x, y: table[(y % (2 * H)) * 2 * W + (x % (2 * W))]


# ---- textures: f(x, y) -> (r, g, b), defined on any integer point -------------------------

def t_waves():
    n = Noise(1, 10)
    def f(x, y):
        w = math.sin(x / 5.0 + 2.2 * math.sin(y / 4.0) + 3 * n(x, y))
        t = 0.5 + 0.5 * w
        base = mix((10, 40, 110), (40, 140, 210), y / H)
        return mix(base, (190, 235, 255), t ** 6)
    return f


def t_white():
    g = grain(2)
    return lambda x, y: scale((250, 250, 252), 1 - 0.12 * (y / H) + 0.01 * g(x, y))


def brick(seed, bw, bh, brick_col, mortar, noise_amt):
    g, n = grain(seed), Noise(seed, 3)
    rng = random.Random(seed)
    tints = [rng.uniform(0.82, 1.12) for _ in range(200)]
    def f(x, y):
        row = y // bh
        off = (bw // 2) * (row % 2)
        col = (x + off) // bw
        if y % bh == bh - 1 or (x + off) % bw == bw - 1:
            return scale(mortar, 1 + 0.05 * g(x, y))
        tint = tints[(row * 13 + col * 7) % 200]
        shade = 1.0 + 0.12 * (1 - (y % bh) / bh) - 0.1 * (((x + off) % bw) == 0)
        return scale(brick_col, tint * shade * (1 + noise_amt * (n(x, y) - 0.5) + 0.04 * g(x, y)))
    return f


def t_snow():
    rng = random.Random(4)
    flakes = {(rng.randrange(0, 2 * W), rng.randrange(0, 2 * H)): rng.uniform(0.5, 1) for _ in range(90)}
    def f(x, y):
        base = mix((20, 40, 90), (70, 110, 170), y / H)
        k = flakes.get((x % (2 * W), y % (2 * H)))
        if k:
            return mix(base, (255, 255, 255), k)
        near = max((flakes.get(((x + dx) % (2 * W), (y + dy) % (2 * H)), 0) for dx, dy in
                    ((1, 0), (-1, 0), (0, 1), (0, -1))))
        return mix(base, (220, 230, 255), near * 0.35)
    return f


def t_disco():
    rng = random.Random(5)
    hues = [rng.random() for _ in range(400)]
    def f(x, y):
        cx, cy = x // 6, y // 6
        h = hues[(cx * 31 + cy * 17) % 400]
        edge = (x % 6 == 0) or (y % 6 == 0)
        c = hsv(h, 0.85, 0.95)
        return scale(c, 0.45) if edge else mix(c, (255, 255, 255), 0.25 * (1 - (y % 6) / 6))
    return f


def lights(seed, colours, bg):
    rng = random.Random(seed)
    spots = [(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(4, 11), rng.choice(colours)) for _ in range(9)]
    def f(x, y):
        c = bg
        for sx, sy, r, col in spots:
            for ox in (-W, 0, W):
                d = math.hypot(x - sx - ox, y - sy) / r
                if d < 1.6:
                    c = mix(c, col, max(0.0, 1 - d / 1.6) ** 2)
        return c
    return f


def t_heaven():
    n = Noise(7, 14, 4)
    def f(x, y):
        sky = mix((60, 120, 220), (170, 210, 255), y / H)
        cloud = max(0.0, n(x, y) - 0.45) * 2.6
        return mix(sky, (255, 255, 255), min(1.0, cloud))
    return f


def t_trans():
    def f(x, y):
        h = ((x + 2 * y) / 40.0) % 1.0
        band = 0.5 + 0.5 * math.sin((x + y) / 2.5)
        return mix(hsv(h, 0.9, 0.9), (30, 0, 60), 0.35 * band)
    return f


def t_checked_cloth():
    def f(x, y):
        a, b = (x // 5) % 2, (y // 5) % 2
        white, red = (250, 250, 245), (200, 25, 35)
        if a and b:
            return red
        if a or b:
            return mix(white, red, 0.5)
        return white
    return f


def t_black():
    g = grain(11)
    def f(x, y):
        v = 55 - 50 * (y / H) + 2 * g(x, y)
        if y < H // 2:
            v += 18 * (1 - y / (H / 2))
        return (v, v, v + 4)
    return f


def t_space():
    rng = random.Random(12)
    stars = {(rng.randrange(W), rng.randrange(H)): rng.uniform(0.4, 1) for _ in range(45)}
    n = Noise(12, 12, 4)
    def f(x, y):
        neb = n(x, y)
        c = mix((2, 2, 18), (70, 20, 90), max(0.0, neb - 0.4) * 2.2)
        c = mix(c, (20, 60, 120), max(0.0, 0.5 - neb) * 0.8)
        s = stars.get((x % W, y % H))
        if s:
            c = mix(c, (255, 255, 230), s)
        return c
    return f


def t_graph():
    def f(x, y):
        c = (240, 246, 255)
        if x % 5 == 0 or y % 5 == 0:
            c = (150, 180, 230)
        if x % 10 == 0 or y % 10 == 0:
            c = (90, 130, 210)
        return c
    return f


def marble(seed, light, dark):
    n = Noise(seed, 9, 4)
    def f(x, y):
        v = math.sin((x + y * 0.6) / 7.0 + 7 * n(x, y))
        t = (0.5 + 0.5 * v) ** 0.6
        return mix(dark, light, t)
    return f


def t_gradient():
    def f(x, y):
        c = mix((30, 60, 200), (160, 40, 180), x / W)
        return mix(c, (255, 255, 255), 0.35 * max(0.0, 1 - y / (H * 0.5)))
    return f


def t_notebook():
    def f(x, y):
        c = (252, 252, 245)
        if y % 6 == 5:
            c = (150, 190, 235)
        if x in (8, 9):
            c = (230, 90, 90)
        return c
    return f


def t_gift():
    def f(x, y):
        stripe = ((x + y) // 4) % 2
        c = (200, 20, 40) if stripe else (170, 10, 30)
        if abs(x - 64) <= 2:
            c = (240, 200, 60) if abs(x - 64) < 2 else (190, 140, 30)
        return c
    return f


def t_techno():
    rng = random.Random(20)
    traces = set()
    for _ in range(14):
        x, y = rng.randrange(W), rng.randrange(H)
        for _ in range(rng.randrange(6, 20)):
            traces.add((x % W, y % H))
            if rng.random() < 0.5:
                x += rng.choice((-1, 1))
            else:
                y += rng.choice((-1, 1))
    def f(x, y):
        c = mix((25, 35, 35), (45, 60, 55), y / H)
        if (x % W, y % H) in traces:
            c = (60, 220, 120)
        elif x % 8 == 0 and y % 8 == 0:
            c = (120, 140, 130)
        return c
    return f


def t_frenzy():
    rng = random.Random(21)
    cols = [hsv(rng.random(), 1, 1) for _ in range(97)]
    n = Noise(21, 6)
    return lambda x, y: mix(cols[int(x + 12 * n(x, y)) % 97], (0, 0, 0), 0.2 * ((y // 3) % 2))


def t_panel():
    rng = random.Random(22)
    streak = [rng.uniform(-1, 1) for _ in range(H * 4)]
    g = grain(22)
    def f(x, y):
        v = 190 - 60 * (y / H) + 10 * streak[y % len(streak)] + 4 * g(x, y)
        return (v, v + 3, v + 8)
    return f


def t_small_checker():
    return lambda x, y: (70, 70, 80) if ((x // 3) + (y // 3)) % 2 else (40, 40, 48)


def t_impression():
    n, m = Noise(24, 7, 3), Noise(124, 5, 2)
    return lambda x, y: hsv(0.55 + 0.5 * n(x, y), 0.35 + 0.2 * m(x, y), 0.9)


def t_chaos():
    rng = random.Random(25)
    lines = [(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0, math.pi), hsv(rng.random(), 0.9, 1))
             for _ in range(16)]
    def f(x, y):
        c = (20, 10, 30)
        for lx, ly, a, col in lines:
            d = abs((x - lx) * math.sin(a) - (y - ly) * math.cos(a))
            if d < 1.2:
                c = mix(c, col, 1 - d / 1.2)
        return c
    return f


def t_orange():
    def f(x, y):
        c = mix((255, 170, 40), (200, 80, 0), y / H)
        if y < H * 0.45:
            c = mix(c, (255, 240, 200), 0.5 * (1 - y / (H * 0.45)))
        return c
    return f


def t_frame():
    def f(x, y):
        d = min(x, y, W - 1 - x, H - 1 - y)
        if d in (3, 4):
            return (230, 220, 150)
        if d == 6:
            return (180, 170, 100)
        return mix((0, 110, 120), (0, 70, 80), y / H)
    return f


def t_ghost():
    n = Noise(28, 10, 4)
    def f(x, y):
        fog = n(x, y) * (1 - abs(x - W / 2) / (W / 2)) * 1.8
        return mix((35, 10, 50), (220, 210, 240), max(0.0, min(1.0, fog - 0.2)))
    return f


PATTERNS = [
    ("Morskie fale", t_waves()),
    ("Biel", t_white()),
    ("Cegła", brick(2, 16, 7, (170, 60, 40), (200, 195, 185), 0.35)),
    ("Snieg", t_snow()),
    ("Dyskoteka", t_disco()),
    ("Światła", lights(5, [(255, 230, 80), (255, 140, 30), (255, 250, 200)], (30, 15, 5))),
    ("Światła2", lights(6, [(90, 160, 255), (200, 90, 255), (120, 255, 255)], (5, 5, 30))),
    ("Niebiański", t_heaven()),
    ("Trans", t_trans()),
    ("Mur", brick(9, 26, 10, (140, 140, 135), (70, 70, 70), 0.6)),
    ("Cerata", t_checked_cloth()),
    ("Czarny", t_black()),
    ("Kosmos", t_space()),
    ("Cegła 2", brick(13, 10, 5, (200, 110, 50), (90, 60, 40), 0.3)),
    ("Kratka", t_graph()),
    ("Marmur", marble(15, (245, 245, 240), (120, 120, 130))),
    ("Gradient", t_gradient()),
    ("Marmur 2", marble(17, (170, 230, 180), (20, 90, 50))),
    ("Zeszyt", t_notebook()),
    ("Prezent", t_gift()),
    ("Techno", t_techno()),
    ("Szał", t_frenzy()),
    ("Panel", t_panel()),
    ("Kratka", t_small_checker()),
    ("Impresja", t_impression()),
    ("Chaos", t_chaos()),
    ("Kolejny", t_orange()),
    ("Ramka", t_frame()),
    ("Zjawa", t_ghost()),
]


def bevel(x, y, c, raised, width=2):
    """Light on the top and left edges and dark on the bottom and right (the other way round
    when sunken)."""
    d_top, d_left, d_bottom, d_right = y, x, H - 1 - y, W - 1 - x
    d = min(d_top, d_left, d_bottom, d_right)
    if d >= width:
        return c
    strength = 0.65 if d == 0 else 0.35
    light_side = min(d_top, d_left) <= min(d_bottom, d_right)
    if light_side == raised:
        return mix(c, (255, 255, 255), strength)
    return mix(c, (0, 0, 0), strength)


def state_pixel(tex, state):
    if state == 1:
        return lambda x, y: bevel(x, y, tex(x, y), True)
    if state == 2:
        return lambda x, y: bevel(x, y, mix(tex(x, y), (255, 255, 255), 0.3), True)
    return lambda x, y: bevel(x, y, scale(tex(x - 1, y - 1), 0.8), False)


# ---- stamps: 15 x 15, white is transparent ---------------------------------------------------

def stamp_from_rows(rows, palette):
    return lambda x, y: palette.get(rows[y][x], (255, 255, 255))


def shape_stamp(inside, colour, edge=None):
    def f(x, y):
        cx, cy = x - 7, y - 7
        if inside(cx, cy):
            return colour
        if edge and any(inside(cx + dx, cy + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            return edge
        return (255, 255, 255)
    return f


def snowflake(cx, cy):
    r = max(abs(cx), abs(cy))
    if r > 6:
        return False
    arm = cx == 0 or cy == 0 or abs(cx) == abs(cy)
    barb = (r in (3, 5)) and (abs(cx) + abs(cy) in (r + 1, r + 2)) and not (cx == 0 or cy == 0)
    return arm or (r >= 3 and barb and abs(abs(cx) - abs(cy)) <= 2)


def star(cx, cy):
    a = math.atan2(cy, cx) + math.pi / 2
    r = math.hypot(cx, cy)
    k = (a / (2 * math.pi / 5)) % 1.0
    limit = 3 + 4 * abs(1 - 2 * k) ** 1.5
    return r <= limit


def heart(cx, cy):
    x, y = cx / 5.4, -(cy - 1) / 5.4
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def smiley(cx, cy):
    r = math.hypot(cx, cy)
    return r <= 6.6


def smiley_pixel(x, y):
    cx, cy = x - 7, y - 7
    r = math.hypot(cx, cy)
    if r > 6.6:
        return (255, 255, 255)
    if r > 5.6:
        return (40, 30, 0)
    if (cx, cy) in ((-2, -2), (2, -2), (-2, -3), (2, -3)):
        return (40, 30, 0)
    if (cy == 3 and abs(cx) <= 2) or (cy == 2 and abs(cx) == 3):
        return (40, 30, 0)
    return (250, 215, 0)


def sun_pixel(x, y):
    cx, cy = x - 7, y - 7
    r = math.hypot(cx, cy)
    if r <= 3.6:
        return (255, 190, 0)
    ray = (cx == 0 or cy == 0 or abs(cx) == abs(cy)) and 4.5 <= r <= 7.2
    return (255, 120, 0) if ray else (255, 255, 255)


def flower_pixel(x, y):
    cx, cy = x - 7, y - 7
    r = math.hypot(cx, cy)
    if r <= 2:
        return (250, 220, 0)
    a = math.atan2(cy, cx)
    if r <= 4.5 + 2.3 * math.cos(5 * a):
        return (230, 60, 150)
    return (255, 255, 255)


def note_pixel(x, y):
    # a musical note: head, stem and flag
    if (x - 5) ** 2 / 6.0 + (y - 11) ** 2 / 3.0 <= 1:
        return (20, 20, 120)
    if x == 7 and 2 <= y <= 11:
        return (20, 20, 120)
    if 8 <= x <= 10 and y == 2 + (x - 8) * 2 or (x == 10 and 5 <= y <= 6):
        return (20, 20, 120)
    return (255, 255, 255)


STAMPS = {
    0: shape_stamp(snowflake, (90, 170, 255)),
    1: shape_stamp(star, (255, 215, 0), (200, 120, 0)),
    2: shape_stamp(heart, (220, 20, 60), (120, 0, 20)),
    3: shape_stamp(lambda cx, cy: math.hypot(cx, cy) <= 4.5, (30, 160, 60), (10, 80, 30)),
    4: shape_stamp(lambda cx, cy: abs(cx) + abs(cy) <= 6, (0, 170, 200), (0, 90, 110)),
    5: shape_stamp(lambda cx, cy: (abs(cy) <= 1 and -6 <= cx <= 1) or (cx >= 0 and abs(cy) <= 6 - cx), (255, 100, 0)),
    6: shape_stamp(lambda cx, cy: (abs(cy) <= 1 and -1 <= cx <= 6) or (cx <= 0 and abs(cy) <= 6 + cx), (255, 100, 0)),
    7: shape_stamp(lambda cx, cy: (abs(cy - (cx + 2)) <= 1 and -5 <= cx <= -1) or (abs(cy + cx - 2) <= 1 and -1 <= cx <= 6), (0, 150, 0)),
    8: shape_stamp(lambda cx, cy: (abs(cx - cy) <= 1 or abs(cx + cy) <= 1) and max(abs(cx), abs(cy)) <= 6, (200, 0, 0)),
    9: smiley_pixel,
    74: note_pixel,
    75: sun_pixel,
    76: flower_pixel,
}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    patterns = os.path.join(data, "przyciski", "wzory")
    stamps = os.path.join(data, "przyciski", "stemple")
    os.makedirs(patterns, exist_ok=True)
    os.makedirs(stamps, exist_ok=True)
    for index, (_name, tex) in enumerate(PATTERNS):
        for state in (1, 2, 3):
            write_png(os.path.join(patterns, "%02d-%d.png" % (index, state)), W, H, state_pixel(tex, state))
    for ident, pixel in STAMPS.items():
        write_png(os.path.join(stamps, "%d.png" % ident), 15, 15, pixel)


if __name__ == "__main__":
    main()
