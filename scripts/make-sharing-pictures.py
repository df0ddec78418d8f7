#!/usr/bin/env python3
"""Draws the sharing library's pictures: the 50 emoticon animations (GIF), the compose
forms' header backgrounds and emoticon buttons, and the two service icons (PNG).

Standard library only. Run from the repository root; the files go to
src/sharing/Resources/. The emoticon list is read from src/sharing/Resources/face.xml.
"""
import math
import os
import struct
import xml.etree.ElementTree as ET
import zlib

OUT = os.path.join('src', 'sharing', 'Resources')
SS = 4  # supersampling per axis


# --- canvas -------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]

    def paint(self, inside, colour):
        """Blends colour over every pixel by the share of its samples that inside() covers."""
        r, g, b, a = colour
        for y in range(self.h):
            for x in range(self.w):
                n = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            n += 1
                if n:
                    cov = a * n / (SS * SS)
                    pr, pg, pb, pa = self.px[y][x]
                    oa = cov + pa * (1 - cov)
                    mix = lambda c, p: (c * cov + p * pa * (1 - cov)) / oa
                    self.px[y][x] = (mix(r, pr), mix(g, pg), mix(b, pb), oa)


def rgb(text, alpha=1.0):
    text = text.lstrip('#')
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
    return inside


def arc(cx, cy, r, start, end, width):
    """Part of a circle between two angles in degrees (0 is right, 90 is down)."""
    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return (angle - start) % 360 <= (end - start) % 360
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def heart(cx, cy, s):
    def inside(x, y):
        u, v = (x - cx) / s, -(y - cy) / s + 0.25
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return inside


# --- writers ------------------------------------------------------------------------

def write_png(path, canvas):
    raw = b''
    for row in canvas.px:
        raw += b'\0' + bytes(v for p in row for v in (round(p[0]), round(p[1]), round(p[2]), round(p[3] * 255)))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', canvas.w, canvas.h, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def lzw(indices, min_size):
    """GIF's variable-length LZW, with a fresh table whenever it fills."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xff)
            bits >>= 8
            nbits -= 8
    table = {(i,): i for i in range(clear)}
    emit(clear)
    word = ()
    for index in indices:
        grown = word + (index,)
        if grown in table:
            word = grown
            continue
        emit(table[word])
        next_code = len(table) + 2
        if next_code < 4096:
            table[grown] = next_code
            if next_code == (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            size = min_size + 1
        word = (index,)
    if word:
        emit(table[word])
    emit(end)
    if nbits:
        out.append(bits & 0xff)
    return bytes(out)


def write_gif(path, frames, delay, background):
    """Frames over the panel's background colour; fully clear pixels stay transparent."""
    bg = rgb(background)
    images = []
    colours = {(0, 0, 0): 0}  # index 0: transparent
    for canvas in frames:
        indices = []
        for row in canvas.px:
            for r, g, b, a in row:
                if a < 0.08:
                    indices.append(0)
                    continue
                c = tuple(min(255, int(round((v * a + w * (1 - a)) / 8)) * 8) for v, w in zip((r, g, b), bg[:3]))
                if c not in colours:
                    colours[c] = len(colours)
                indices.append(colours[c])
        images.append(indices)
    assert len(colours) <= 256, path
    palette = sorted(colours, key=colours.get) + [(0, 0, 0)] * (256 - len(colours))
    w, h = frames[0].w, frames[0].h
    data = bytearray(b'GIF89a' + struct.pack('<HHBBB', w, h, 0xf7, 0, 0))
    data += bytes(v for c in palette for v in c)
    data += b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop forever
    for indices in images:
        data += b'\x21\xf9\x04\x09' + struct.pack('<H', delay) + b'\x00\x00'  # restore to background
        data += b'\x2c' + struct.pack('<HHHHB', 0, 0, w, h, 0) + b'\x08'
        packed = lzw(indices, 8)
        for i in range(0, len(packed), 255):
            block = packed[i:i + 255]
            data += bytes([len(block)]) + block
        data += b'\x00'
    data += b'\x3b'
    with open(path, 'wb') as f:
        f.write(data)


# --- emoticons ----------------------------------------------------------------------

INK = rgb('#5a3a10')
RED = rgb('#e0463c')
BLUE = rgb('#4aa3e8')
PINK = rgb('#ff8a9a', 0.7)
WHITE = rgb('#ffffff')

