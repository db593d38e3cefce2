#!/usr/bin/env python3
"""Writes the Factory world's vector sprites: the smoggy dusk over the works, the far skyline of
halls and chimneys, the near gantry of girders, pipes and tanks (the parallax layers), the steel
floor tiles and two pieces of scenery (a pipe stack and a row of drums). Cool slate and steel,
darker than the light steel enemies, so they and the warning-pink shots stand out."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import far_layer, near_layer, prop, sky, tile  # noqa: E402


# Sky: slate smog, a dull amber furnace glow low down, two bands of haze.
sky("FactorySky",
    "Factory sky: slate-blue smog darkening upward, a dull amber furnace glow along the horizon and two bands of haze. Drawn far behind everything.",
    [
        {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#26323f"], [0.55, "#4a5b6c"], [1, "#8d8a80"]]}},
        {"circle": [1500, 1150], "rx": 900, "ry": 260, "fill": "#d0905040"},
        {"circle": [1500, 1150], "rx": 520, "ry": 150, "fill": "#e0a05a40"},
        {"rect": [0, 760, 2200, 26], "fill": "#9aa6b033"},
        {"rect": [0, 870, 2200, 40], "fill": "#b4b0a433"},
        {"circle": [420, 260], "r": 46, "fill": "#c9d2d655"},
    ])

# Far layer: a skyline of saw-tooth halls, chimneys with smoke and a water tower, no outline.
far = [{"poly": [[0, 700], [0, 560], [2400, 560], [2400, 700]], "fill": "#3a4857"}]


def hall(x, base, wd, h, teeth, fill):
    out = [{"rect": [x, base - h, wd, h + 1], "fill": fill}]
    tw = wd / teeth
    for i in range(teeth):
        x0 = x + i * tw
        out.append({"poly": [[x0, base - h], [x0, base - h - 46], [x0 + tw, base - h]], "fill": fill})
    return out


def chimney(x, base, h, fill, smoke):
    out = [{"rect": [x - 18, base - h, 36, h + 1], "fill": fill},
           {"rect": [x - 24, base - h, 48, 14], "fill": fill}]
    for k, (dx, r) in enumerate([(10, 26), (40, 34), (80, 42)]):
        out.append({"circle": [x + dx, base - h - 30 - k * 34], "r": r, "fill": smoke})
    return out


far += hall(60, 560, 420, 150, 5, "#34414f")
far += chimney(560, 560, 330, "#2f3b48", "#5a677233")
far += chimney(660, 560, 260, "#2f3b48", "#5a677233")
far += hall(760, 560, 520, 120, 6, "#34414f")
far += [{"rect": [1380, 330, 110, 90], "radius": 14, "fill": "#303c4a"},
        {"rect": [1395, 420, 12, 140], "fill": "#303c4a"}, {"rect": [1463, 420, 12, 140], "fill": "#303c4a"}]
far += chimney(1620, 560, 380, "#2f3b48", "#5a677233")
far += hall(1700, 560, 640, 170, 7, "#34414f")
for i in range(12):
    far.append({"rect": [120 + i * 190, 470 + (i % 3) * 12, 22, 14], "fill": "#d9a35a66"})
far_layer("FactoryHallsFar",
          "Far factory: saw-tooth halls, chimneys with drifting smoke, a water tower and a few lit windows, without outline so they recede. Tiles sideways (left and right edges meet).",
          far)

# Near layer: a gantry of lattice girders, a pipe run and round tanks on a raised bed.
near = []
for x in (160, 760, 1360, 1960):
    near.append({"rect": [x - 16, 120, 32, 360], "fill": "#5a6878", "stroke": True})
    near.append({"rect": [x + 264, 120, 32, 360], "fill": "#5a6878", "stroke": True})
    near.append({"rect": [x - 16, 110, 312, 34], "fill": "#627182", "stroke": True})
    for k in range(5):
        near.append({"line": [[x + 16 + k * 50, 144], [x + 66 + k * 50, 110 + 34]], "stroke": "#4a5766", "width": 6})
    near.append({"line": [[x + 16, 170], [x + 264, 440]], "stroke": "#4f5d6c", "width": 8})
    near.append({"line": [[x + 264, 170], [x + 16, 440]], "stroke": "#4f5d6c", "width": 8})
near.append({"rect": [0, 250, 2400, 28], "fill": "#6d7b8a", "stroke": True})
for x in range(60, 2400, 300):
    near.append({"rect": [x, 242, 24, 44], "radius": 4, "fill": "#7d8a98", "stroke": True})
for cx, r in ((460, 110), (1080, 90), (1660, 120), (2260, 95)):
    near.append({"rect": [cx - r, 470 - 2 * r, 2 * r, 2 * r], "radius": r * 0.45,
                 "fill": {"linear": [cx - r, 0, cx + r, 0], "stops": [[0, "#6a7888"], [1, "#4b5867"]]}, "stroke": True})
    near.append({"rect": [cx - r, 470 - 1.2 * r, 2 * r, 16], "fill": "#c9a23e", "stroke": True})
near.append({"poly": [[0, 500], [0, 460], [2400, 460], [2400, 500]], "fill": "#46525f", "stroke": True})
near_layer("FactoryGantryNear",
           "Near factory: a gantry of lattice girders with a pipe run and round tanks banded in hazard yellow, on a raised bed, thin outline. Repeats without a seam: the piece's left and right edges meet, so pieces laid 60 units apart join up.",
           "#1f2731",
           near)

# Floor tiles: riveted steel plate with a hazard-striped lip, and the girder steel under it.
tile("FactoryGround",
     "Top floor tile of the factory: a riveted steel plate with a light worn lip and a thin hazard-yellow band. One world unit.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#9aa6b2"], [1, "#6c7886"]]}},
        {"rect": [0, 0, 100, 12], "fill": "#d3dbe2"},
        {"line": [[0, 3], [100, 3]], "stroke": "#1f2731", "width": 6},
        {"rect": [0, 14, 100, 8], "fill": "#d2aa3c"},
        {"line": [[0, 23], [100, 23]], "stroke": "#4a5564", "width": 3},
        {"line": [[0, 98], [100, 98]], "stroke": "#4a5564", "width": 4},
        {"circle": [14, 40], "r": 5, "fill": "#c4ccd4", "stroke": "#4a5564", "width": 2},
        {"circle": [86, 40], "r": 5, "fill": "#c4ccd4", "stroke": "#4a5564", "width": 2},
        {"circle": [14, 84], "r": 5, "fill": "#c4ccd4", "stroke": "#4a5564", "width": 2},
        {"circle": [86, 84], "r": 5, "fill": "#c4ccd4", "stroke": "#4a5564", "width": 2},
        {"line": [[36, 52], [64, 74]], "stroke": "#8894a0", "width": 4},
    ])
tile("FactorySteel",
     "Girder steel under the factory's floor plates: dark panels with cross bracing and rivets.",
     [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#56616e"], [1, "#48525e"]]}},
        {"line": [[0, 2], [100, 2]], "stroke": "#333c47", "width": 4},
        {"line": [[2, 0], [2, 100]], "stroke": "#333c47", "width": 4},
        {"line": [[8, 8], [92, 92]], "stroke": "#3d4652", "width": 5},
        {"line": [[92, 8], [8, 92]], "stroke": "#3d4652", "width": 5},
        {"circle": [10, 10], "r": 4, "fill": "#7a8592"},
        {"circle": [90, 90], "r": 4, "fill": "#7a8592"},
    ])

# Scenery just behind the floor: a pipe stack with a valve wheel, and drums before it.
prop("FactoryPipes",
     "A stack of three upright pipes with flanges, an elbow and a red valve wheel, for the layer just behind the floor.",
     [1.6, 4.0],
     [160, 400],
     "#1a2129",
     6,
     [
        {"rect": [14, 80, 36, 320], "fill": {"linear": [14, 0, 50, 0], "stops": [[0, "#a3afbb"], [1, "#66727f"]]}, "stroke": True},
        {"rect": [62, 30, 36, 370], "fill": {"linear": [62, 0, 98, 0], "stops": [[0, "#a3afbb"], [1, "#66727f"]]}, "stroke": True},
        {"rect": [110, 140, 36, 260], "fill": {"linear": [110, 0, 146, 0], "stops": [[0, "#a3afbb"], [1, "#66727f"]]}, "stroke": True},
        {"rect": [8, 150, 48, 16], "fill": "#7c8896", "stroke": True},
        {"rect": [56, 110, 48, 16], "fill": "#7c8896", "stroke": True},
        {"rect": [56, 290, 48, 16], "fill": "#7c8896", "stroke": True},
        {"rect": [104, 220, 48, 16], "fill": "#7c8896", "stroke": True},
        {"rect": [54, 10, 52, 28], "radius": 10, "fill": "#8894a2", "stroke": True},
        {"circle": [128, 320], "r": 22, "stroke": "#b8463c", "width": 8},
        {"line": [[106, 320], [150, 320]], "stroke": "#b8463c", "width": 6},
        {"line": [[128, 298], [128, 342]], "stroke": "#b8463c", "width": 6},
    ])
prop("FactoryDrums",
     "Two steel drums with hazard bands, at the foot of the factory's floor.",
     [1.6, 0.9],
     [160, 90],
     "#1a2129",
     5,
     [
        {"rect": [6, 8, 70, 82], "radius": 10, "fill": "#7d8a98", "stroke": True},
        {"rect": [6, 30, 70, 12], "fill": "#d2aa3c", "stroke": True},
        {"rect": [84, 8, 70, 82], "radius": 10, "fill": "#6c7886", "stroke": True},
        {"rect": [84, 56, 70, 12], "fill": "#d2aa3c", "stroke": True},
        {"circle": [40, 70], "r": 6, "fill": "#46525f"},
    ])
