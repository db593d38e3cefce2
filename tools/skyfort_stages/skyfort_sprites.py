#!/usr/bin/env python3
"""Writes the Sky fort world's vector sprites: the violet dusk sky, the far sea of clouds with
floating keeps, the near battlements on their floating rock (the parallax layers), the violet
stone ground tiles, a banner pole and a wind crystal."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import far_layer, near_layer, prop, sky, tile  # noqa: E402


# Sky: deep violet overhead fading to a lilac horizon, a pale moon, a few stars and cloud bands.
stars = [(180, 140), (420, 260), (640, 90), (900, 200), (1180, 120), (1460, 240), (1720, 80), (1980, 180),
         (300, 420), (1080, 380), (1620, 400), (2100, 330)]
sky("SkyfortSky",
    "Sky fort sky: deep violet overhead, lilac and pale rose at the horizon, a pale moon, small stars and two cloud bands. Drawn far behind everything.",
    [
        {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#3b2a6e"], [0.5, "#7a5cb8"], [1, "#e6c8ee"]]}},
        {"circle": [1560, 360], "r": 150, "fill": "#f4eaff30"},
        {"circle": [1560, 360], "r": 95, "fill": "#f6f0ff"},
        {"circle": [1525, 335], "r": 22, "fill": "#e4daf6"},
        {"circle": [1595, 390], "r": 14, "fill": "#e4daf6"},
    ] + [{"circle": [x, y], "r": 5, "fill": "#fbf6ffcc"} for x, y in stars] + [
        {"rect": [0, 860, 2200, 34], "fill": "#f1dcf566"},
        {"rect": [0, 960, 2200, 22], "fill": "#f7e6f855"},
        {"rect": [0, 1040, 2200, 60], "fill": "#fff2fb55"},
    ])


# Far layer: a sea of clouds with floating keeps, pale and without outline so they recede.
def keep(cx, base, wd, h, fill, roof):
    """A keep over the clouds: a tower with a pointed roof, a smaller side tower, cloud puffs at its foot."""
    out = [{"circle": [cx - wd * 0.7, base + 10], "rx": wd * 0.9, "ry": 40, "fill": "#e8dbf6"},
           {"circle": [cx + wd * 0.8, base + 14], "rx": wd, "ry": 46, "fill": "#e8dbf6"},
           {"rect": [cx - wd / 2, base - h, wd, h], "fill": fill},
           {"poly": [[cx - wd * 0.62, base - h], [cx, base - h * 1.6], [cx + wd * 0.62, base - h]], "fill": roof},
           {"rect": [cx + wd * 0.5, base - h * 0.6, wd * 0.45, h * 0.6], "fill": fill},
           {"poly": [[cx + wd * 0.44, base - h * 0.6], [cx + wd * 0.72, base - h * 0.98], [cx + wd, base - h * 0.6]], "fill": roof}]
    return out


far = [{"poly": [[0, 700], [0, 560], [200, 520], [420, 560], [640, 510], [880, 555], [1100, 515], [1340, 560],
                 [1560, 520], [1800, 565], [2040, 525], [2400, 560], [2400, 700]], "fill": "#d9c4ef"}]
far += keep(420, 560, 70, 120, "#b39bdc", "#9d84cc")
far += keep(1380, 540, 80, 150, "#b39bdc", "#9d84cc")
far += keep(2050, 570, 50, 90, "#bba5e0", "#a58ed2")
far.append({"poly": [[0, 700], [0, 620], [300, 590], [600, 625], [900, 595], [1200, 630], [1500, 598], [1800, 628],
                     [2100, 600], [2400, 620], [2400, 700]], "fill": "#e8dbf6"})
far_layer("SkyfortCloudsFar",
          "Far sky fort: a sea of clouds with three floating keeps on their rocks, pale lilac without outline so they recede. Tiles sideways (left and right edges meet).",
          far)

# Near layer: battlements and towers on a floating rock, violet with a thin outline.
near = [{"poly": [[0, 430], [2400, 430], [2400, 470], [2100, 500], [1700, 480], [1300, 500], [900, 482], [500, 500],
                  [0, 470]], "fill": "#7e67ad", "stroke": True}]
towers = [(160, 230), (700, 280), (1250, 200), (1900, 260), (2280, 210)]
for x, h in towers:
    near.append({"rect": [x - 60, 430 - h, 120, h], "fill": {"linear": [0, 430 - h, 0, 430], "stops": [[0, "#a58fd4"], [1, "#8a72bd"]]}, "stroke": True})
    for k in range(3):
        near.append({"rect": [x - 60 + k * 45, 430 - h - 26, 30, 28], "fill": "#9a83cb", "stroke": True})
    near.append({"rect": [x - 14, 430 - h + 50, 28, 46], "radius": 14, "fill": "#f3e6ff", "stroke": True})
    near.append({"line": [[x, 430 - h - 26], [x, 430 - h - 110]], "stroke": "#5a4486", "width": 6})
    near.append({"poly": [[x, 430 - h - 110], [x + 70, 430 - h - 92], [x, 430 - h - 74]], "fill": "#f2d3f0", "stroke": True})
# the curtain wall between the towers, crenellated
for a, b in [(220, 640), (760, 1190), (1310, 1840), (1960, 2220)]:
    near.append({"rect": [a, 360, b - a, 70], "fill": "#927bc4", "stroke": True})
    x = a + 10
    while x + 26 < b:
        near.append({"rect": [x, 338, 26, 24], "fill": "#927bc4", "stroke": True})
        x += 52
near_layer("SkyfortWallsNear",
           "Near sky fort: towers with pennants and crenellated curtain walls on a floating rock, thin outline. Repeats without a seam: the piece's left and right edges meet, so pieces laid 60 units apart join up.",
           "#3e2a66",
           near)

# Ground tiles: violet fort stone with a pale, gold-trimmed top.
tile("SkyfortGround",
     "Top ground tile of the sky fort: a violet stone block with a pale lilac walkway edge, a thin gold trim and a joint. One world unit.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#a98ee0"], [1, "#7d63b4"]]}},
        {"rect": [0, 0, 100, 16], "fill": "#e7dcfb"},
        {"line": [[0, 3], [100, 3]], "stroke": "#2e1f52", "width": 6},
        {"line": [[0, 18], [100, 18]], "stroke": "#e0bf62", "width": 4},
        {"line": [[0, 60], [100, 60]], "stroke": "#5f4992", "width": 4},
        {"line": [[48, 20], [48, 60]], "stroke": "#5f4992", "width": 4},
        {"line": [[18, 60], [18, 100]], "stroke": "#5f4992", "width": 4},
        {"line": [[80, 60], [80, 100]], "stroke": "#5f4992", "width": 4},
        {"circle": [26, 38], "rx": 6, "ry": 4, "fill": "#c6b2ee"},
    ])
tile("SkyfortBrick",
     "Violet masonry under the sky fort's top tiles: darker blocks in a running bond.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#6f56a2"], [1, "#5b4589"]]}},
        {"line": [[0, 2], [100, 2]], "stroke": "#43316c", "width": 4},
        {"line": [[0, 50], [100, 50]], "stroke": "#43316c", "width": 4},
        {"line": [[30, 2], [30, 50]], "stroke": "#43316c", "width": 4},
        {"line": [[80, 50], [80, 100]], "stroke": "#43316c", "width": 4},
        {"circle": [60, 26], "rx": 8, "ry": 4, "fill": "#7f66b3"},
    ])

# Scenery just behind the ground: a banner pole and a floating wind crystal on its plinth.
prop("SkyfortBanner",
     "A sky fort banner: a slim pole with a gold knob and a long lilac pennant, for the layer just behind the ground.",
     [1.2, 4.0],
     [120, 400],
     "#2e1f52",
     6,
     [
        {"rect": [40, 380, 40, 20], "fill": "#8a72bd", "stroke": True},
        {"rect": [54, 40, 12, 342], "fill": "#c9b8ea", "stroke": True},
        {"circle": [60, 34], "r": 12, "fill": "#e8c66a", "stroke": True},
        {"poly": [[66, 60], [116, 70], [100, 150], [116, 230], [66, 210]], "fill": "#b694e6", "stroke": True},
        {"line": [[70, 110], [104, 116]], "stroke": "#f4ecff", "width": 6},
    ])
prop("SkyfortCrystal",
     "A wind crystal hovering over a low violet plinth, at the foot of the sky fort's ground.",
     [1.0, 1.6],
     [100, 160],
     "#2e1f52",
     5,
     [
        {"rect": [10, 130, 80, 30], "radius": 6, "fill": "#8a72bd", "stroke": True},
        {"poly": [[50, 10], [78, 60], [50, 115], [22, 60]], "fill": {"linear": [22, 0, 78, 0], "stops": [[0, "#f4eaff"], [1, "#a98ee0"]]}, "stroke": True},
        {"line": [[50, 14], [50, 112]], "stroke": "#ffffff", "width": 4},
        {"circle": [50, 60], "r": 40, "fill": "#f4eaff22"},
    ])