# Per entry: skin colour, eyes, mouth, extra; a few entries are objects, not faces.
MOODS = [
    ('smile', 'dot', 'smile', ''), ('grin', 'happy', 'grin', ''), ('laugh', 'happy', 'open', ''),
    ('love', 'heart', 'smile', ''), ('dizzy', 'ring', 'wave', ''), ('tears', 'dot', 'frown', 'tear'),
    ('cute', 'big', 'smile', 'blush'), ('sly', 'side', 'smirk', ''), ('angry', 'angry', 'frown', 'red'),
    ('sweat', 'dot', 'flat', 'sweat'), ('sleepy', 'closed', 'flat', ''), ('shy', 'happy', 'smile', 'blush'),
    ('sad', 'sad', 'frown', ''), ('sleep', 'closed', 'o', 'zz'), ('giggle', 'happy', 'hand', ''),
    ('vomit', 'x', 'open', 'green'), ('down', 'sad', 'wave', 'grey'), ('shock', 'big', 'o', ''),
    ('question', 'dot', 'flat', 'question'), ('zip', 'dot', 'zip', ''), ('cool', 'shades', 'smile', ''),
    ('pity', 'big', 'frown', 'tear'), ('yawn', 'closed', 'o', ''), ('scorn', 'side', 'flat', ''),
    ('hug', 'happy', 'smile', 'arms'), ('crazy', 'x', 'grin', 'red'), ('pick', 'dot', 'flat', 'finger'),
    ('clap', 'happy', 'open', 'hands'), ('kiss', 'closed', 'kiss', 'blush'), ('curse', 'angry', 'open', 'red'),
    ('hmph-right', 'side', 'flat', 'puffr'), ('hmph-left', 'side', 'flat', 'puffl'), ('shh', 'dot', 'flat', 'finger'),
    ('wronged', 'sad', 'wave', 'tear'), ('bye', 'happy', 'smile', 'wave'), ('handshake', '', '', 'obj:hands'),
    ('yeah', 'happy', 'grin', 'v'), ('good', '', '', 'obj:thumb'), ('weak', '', '', 'obj:thumbdown'),
    ('no', '', '', 'obj:no'), ('ok', '', '', 'obj:ok'), ('come', 'side', 'smirk', 'finger'),
    ('cake', '', '', 'obj:cake'), ('heart', '', '', 'obj:heart'), ('pig', '', '', 'obj:pig'),
    ('gift', '', '', 'obj:gift'), ('awkward', 'dot', 'wave', 'sweat'), ('watch', 'big', 'flat', 'crowd'),
    ('great', 'happy', 'grin', 'star'), ('flag', '', '', 'obj:flag'),
]

SKIN = {'red': '#ff9a5a', 'green': '#b8d86a', 'grey': '#d8cfa0'}


def draw_eyes(c, kind, blink):
    for side in (-1, 1):
        x = 12 + side * 4
        if blink and kind not in ('shades', 'x', 'heart', 'ring'):
            c.paint(segment(x - 1.6, 10, x + 1.6, 10, 1.2), INK)
        elif kind == 'dot':
            c.paint(disc(x, 9.5, 1.5), INK)
        elif kind == 'big':
            c.paint(disc(x, 9.5, 2.6), INK)
            c.paint(disc(x + 0.8, 8.7, 0.9), WHITE)
        elif kind == 'happy':
            c.paint(arc(x, 10.5, 2, 200, 340, 1.2), INK)
        elif kind == 'closed':
            c.paint(arc(x, 8.5, 2, 20, 160, 1.2), INK)
        elif kind == 'sad':
            c.paint(disc(x, 10, 1.4), INK)
            c.paint(segment(x - 2 * side, 6.5, x + 1.5 * side, 7.5, 1.1), INK)
        elif kind == 'angry':
            c.paint(disc(x, 10, 1.4), INK)
            c.paint(segment(x - 2 * side, 7.5, x + 1.5 * side, 6.5, 1.1), INK)
        elif kind == 'side':
            c.paint(segment(x - 2, 9.5, x + 2, 9.5, 1.2), INK)
            c.paint(disc(x + 1.2, 10.2, 0.9), INK)
        elif kind == 'x':
            c.paint(segment(x - 1.6, 8, x + 1.6, 11, 1.1), INK)
            c.paint(segment(x - 1.6, 11, x + 1.6, 8, 1.1), INK)
        elif kind == 'heart':
            c.paint(heart(x, 9.5, 2.3), RED)
        elif kind == 'ring':
            c.paint(ring(x, 9.5, 2, 1), INK)
            c.paint(disc(x, 9.5, 0.7), INK)
        elif kind == 'shades':
            c.paint(rounded(x - 3, 8, x + 3, 11.5, 1.2), rgb('#202020'))
    if kind == 'shades':
        c.paint(segment(9, 9, 15, 9, 1), rgb('#202020'))


