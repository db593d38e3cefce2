#!/usr/bin/env python3
"""Writes the Core world's vector sprites: the furnace-red sky inside the tower, the far ring of
the reactor shaft, the near girders and conduits (the parallax layers), the plated ground tiles,
a glowing pylon and a heat vent. The reds lean to rust and ember, dark and dull, so the enemies'
hot magenta shots stay the brightest thing on screen."""
import json
import os

S = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")


def w(name, d):
    with open(os.path.join(S, name + ".json"), "w") as f:
        json.dump(d, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Sky: the inside of the tower, dark oxblood at the top, ember-orange where the core glows low.
w("CoreSky", {
    "_comment": "Core sky: the tower's inside, dark oxblood above, an ember glow low behind the reactor's heart and two bands of heat haze. Drawn far behind everything.",
    "size": [22, 12.5], "view": [2200, 1250],
    "shapes": [
        {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#2a0c0c"], [0.55, "#5a1a14"], [1, "#a4401e"]]}},
        {"circle": [1400, 860], "r": 330, "fill": "#ff7a3a22"},
        {"circle": [1400, 860], "r": 210, "fill": "#ff8a4455"},
        {"circle": [1400, 860], "r": 130, "fill": "#ffb068aa"},
        {"circle": [1400, 860], "r": 70, "fill": "#ffe0a0"},
        {"rect": [0, 760, 2200, 22], "fill": "#d0603044"},
        {"rect": [0, 930, 2200, 40], "fill": "#e0703a33"},
        {"rect": [0, 1060, 2200, 30], "fill": "#f0904a33"},
    ]})

# Far layer: the reactor shaft's far wall, tall dark buttresses and a ring gantry, no outline.
far = [{"poly": [[0, 700], [0, 430], [2400, 430], [2400, 700]], "fill": "#4a1812"}]
for i, x in enumerate(range(60, 2400, 300)):
    h = 260 + (i % 3) * 70
    far.append({"rect": [x, 430 - h, 110, h + 10], "fill": "#5a1e16"})
    far.append({"rect": [x + 40, 430 - h - 40, 30, 40], "fill": "#5a1e16"})
    far.append({"rect": [x + 20, 430 - h + 60, 70, 12], "fill": "#8a3a20"})
far.append({"rect": [0, 300, 2400, 26], "fill": "#62241a"})
far.append({"rect": [0, 318, 2400, 6], "fill": "#b8542a"})
for x in range(150, 2400, 300):
    far.append({"circle": [x, 520], "r": 18, "fill": "#ff9a4a88"})
far.append({"poly": [[0, 700], [0, 590], [600, 570], [1200, 600], [1800, 575], [2400, 590], [2400, 700]], "fill": "#3c120e"})
w("CoreShaftFar", {
    "_comment": "Far core: the reactor shaft's far wall with tall buttresses, a ring gantry and ember lamps, without outline so it recedes. Tiles sideways (left and right edges meet).",
    "size": [24, 7], "pivot": [0.5, 0], "view": [2400, 700], "bakeScale": 1.5,
    "shapes": far})

# Near layer: girders and conduits on a dark bank, a thin outline.
near = []
for x in range(0, 2400, 400):
    near.append({"rect": [x + 40, 120, 44, 360], "fill": {"linear": [x + 40, 0, x + 84, 0], "stops": [[0, "#6a2a1e"], [1, "#4a1a14"]]}, "stroke": True})
    near.append({"line": [[x + 84, 160], [x + 300, 440]], "stroke": "#4a1a14", "width": 18})
    near.append({"line": [[x + 84, 440], [x + 300, 160]], "stroke": "#4a1a14", "width": 18})
near.append({"rect": [0, 140, 2400, 30], "fill": "#5e2418", "stroke": True})
near.append({"rect": [0, 250, 2400, 22], "radius": 11, "fill": "#7a3420", "stroke": True})
for x in range(100, 2400, 240):
    near.append({"rect": [x, 244, 26, 34], "fill": "#5a2216", "stroke": True})
    near.append({"circle": [x + 120, 261], "r": 7, "fill": "#ffb05a"})
near.append({"poly": [[0, 500], [0, 455], [600, 445], [1200, 462], [1800, 446], [2400, 455], [2400, 500]], "fill": "#3a120e", "stroke": True})
w("CoreGirdersNear", {
    "_comment": "Near core: girder trusses and a glowing conduit on a dark bank, thin outline. Repeats without a seam: the piece's left and right edges meet, so pieces laid 60 units apart join up.",
    "size": [24, 5], "pivot": [0.5, 0], "view": [2400, 500], "bakeScale": 1.25,
    "outline": "#1e0806", "outlineWidth": 6,
    "shapes": near})

# Ground tiles: heat-darkened plating with a bright rim and rivets.
w("CoreGround", {
    "_comment": "Top ground tile of the core: rust-red plating with a bright ember rim, a seam and rivets. One world unit.",
    "size": [1, 1], "view": [100, 100],
    "shapes": [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#a8442a"], [1, "#6e2418"]]}},
        {"rect": [0, 0, 100, 14], "fill": "#f0a060"},
        {"line": [[0, 3], [100, 3]], "stroke": "#2a0a06", "width": 6},
        {"line": [[0, 16], [100, 16]], "stroke": "#4a160e", "width": 4},
        {"line": [[50, 16], [50, 100]], "stroke": "#4a160e", "width": 4},
        {"circle": [14, 32], "r": 5, "fill": "#d8744a"},
        {"circle": [86, 32], "r": 5, "fill": "#d8744a"},
        {"circle": [14, 84], "r": 5, "fill": "#d8744a"},
        {"circle": [86, 84], "r": 5, "fill": "#d8744a"},
    ]})
w("CoreMetal", {
    "_comment": "Core plating under the top tiles: dark riveted panels.",
    "size": [1, 1], "view": [100, 100],
    "shapes": [
        {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#5a1c14"], [1, "#481410"]]}},
        {"line": [[0, 2], [100, 2]], "stroke": "#2e0c08", "width": 4},
        {"line": [[0, 50], [100, 50]], "stroke": "#2e0c08", "width": 4},
        {"line": [[30, 2], [30, 50]], "stroke": "#2e0c08", "width": 4},
        {"line": [[80, 50], [80, 100]], "stroke": "#2e0c08", "width": 4},
        {"circle": [12, 14], "r": 4, "fill": "#7a2e1e"},
        {"circle": [62, 64], "r": 4, "fill": "#7a2e1e"},
    ]})

# Scenery just behind the ground: a pylon with a glowing cell and a heat vent.
w("CorePylon", {
    "_comment": "A core pylon: a dark steel mast carrying an ember cell, for the layer just behind the ground.",
    "size": [1.2, 4.0], "pivot": [0.5, 0], "view": [120, 400],
    "outline": "#1e0806", "outlineWidth": 6,
    "shapes": [
        {"rect": [10, 370, 100, 30], "fill": "#5a1e16", "stroke": True},
        {"rect": [40, 100, 40, 270], "fill": {"linear": [40, 0, 80, 0], "stops": [[0, "#8a3a26"], [1, "#52190f"]]}, "stroke": True},
        {"rect": [20, 40, 80, 70], "radius": 14, "fill": "#6a2418", "stroke": True},
        {"circle": [60, 75], "r": 24, "fill": "#ffb05a"},
        {"circle": [60, 75], "r": 12, "fill": "#fff0c0"},
        {"line": [[40, 200], [80, 240]], "stroke": "#3a100a", "width": 5},
        {"line": [[40, 280], [80, 320]], "stroke": "#3a100a", "width": 5},
    ]})
w("CoreVent", {
    "_comment": "A low heat vent with glowing slats, at the foot of the core's ground.",
    "size": [1.4, 0.8], "pivot": [0.5, 0], "view": [140, 80],
    "outline": "#1e0806", "outlineWidth": 5,
    "shapes": [
        {"rect": [6, 10, 128, 70], "radius": 8, "fill": "#6a2418", "stroke": True},
        {"rect": [20, 24, 100, 8], "fill": "#ff9a4a"},
        {"rect": [20, 40, 100, 8], "fill": "#f08040"},
        {"rect": [20, 56, 100, 8], "fill": "#d8683a"},
    ]})
