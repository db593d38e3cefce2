#!/usr/bin/env python3
"""Writes the Ruins world's vector sprites: the dusk sky, the far desert with its step temples,
the near broken colonnade (the parallax layers), the sandstone ground tiles and a fallen column."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import far_layer, near_layer, prop, sky, tile  # noqa: E402


# Sky: a dusty amber dusk over the sand, a low sun and two bands of haze.
sky("RuinsSky",
    "Ruins sky: dusty amber dusk, warm apricot near the horizon, a large low sun and bands of haze. Drawn far behind everything.",
    [
        {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#c77a4a"], [0.45, "#e9a96a"], [1, "#f8dcaa"]]}},
        {"circle": [700, 760], "r": 260, "fill": "#fff0c030"},
        {"circle": [700, 760], "r": 170, "fill": "#ffe9b8aa"},
        {"circle": [700, 760], "r": 120, "fill": "#fff6dc"},
        {"rect": [0, 820, 2200, 30], "fill": "#f5c98a66"},
        {"rect": [0, 900, 2200, 18], "fill": "#f5c98a55"},
        {"rect": [0, 980, 2200, 44], "fill": "#fbe2b655"},
    ])

# Far layer: pale dunes with step temples and an obelisk, no outline so they recede.
random.seed(7)
far = []
far.append({"poly": [[0, 700], [0, 520], [300, 470], [600, 540], [900, 480], [1200, 530], [1500, 470], [1800, 540],
                     [2100, 490], [2400, 520], [2400, 700]], "fill": "#e6b888"})


def temple(cx, base, steps, wd, h, fill, top):
    out = []
    for i in range(steps):
        half = wd / 2 * (1 - i / (steps + 1.5))
        y = base - (i + 1) * h
        out.append({"rect": [cx - half, y, 2 * half, h + 1], "fill": fill})
    half = wd / 2 * (1 - steps / (steps + 1.5)) * 0.45
    out.append({"rect": [cx - half, base - steps * h - h * 1.2, 2 * half, h * 1.2 + 1], "fill": top})
    return out


far += temple(420, 560, 5, 420, 42, "#d9a676", "#cf9a6a")
far += temple(1560, 540, 6, 480, 40, "#d9a676", "#cf9a6a")
far += [{"poly": [[1010, 560], [1030, 300], [1050, 300], [1070, 560]], "fill": "#d4a070"},
        {"poly": [[1030, 300], [1040, 270], [1050, 300]], "fill": "#d4a070"}]
far += temple(2180, 560, 3, 260, 40, "#dcab7c", "#d39f70")
far.append({"poly": [[0, 700], [0, 600], [400, 570], [800, 610], [1200, 575], [1600, 615], [2000, 580], [2400, 600],
                     [2400, 700]], "fill": "#dba97a"})
far_layer("RuinsDesertFar",
          "Far ruins: pale dunes with two step temples, a needle obelisk and a small shrine, without outline so they recede. Tiles sideways (left and right edges meet).",
          far)

# Near layer: a broken colonnade (columns of varied height, a lintel arch) on a sand bank.
near = []
cols = [(100, 330), (300, 250), (380, 300), (640, 180), (900, 360), (1100, 360), (1350, 210), (1600, 300),
        (1700, 140), (1980, 340), (2200, 260), (2300, 330)]
for x, h in cols:
    near.append({"rect": [x - 34, 470 - h, 68, h], "fill": {"linear": [0, 470 - h, 0, 470], "stops": [[0, "#c99b6c"], [1, "#b3835a"]]}, "stroke": True})
    near.append({"rect": [x - 46, 470 - h - 18, 92, 20], "fill": "#c3946a", "stroke": True})
    for k in range(1, 4):
        near.append({"line": [[x - 34 + 17 * k, 470 - h + 22], [x - 34 + 17 * k, 466]], "stroke": "#a5784f", "width": 4})
    # a broken top: a chipped corner
    near.append({"poly": [[x + 10, 470 - h - 18], [x + 46, 470 - h - 18], [x + 46, 470 - h - 2]], "fill": "#e4b07e"})
near.append({"rect": [860, 90, 280, 36], "fill": "#c3946a", "stroke": True})
near.append({"rect": [900, 126, 200, 14], "fill": "#ad7f56", "stroke": True})
near.append({"poly": [[0, 500], [0, 455], [400, 440], [800, 462], [1200, 438], [1600, 460], [2000, 442], [2400, 455],
                      [2400, 500]], "fill": "#b98a5e", "stroke": True})
for i in range(10):
    x = 120 + i * 240
    near.append({"rect": [x, 452 + (i % 3) * 6, 56 + (i % 2) * 20, 24], "radius": 5, "fill": "#a87b52", "stroke": True})
near_layer("RuinsColonnadeNear",
           "Near ruins: a broken sandstone colonnade with a fallen lintel and blocks on a sand bank, thin outline. Repeats without a seam: the piece's left and right edges meet, so pieces laid 60 units apart join up.",
           "#7a5232",
           near)

# Ground tiles: sandstone blocks with a carved top band.
tile("RuinsGround",
     "Top ground tile of the ruins: a sandstone block with a worn, light top edge, a carved groove and a crack. One world unit.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#e8bd84"], [1, "#c9965f"]]}},
        {"rect": [0, 0, 100, 16], "fill": "#f6d9a6"},
        {"line": [[0, 3], [100, 3]], "stroke": "#5a3418", "width": 6},
        {"line": [[0, 17], [100, 17]], "stroke": "#a8713f", "width": 4},
        {"line": [[0, 58], [100, 58]], "stroke": "#a8713f", "width": 4},
        {"line": [[50, 17], [50, 58]], "stroke": "#a8713f", "width": 4},
        {"line": [[20, 58], [20, 100]], "stroke": "#a8713f", "width": 4},
        {"line": [[78, 58], [78, 100]], "stroke": "#a8713f", "width": 4},
        {"line": [[62, 26], [70, 38], [66, 50]], "stroke": "#9c6637", "width": 3},
        {"circle": [28, 36], "rx": 6, "ry": 4, "fill": "#f3d29e"},
    ])
tile("RuinsBrick",
     "Sandstone masonry under the ruins' top tiles: darker blocks in a running bond.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#b98352"], [1, "#a57245"]]}},
        {"line": [[0, 2], [100, 2]], "stroke": "#80532e", "width": 4},
        {"line": [[0, 50], [100, 50]], "stroke": "#80532e", "width": 4},
        {"line": [[30, 2], [30, 50]], "stroke": "#80532e", "width": 4},
        {"line": [[80, 50], [80, 100]], "stroke": "#80532e", "width": 4},
        {"circle": [60, 26], "rx": 8, "ry": 4, "fill": "#c6925f"},
        {"circle": [40, 76], "rx": 7, "ry": 3, "fill": "#946539"},
    ])

# Scenery just behind the ground: a standing broken column and a glyph stone.
prop("RuinsColumn",
     "A broken sandstone column with a capital, for the layer just behind the ground.",
     [1.4, 4.0],
     [140, 400],
     "#4a2c14",
     6,
     [
        {"rect": [10, 370, 120, 30], "fill": "#c9965f", "stroke": True},
        {"rect": [28, 70, 84, 300], "fill": {"linear": [28, 0, 112, 0], "stops": [[0, "#f0c98f"], [1, "#c48e57"]]}, "stroke": True},
        {"line": [[50, 80], [50, 366]], "stroke": "#b07d4b", "width": 5},
        {"line": [[70, 80], [70, 366]], "stroke": "#b07d4b", "width": 5},
        {"line": [[90, 80], [90, 366]], "stroke": "#b07d4b", "width": 5},
        {"poly": [[14, 70], [126, 70], [126, 40], [96, 40], [80, 22], [62, 44], [14, 44]], "fill": "#e2b47c", "stroke": True},
        {"line": [[60, 150], [76, 190], [64, 230]], "stroke": "#8a5a30", "width": 4},
    ])
prop("RuinsGlyphStone",
     "A low sandstone block carved with a sun glyph, at the foot of the ruins' ground.",
     [1.4, 0.9],
     [140, 90],
     "#4a2c14",
     5,
     [
        {"rect": [6, 10, 128, 80], "radius": 8, "fill": "#d9a86f", "stroke": True},
        {"circle": [70, 50], "r": 20, "fill": "#f4d49c", "stroke": True},
        {"circle": [70, 50], "r": 8, "fill": "#b07d4b"},
        {"line": [[70, 18], [70, 26]], "stroke": "#8a5a30", "width": 5},
        {"line": [[70, 74], [70, 82]], "stroke": "#8a5a30", "width": 5},
        {"line": [[38, 50], [46, 50]], "stroke": "#8a5a30", "width": 5},
        {"line": [[94, 50], [102, 50]], "stroke": "#8a5a30", "width": 5},
    ])