def draw_mouth(c, kind, frame):
    if kind == 'smile':
        c.paint(arc(12, 13, 4.5, 30, 150, 1.3), INK)
    elif kind == 'grin':
        c.paint(lambda x, y: disc(12, 13, 5)(x, y) and y >= 14.2 + frame * 0.3, INK)
        c.paint(rect(8.5, 14.2, 15.5, 15.4), WHITE)
    elif kind == 'open':
        c.paint(ellipse(12, 16, 3.5, 2.2 + frame * 0.8), INK)
        c.paint(ellipse(12, 17.2 + frame * 0.5, 2, 0.9), rgb('#e86a6a'))
    elif kind == 'frown':
        c.paint(arc(12, 20.5, 4, 210, 330, 1.3), INK)
    elif kind == 'flat':
        c.paint(segment(9, 16.5, 15, 16.5, 1.3), INK)
    elif kind == 'wave':
        for i in range(3):
            c.paint(arc(9.5 + i * 2.5, 16.5 + (1 if i % 2 else -0.2), 1.3, 200 if i % 2 else 20, 340 if i % 2 else 160,
                        1.1), INK)
    elif kind == 'o':
        c.paint(ellipse(12, 16.5, 1.8 + frame * 0.5, 2.2 + frame * 0.6), INK)
    elif kind == 'smirk':
        c.paint(arc(13, 13.5, 3.5, 40, 120, 1.3), INK)
    elif kind == 'hand':
        c.paint(arc(12, 13, 4, 30, 150, 1.3), INK)
        c.paint(ellipse(15 - frame, 17, 3, 2.4), rgb('#ffd870'))
    elif kind == 'zip':
        c.paint(segment(8.5, 16.5, 15.5, 16.5, 1.2), INK)
        for i in range(4):
            c.paint(segment(9.5 + i * 1.7, 15.3, 9.5 + i * 1.7, 17.7, 0.7), INK)
    elif kind == 'kiss':
        c.paint(heart(13 + frame, 16.5, 1.8), RED)


def draw_extra(c, kind, frame):
    if kind == 'tear':
        c.paint(ellipse(7.5, 13.5 + frame * 2, 1.1, 1.6), BLUE)
    elif kind == 'blush':
        c.paint(ellipse(6.5, 13, 1.8, 1.1), PINK)
        c.paint(ellipse(17.5, 13, 1.8, 1.1), PINK)
    elif kind == 'sweat':
        c.paint(ellipse(18.5, 6 + frame, 1.2, 1.8), BLUE)
    elif kind == 'zz':
        y = 4 - frame
        c.paint(segment(18, y, 21, y, 0.9), BLUE)
        c.paint(segment(21, y, 18, y + 3, 0.9), BLUE)
        c.paint(segment(18, y + 3, 21, y + 3, 0.9), BLUE)
    elif kind == 'question':
        c.paint(arc(19.5, 4.5, 1.8, 180, 90, 1.1), BLUE)
        c.paint(disc(19.5, 9, 0.7), BLUE)
    elif kind in ('arms', 'hands'):
        for side in (-1, 1):
            c.paint(ellipse(12 + side * (9 - frame), 16, 2.2, 2.2), rgb('#ffd870'))
    elif kind == 'finger':
        c.paint(rounded(15, 13 - frame, 17, 20, 1), rgb('#ffd870'))
    elif kind in ('puffr', 'puffl'):
        side = 1 if kind == 'puffr' else -1
        c.paint(ellipse(12 + side * (10 + frame), 14, 1.2, 0.8), rgb('#c8e8ff'))
        c.paint(ellipse(12 + side * (11.5 + frame), 12.5, 0.9, 0.6), rgb('#c8e8ff'))
    elif kind == 'wave':
        c.paint(ellipse(20, 12 - frame * 2, 2.4, 2.4), rgb('#ffd870'))
    elif kind == 'v':
        c.paint(segment(19, 18, 18 - frame, 12, 1.4), rgb('#ffd870'))
        c.paint(segment(19, 18, 21 + frame, 12, 1.4), rgb('#ffd870'))
    elif kind == 'crowd':
        c.paint(disc(4, 20, 2.8), rgb('#9a9a9a'))
        c.paint(disc(20, 20, 2.8), rgb('#8a8a8a'))
    elif kind == 'star':
        points = [(19 + (3.2 if i % 2 == 0 else 1.3) * math.cos(math.radians(-90 + i * 36 + frame * 18)),
                   5 + (3.2 if i % 2 == 0 else 1.3) * math.sin(math.radians(-90 + i * 36 + frame * 18)))
                  for i in range(10)]
        c.paint(polygon(points), rgb('#ff7a1a'))


