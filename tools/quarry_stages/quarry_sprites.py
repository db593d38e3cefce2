#!/usr/bin/env python3
"""Writes the Quarry world's vector sprites: the dusty ochre sky, the far terraced pit walls, the
near timber scaffolds and spoil heaps (the parallax layers), the stone ground tiles, a wooden
derrick and an ore cart. The layers are pale and dusty so the ochre golems, the pale bursting
bodies and the warning-coloured shots stand out."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import far_layer, near_layer, prop, sky, tile  # noqa: E402


# Sky: a hazy ochre afternoon, dust hanging in bands, a pale sun behind it.
sky("QuarrySky",
    "Quarry sky: a hazy ochre afternoon, dusty gold high up fading to a pale cream near the horizon, a veiled sun and bands of hanging dust. Drawn far behind everything.",
    [
        {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#b98a4a"], [0.5, "#dcb77a"], [1, "#f3e2bc"]]}},
        {"circle": [1560, 420], "r": 230, "fill": "#fff3d226"},
        {"circle": [1560, 420], "r": 130, "fill": "#fff1cc88"},
        {"circle": [1560, 420], "r": 90, "fill": "#fff8e6"},
        {"rect": [0, 640, 2200, 40], "fill": "#f0d7a444"},
        {"rect": [0, 760, 2200, 26], "fill": "#f0d7a455"},
        {"rect": [0, 900, 2200, 60], "fill": "#f7e6c255"},
    ])

# Far layer: the pit's terraced walls, benches cut in steps, no outline so they recede.
far = []
far.append({"poly": [[0, 700], [0, 330], [240, 330], [240, 380], [470, 380], [470, 430], [700, 430], [700, 480],
                     [980, 480], [980, 430], [1210, 430], [1210, 380], [1420, 380], [1420, 330], [1650, 330],
                     [1650, 280], [1900, 280], [1900, 330], [2150, 330], [2150, 360], [2400, 360], [2400, 700]],
            "fill": "#d9b986"})
for y, x0, x1 in [(330, 0, 240), (380, 240, 470), (430, 470, 700), (480, 700, 980), (430, 980, 1210),
                  (380, 1210, 1420), (330, 1420, 1650), (280, 1650, 1900), (330, 1900, 2150), (360, 2150, 2400)]:
    far.append({"rect": [x0, y, x1 - x0, 12], "fill": "#ecd3a6"})      # the lit edge of each bench
    far.append({"rect": [x0, y + 12, x1 - x0, 26], "fill": "#cfad78"})  # its shadowed face
far.append({"poly": [[0, 700], [0, 560], [500, 540], [1000, 575], [1500, 545], [2000, 570], [2400, 555], [2400, 700]],
            "fill": "#caa472"})
# a far headframe on the rim
far += [{"rect": [1760, 150, 14, 130], "fill": "#c49c66"}, {"rect": [1830, 150, 14, 130], "fill": "#c49c66"},
        {"rect": [1750, 140, 104, 14], "fill": "#c49c66"}, {"circle": [1802, 130], "r": 26, "fill": "#c49c66"}]
far_layer("QuarryTerracesFar",
          "Far quarry: the pit's walls cut in terraced benches (lit edges, shadowed faces) with a headframe on the rim, without outline so they recede. Tiles sideways (left and right edges meet).",
          far)

# Near layer: timber scaffolds, a ladder and spoil heaps on a gravel bank.
near = []
for x, h in [(180, 300), (760, 240), (1380, 330), (1980, 270)]:
    near.append({"rect": [x - 90, 470 - h, 14, h], "fill": "#9c7650", "stroke": True})
    near.append({"rect": [x + 76, 470 - h, 14, h], "fill": "#9c7650", "stroke": True})
    for k in range(3):
        y = 470 - h + 20 + k * (h - 40) / 3
        near.append({"rect": [x - 96, y, 192, 14], "fill": "#b08a60", "stroke": True})
        near.append({"line": [[x - 84, y + 14], [x + 82, y + (h - 40) / 3]], "stroke": "#8a6640", "width": 6})
for x in (470, 1680):
    near.append({"poly": [[x - 220, 470], [x - 40, 330], [x + 30, 320], [x + 220, 470]], "fill": "#bfa07a", "stroke": True})
    near.append({"circle": [x - 60, 400], "r": 22, "fill": "#a98a62"})
    near.append({"circle": [x + 50, 430], "r": 16, "fill": "#a98a62"})
near.append({"rect": [1080, 250, 12, 220], "fill": "#9c7650", "stroke": True})
near.append({"rect": [1140, 250, 12, 220], "fill": "#9c7650", "stroke": True})
for k in range(7):
    near.append({"rect": [1080, 270 + k * 30, 72, 8], "fill": "#b08a60"})
near.append({"poly": [[0, 500], [0, 458], [400, 448], [800, 466], [1200, 446], [1600, 462], [2000, 448], [2400, 458],
                      [2400, 500]], "fill": "#a8885f", "stroke": True})
near_layer("QuarryScaffoldNear",
           "Near quarry: timber scaffolds with cross braces, a ladder and two spoil heaps on a gravel bank, thin outline. Repeats without a seam: the piece's left and right edges meet, so pieces laid 60 units apart join up.",
           "#5e4228",
           near)

# Ground tiles: cut stone with a gravel top, and the strata under it.
tile("QuarryGround",
     "Top ground tile of the quarry: a block of cut ochre stone with a pale gravel top, a drill groove and a few pebbles. One world unit.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#c9a066"], [1, "#a67c45"]]}},
        {"rect": [0, 0, 100, 18], "fill": "#e3c99a"},
        {"line": [[0, 3], [100, 3]], "stroke": "#4a3016", "width": 6},
        {"circle": [18, 11], "rx": 7, "ry": 4, "fill": "#bfa27a"},
        {"circle": [55, 9], "rx": 5, "ry": 3, "fill": "#f2dfb8"},
        {"circle": [82, 12], "rx": 8, "ry": 4, "fill": "#bfa27a"},
        {"line": [[0, 19], [100, 19]], "stroke": "#8a6236", "width": 4},
        {"line": [[34, 30], [34, 92]], "stroke": "#93693a", "width": 5},
        {"line": [[70, 44], [80, 60], [74, 76]], "stroke": "#86602f", "width": 3},
    ])
tile("QuarryStrata",
     "Rock under the quarry's top tiles: darker ochre strata in slanted bands.",
     [
        {"rect": [0, 0, 100, 100], "fill": "#9a703e"},
        {"poly": [[0, 20], [100, 8], [100, 30], [0, 42]], "fill": "#a97d48"},
        {"poly": [[0, 64], [100, 52], [100, 70], [0, 82]], "fill": "#8c6434"},
        {"circle": [64, 40], "rx": 8, "ry": 4, "fill": "#b88d56"},
        {"circle": [26, 90], "rx": 6, "ry": 3, "fill": "#7e582c"},
    ])

# Scenery just behind the ground: a wooden derrick and an ore cart.
prop("QuarryDerrick",
     "A timber derrick crane with a hook on a rope, for the layer just behind the ground.",
     [2.4, 4.4],
     [240, 440],
     "#3c2410",
     6,
     [
        {"rect": [20, 410, 200, 30], "fill": "#8a6238", "stroke": True},
        {"poly": [[96, 410], [110, 60], [130, 60], [144, 410]], "fill": "#b58a58", "stroke": True},
        {"line": [[104, 300], [136, 200]], "stroke": "#8a6238", "width": 8},
        {"line": [[136, 300], [104, 200]], "stroke": "#8a6238", "width": 8},
        {"poly": [[110, 70], [226, 30], [230, 44], [120, 92]], "fill": "#c49a64", "stroke": True},
        {"line": [[220, 44], [220, 190]], "stroke": "#4a3016", "width": 4},
        {"poly": [[210, 190], [230, 190], [230, 206], [222, 222], [212, 212], [218, 206], [210, 200]], "fill": "#6a717a", "stroke": True},
        {"circle": [120, 68], "r": 14, "fill": "#6a717a", "stroke": True},
    ])
prop("QuarryCart",
     "An ore cart on a short length of rail, heaped with ochre rock, at the foot of the quarry's ground.",
     [1.6, 1.1],
     [160, 110],
     "#3c2410",
     5,
     [
        {"rect": [0, 98, 160, 8], "fill": "#6a717a", "stroke": True},
        {"circle": [86, 36], "r": 30, "fill": "#c99a5a", "stroke": True},
        {"circle": [54, 42], "r": 24, "fill": "#b5824a", "stroke": True},
        {"circle": [110, 46], "r": 20, "fill": "#d8ad70", "stroke": True},
        {"poly": [[20, 46], [140, 46], [128, 88], [32, 88]], "fill": "#7f8790", "stroke": True},
        {"line": [[40, 60], [120, 60]], "stroke": "#5a6068", "width": 4},
        {"circle": [48, 92], "r": 11, "fill": "#4a4f59", "stroke": True},
        {"circle": [112, 92], "r": 11, "fill": "#4a4f59", "stroke": True},
    ])
