#!/usr/bin/env python3
"""Writes the Snowfield world's vector sprites: the pale winter sky, the far ice mountains, the near
snowy firs (the parallax layers), the snow ground tiles, a snowy fir and a snow-capped rock."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import far_layer, near_layer, prop, sky, tile  # noqa: E402


# Sky: a cold clear blue fading to a pale haze, a low white sun and drifting flakes.
flakes = []
for i in range(46):
    x = (i * 467) % 2200
    y = (i * 283) % 1000
    flakes.append({"circle": [x, y], "r": 5 + (i % 3) * 3, "fill": "#ffffffb0"})
sky("SnowSky",
    "Snowfield sky: cold clear blue at the top, a pale icy haze at the horizon, a small white sun and drifting flakes. Drawn far behind everything.",
    [
        {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#5e8fc8"], [0.5, "#9cc4ea"], [1, "#e4f2ff"]]}},
        {"circle": [1500, 420], "r": 210, "fill": "#ffffff22"},
        {"circle": [1500, 420], "r": 120, "fill": "#f4faffcc"},
        {"circle": [1500, 420], "r": 80, "fill": "#ffffff"},
        {"rect": [0, 900, 2200, 26], "fill": "#ffffff40"},
        {"rect": [0, 990, 2200, 40], "fill": "#ffffff38"},
    ] + flakes)

# Far layer: ice mountains with white caps, no outline so they recede.
far = [{"poly": [[0, 700], [0, 520], [2400, 520], [2400, 700]], "fill": "#b9d3ec"}]
peaks = [(180, 170, 420), (620, 90, 520), (1050, 220, 380), (1480, 60, 560), (1950, 150, 460), (2330, 230, 300)]
# A peak over an edge is drawn again one piece-width away, so the pieces join without a seam.
peaks += [(cx + 2400, t, h) for cx, t, h in peaks if cx - h < 0] + [(cx - 2400, t, h) for cx, t, h in peaks if cx + h > 2400]
for cx, top, half in peaks:
    far.append({"poly": [[cx - half, 620], [cx, top], [cx + half, 620]], "fill": "#9fbddd"})
    cap = (620 - top) * 0.32
    far.append({"poly": [[cx - half * 0.32, top + cap], [cx, top], [cx + half * 0.32, top + cap],
                         [cx + half * 0.12, top + cap * 0.8], [cx - half * 0.05, top + cap * 1.05],
                         [cx - half * 0.2, top + cap * 0.82]], "fill": "#f2f8ff"})
far.append({"poly": [[0, 700], [0, 590], [400, 560], [800, 600], [1200, 565], [1600, 605], [2000, 570], [2400, 590],
                     [2400, 700]], "fill": "#d6e6f6"})
far_layer("SnowMountainsFar",
          "Far Snowfield: ice-blue mountains with white caps over a pale snow plain, without outline so they recede. Tiles sideways (left and right edges meet).",
          far)

# Near layer: snowy firs of varied height on a snow bank.
near = []
firs = [(90, 300), (260, 220), (420, 340), (610, 260), (820, 200), (980, 330), (1180, 250), (1390, 310),
        (1560, 210), (1750, 350), (1950, 240), (2130, 300), (2310, 230)]
for x, h in firs:
    base = 470
    near.append({"rect": [x - 12, base - 40, 24, 40], "fill": "#5c6f86", "stroke": True})
    for k in range(3):
        top = base - h + k * h * 0.26
        bot = base - 30 - (2 - k) * h * 0.14
        half = 38 + k * 26
        near.append({"poly": [[x - half, bot], [x, top], [x + half, bot]], "fill": "#4f7f93", "stroke": True})
        near.append({"poly": [[x - half * 0.55, top + (bot - top) * 0.55], [x, top], [x + half * 0.55, top + (bot - top) * 0.55],
                              [x + half * 0.2, top + (bot - top) * 0.45], [x - half * 0.15, top + (bot - top) * 0.6]], "fill": "#f4faff"})
near.append({"poly": [[0, 500], [0, 455], [400, 440], [800, 462], [1200, 438], [1600, 460], [2000, 442], [2400, 455],
                      [2400, 500]], "fill": "#e8f2fc", "stroke": True})
near_layer("SnowFirsNear",
           "Near Snowfield: a row of snow-laden firs on a snow bank, thin outline. Repeats without a seam: the piece's left and right edges meet, so pieces laid 60 units apart join up.",
           "#34506e",
           near)

# Ground tiles: a snow cap over blue-grey frozen rock.
tile("SnowGround",
     "Top ground tile of the Snowfield: a thick snow cap with a soft lip over blue-grey frozen rock. One world unit.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#7d98b8"], [1, "#5f7a9c"]]}},
        {"rect": [0, 0, 100, 34], "fill": "#f6fbff"},
        {"circle": [18, 34], "rx": 16, "ry": 8, "fill": "#f6fbff"},
        {"circle": [58, 36], "rx": 20, "ry": 9, "fill": "#f6fbff"},
        {"circle": [90, 33], "rx": 14, "ry": 7, "fill": "#f6fbff"},
        {"rect": [0, 8, 100, 6], "fill": "#d7e8f8"},
        {"line": [[0, 3], [100, 3]], "stroke": "#2f4a6a", "width": 6},
        {"line": [[30, 62], [44, 74], [38, 90]], "stroke": "#4b6384", "width": 4},
        {"circle": [74, 70], "rx": 7, "ry": 4, "fill": "#93acc8"},
    ])
tile("SnowIce",
     "Frozen rock under the Snowfield's top tiles: blue-grey stone with pale ice veins.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#637fa2"], [1, "#4f6a8c"]]}},
        {"line": [[0, 2], [100, 2]], "stroke": "#445d7c", "width": 4},
        {"line": [[8, 30], [36, 44], [60, 38]], "stroke": "#a9c6e4", "width": 4},
        {"line": [[52, 78], [78, 66], [100, 72]], "stroke": "#a9c6e4", "width": 4},
        {"circle": [24, 74], "rx": 8, "ry": 4, "fill": "#728eb0"},
        {"circle": [80, 24], "rx": 6, "ry": 3, "fill": "#728eb0"},
    ])

# Scenery just behind the ground: a snowy fir and a snow-capped rock.
fir = [{"rect": [62, 330, 36, 70], "fill": "#6a5340", "stroke": True}]
for k, (top, bot, half) in enumerate([(20, 150, 60), (90, 240, 90), (170, 340, 120)]):
    fir.append({"poly": [[80 - half, bot], [80, top], [80 + half, bot]], "fill": "#3f7488", "stroke": True})
    fir.append({"poly": [[80 - half * 0.6, top + (bot - top) * 0.6], [80, top], [80 + half * 0.6, top + (bot - top) * 0.6],
                         [80 + half * 0.25, top + (bot - top) * 0.5], [80 - half * 0.2, top + (bot - top) * 0.66]], "fill": "#f6fbff", "stroke": True})
    fir.append({"rect": [80 - half, bot - 12, 2 * half, 14], "radius": 7, "fill": "#eaf4fe", "stroke": True})
prop("SnowFir",
     "A snow-laden fir for the layer just behind the ground.",
     [1.6, 4.0],
     [160, 400],
     "#22384f",
     6,
     fir)
prop("SnowRock",
     "A low blue-grey boulder with a snow cap and two icicles, at the foot of the Snowfield's ground.",
     [1.4, 0.9],
     [140, 90],
     "#22384f",
     5,
     [
        {"poly": [[8, 90], [18, 40], [50, 18], [98, 22], [128, 48], [134, 90]], "fill": "#7f97b4", "stroke": True},
        {"poly": [[18, 42], [50, 12], [98, 16], [126, 44], [104, 40], [80, 48], [52, 38], [32, 48]], "fill": "#f6fbff", "stroke": True},
        {"poly": [[60, 42], [66, 62], [72, 44]], "fill": "#d4ecff", "stroke": True},
        {"poly": [[92, 42], [96, 56], [100, 42]], "fill": "#d4ecff", "stroke": True},
    ])