def draw_object(c, kind, frame):
    gold, skin = rgb('#ffc83d'), rgb('#ffd870')
    if kind == 'hands':
        c.paint(rounded(3, 10 - frame, 13, 15 - frame, 2.5), skin)
        c.paint(rounded(11, 10 + frame, 21, 15 + frame, 2.5), rgb('#f5c060'))
        c.paint(segment(11, 11, 11, 14, 0.8), INK)
    elif kind in ('thumb', 'thumbdown'):
        flip = (lambda y: 24 - y) if kind == 'thumbdown' else (lambda y: y)
        c.paint(lambda x, y: rounded(6, 10, 17, 20, 2.5)(x, flip(y)), skin)
        c.paint(lambda x, y: rounded(9, 3 + frame, 13, 12, 2)(x, flip(y)), skin)
        c.paint(lambda x, y: rect(17, 11, 19, 20)(x, flip(y)), rgb('#4a78c8'))
    elif kind == 'no':
        c.paint(ring(12, 12, 8, 2.4), RED)
        c.paint(segment(6.5, 17.5, 17.5, 6.5, 2.4), RED)
    elif kind == 'ok':
        c.paint(ring(10, 13, 3.5, 2), skin)
        c.paint(rounded(13, 4 + frame, 15.5, 14, 1.2), skin)
        c.paint(rounded(16, 6 + frame, 18.5, 15, 1.2), skin)
        c.paint(rounded(12, 13, 19, 21, 2.5), skin)
    elif kind == 'cake':
        c.paint(rounded(4, 12, 20, 21, 2), rgb('#f2c9a0'))
        c.paint(rect(4, 15, 20, 16.5), rgb('#ff8ab0'))
        c.paint(rect(11, 6, 13, 12), rgb('#7ab8ff'))
        c.paint(ellipse(12, 4.5 - frame * 0.5, 1.2, 1.8 + frame * 0.4), rgb('#ff9a1a'))
    elif kind == 'heart':
        c.paint(heart(12, 12, 8 + frame), RED)
        c.paint(ellipse(8.5, 8.5, 1.6, 1.1), rgb('#ffb0b0'))
    elif kind == 'pig':
        pinkf = rgb('#ffaac0')
        c.paint(polygon([(4, 3), (8, 7), (4, 9)]), pinkf)
        c.paint(polygon([(20, 3), (16, 7), (20, 9)]), pinkf)
        c.paint(disc(12, 13, 9), pinkf)
        c.paint(ellipse(12, 15.5, 4, 2.8), rgb('#ff7fa0'))
        c.paint(disc(10.5, 15.5, 0.9), INK)
        c.paint(disc(13.5, 15.5, 0.9), INK)
        if frame:
            c.paint(segment(6.5, 10, 9, 10, 1.1), INK)
            c.paint(segment(15, 10, 17.5, 10, 1.1), INK)
        else:
            c.paint(disc(8, 10, 1.2), INK)
            c.paint(disc(16, 10, 1.2), INK)
    elif kind == 'gift':
        c.paint(rect(4, 10, 20, 21), rgb('#e84a5f'))
        c.paint(rect(3, 7.5, 21, 10.5), rgb('#ff6b7d'))
        c.paint(rect(11, 7.5, 13, 21), gold)
        c.paint(ring(9 + frame * 0.5, 5.5, 2, 1.2), gold)
        c.paint(ring(15 - frame * 0.5, 5.5, 2, 1.2), gold)
    elif kind == 'flag':
        c.paint(rect(5, 3, 6.5, 22), rgb('#8a6a3a'))
        wave = 1.2 if frame else -1.2
        c.paint(lambda x, y: 6.5 <= x <= 20 and 4 + wave * math.sin((x - 6.5) / 4) <= y <= 14 + wave * math.sin(
            (x - 6.5) / 4), RED)
        c.paint(polygon([(10, 6), (10.8, 8.2), (13, 8.2), (11.2, 9.6), (11.9, 11.8), (10, 10.4), (8.1, 11.8),
                         (8.8, 9.6), (7, 8.2), (9.2, 8.2)]), gold)


def emoticon(index, frame):
    c = Canvas(24, 24)
    name, eyes, mouth, extra = MOODS[index]
    if extra.startswith('obj:'):
        draw_object(c, extra[4:], frame)
        return c
    bob = frame if mouth in ('open', 'grin') or extra in ('hands', 'wave') else 0
    c.paint(disc(12, 12 + bob * 0.5, 10.2), rgb('#c89a2a'))
    c.paint(disc(12, 12 + bob * 0.5, 9.3), rgb(SKIN.get(extra, '#ffd54a')))
    draw_eyes(c, eyes, blink=(frame == 1 and eyes in ('dot', 'big', 'sad', 'angry', 'side')))
    draw_mouth(c, mouth, frame)
    draw_extra(c, extra, frame)
    return c


# --- form pictures -------------------------------------------------------------------

def header_background(tint):
    """Soft rings at the right of the header, drawn over the header colour by the style sheet."""
    c = Canvas(140, 56)
    for i, (cx, cy, r) in enumerate(((118, 30, 34), (126, 8, 18), (92, 52, 16))):
        c.paint(ring(cx, cy, r, 5 - i), rgb(tint, 0.22))
        c.paint(disc(cx, cy, r * 0.45), rgb(tint, 0.10))
    return c


def face_button(colour):
    c = Canvas(60, 22)
    c.paint(rounded(0.5, 0.5, 59.5, 21.5, 4), rgb('#ffffff'))
    c.paint(lambda x, y: rounded(0.5, 0.5, 59.5, 21.5, 4)(x, y) and not rounded(1.5, 1.5, 58.5, 20.5, 3)(x, y),
            rgb(colour))
    c.paint(disc(12, 11, 6.5), rgb('#ffd54a'))
    c.paint(ring(12, 11, 6.5, 1), rgb('#c89a2a'))
    c.paint(disc(9.8, 9.5, 0.9), INK)
    c.paint(disc(14.2, 9.5, 0.9), INK)
    c.paint(arc(12, 11, 3.5, 30, 150, 1), INK)
    for i in range(3):
        c.paint(disc(26 + i * 7, 11, 1.6), rgb(colour))
    c.paint(polygon([(47, 9), (53, 9), (50, 13)]), rgb(colour))
    return c


def service_icon(colour, accent):
    c = Canvas(16, 16)
    c.paint(disc(8, 8, 7.5), rgb(colour))
    c.paint(arc(8, 9, 4, 200, 340, 1.6), rgb('#ffffff'))
    c.paint(disc(8, 9.5, 1.7), rgb(accent))
    c.paint(arc(8, 9, 6, 220, 320, 1.1), rgb('#ffffff', 0.8))
    return c


def main():
    root = ET.parse(os.path.join(OUT, 'face.xml')).getroot()
    urls = [face.get('url') for face in root.iter('face')]
    assert len(urls) == len(MOODS) == 50
    for index, url in enumerate(urls):
        write_gif(os.path.join(OUT, 'face', url), [emoticon(index, 0), emoticon(index, 1)], 45, '#e6e6e6')
    write_png(os.path.join(OUT, 'sina_weibo_bg.png'), header_background('#ffffff'))
    write_png(os.path.join(OUT, 'qq_weibo_bg.png'), header_background('#d8f4ff'))
    write_png(os.path.join(OUT, 'sina_weibo_face.png'), face_button('#4f96be'))
    write_png(os.path.join(OUT, 'qq_weibo_face.png'), face_button('#128abc'))
    write_png(os.path.join(OUT, 'sina_weibo_icon_16.png'), service_icon('#e2453c', '#ffcc33'))
    write_png(os.path.join(OUT, 'qq_weibo_icon_16.png'), service_icon('#1d8fd6', '#ffcc33'))


if __name__ == '__main__':
    main()
