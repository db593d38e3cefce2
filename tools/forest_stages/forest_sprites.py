"""Writes the Forest world's vector sprites: sky, far and near parallax layers, ground tiles, pine and fern."""
import math, random
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stage_writer import far_layer, near_layer, prop, sky, tile  # noqa: E402

# Sky: deep canopy teal above, misty mint near the horizon, slanting light shafts.
sky('ForestSky',
    "Forest sky: deep canopy teal fading to a misty mint, with slanting shafts of light. Drawn far behind everything.",
    [
  {"rect": [0, 0, 2200, 1250], "fill": {"linear": [0, 0, 0, 1250], "stops": [[0, "#245e5e"], [0.5, "#7fbfb0"], [1, "#d5f0e6"]]}},
  {"poly": [[1350, 0], [1560, 0], [1050, 1250], [760, 1250]], "fill": "#e8fff41c"},
  {"poly": [[1700, 0], [1800, 0], [1420, 1250], [1270, 1250]], "fill": "#e8fff414"},
  {"poly": [[600, 0], [690, 0], [300, 1250], [170, 1250]], "fill": "#e8fff412"},
  {"circle": [1480, 180], "r": 150, "fill": "#f4ffe633"},
  {"circle": [1480, 180], "r": 80, "fill": "#f6ffe866"}
 ])

def pine(cx, base, h, wd, fill, stroke=False, tiers=3):
    out=[]
    for t in range(tiers):
        top = base - h + t*h*0.22
        bot = base - h*0.25 + t*h*0.22 - (tiers-1-t)*h*0.12
        half = wd*(0.55+0.2*t)
        sh={"poly": [[cx, top], [cx+half, bot], [cx-half, bot]], "fill": fill}
        if stroke: sh["stroke"]=True
        out.append(sh)
    return out

# Far layer: pale misty pine ridge, no outline so it recedes; tiles sideways.
random.seed(4)
far=[]
n=24
hs=[random.uniform(260,420) for _ in range(n)]
for i in range(n+1):
    x=i*100; h=hs[i%n]
    far+= [{"rect":[x-6, 600-0.3*h, 12, 0.3*h+100], "fill":"#a9d2c4"}]
    far+= pine(x, 620, h, 70, {"linear": [0, 620-h, 0, 620], "stops": [[0, "#c3e3d6"], [1, "#a9d2c4"]]}, tiers=3)
hs2=[random.uniform(180,300) for _ in range(n)]
for i in range(n+1):
    x=i*100+50; h=hs2[i%n]
    if x>2400: continue
    far+= pine(x, 660, h, 60, "#9cc8b9", tiers=3)
far.append({"rect":[0,640,2400,60],"fill":"#9cc8b9"})
far_layer('ForestTreesFar',
          "Far forest: a misty ridge of pines, pale and without outline so it recedes. Tiles sideways (left and right edges meet).",
          far)

# Near layer: darker pines and round crowns with a thin outline; tiles sideways, 24 units apart.
near=[]
random.seed(9)
m=12
profiles=[(random.uniform(300,430), random.choice([0,1])) for _ in range(m)]
for i in range(m+1):
    x=i*200; h,k=profiles[i%m]
    near.append({"rect":[x-10, 470-h*0.35, 20, h*0.35+40], "fill":"#6f6656", "stroke": True})
    if k==0:
        near+= pine(x, 470, h, 95, {"linear":[0,470-h,0,470],"stops":[[0,"#8fc0b0"],[1,"#74a898"]]}, stroke=True)
    else:
        near.append({"circle":[x, 470-h*0.62], "rx": 95, "ry": h*0.36, "fill":{"linear":[0,470-h,0,470],"stops":[[0,"#98c8b8"],[1,"#74a898"]]}, "stroke": True})
        near.append({"circle":[x-30, 470-h*0.72], "rx": 32, "ry": 18, "fill":"#b2dccd"})
near.append({"rect":[0,440,2400,60],"fill":"#74a898"})
for i in range(m):
    x=i*200+100
    near.append({"circle":[x,448],"rx":70,"ry":26,"fill":"#6a9e8e","stroke":True})
near_layer('ForestTreesNear',
           "Near forest: pines and round-crowned trees with a thin outline over a mossy floor. Repeats without a seam: the tree cut by the left edge is the one cut by the right edge, so pieces laid 24 units apart join up.",
           "#4f8275",
           near)

# Ground tiles.
tile('ForestGround',
     "Top ground tile of the forest: a cushion of teal moss over dark loam with roots. One world unit.",
     [
  {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 20, 0, 100], "stops": [[0, "#4d5a4a"], [1, "#3a463b"]]}},
  {"line": [[10, 70], [30, 60], [44, 78]], "stroke": "#6b5a44", "width": 5},
  {"line": [[62, 90], [78, 72], [96, 76]], "stroke": "#6b5a44", "width": 4},
  {"circle": [80, 52], "rx": 6, "ry": 4, "fill": "#667563"},
  {"poly": [[0, 0], [100, 0], [100, 30], [90, 38], [80, 31], [68, 40], [55, 32], [42, 39], [30, 31], [17, 38], [0, 31]], "fill": {"linear": [0, 0, 0, 40], "stops": [[0, "#7fe0bd"], [1, "#3fa584"]]}},
  {"line": [[0, 31], [17, 38], [30, 31], [42, 39], [55, 32], [68, 40], [80, 31], [90, 38], [100, 30]], "stroke": "#1f5a4a", "width": 4},
  {"line": [[0, 2], [100, 2]], "stroke": "#122a26", "width": 6},
  {"circle": [22, 14], "rx": 8, "ry": 4, "fill": "#b6f5dc"},
  {"circle": [66, 16], "rx": 6, "ry": 3, "fill": "#b6f5dc"}
 ])
tile('ForestSoil',
     "Loam under the forest moss tiles: dark, with pebbles and a root.",
     [
  {"rect": [0, 0, 100, 100], "fill": {"linear": [0, 0, 0, 100], "stops": [[0, "#3a463b"], [1, "#2e382f"]]}},
  {"circle": [28, 30], "rx": 10, "ry": 6, "fill": "#283128"},
  {"circle": [74, 64], "rx": 9, "ry": 6, "fill": "#283128"},
  {"circle": [20, 82], "rx": 6, "ry": 4, "fill": "#56634f"},
  {"circle": [64, 18], "rx": 5, "ry": 3, "fill": "#56634f"},
  {"line": [[40, 96], [52, 80], [70, 84]], "stroke": "#5a4a38", "width": 4}
 ])

# Scenery just behind the ground.
prop('ForestPine',
     "A tall forest pine for the layer just behind the ground.",
     [2.4, 4.2],
     [240, 420],
     "#0f2f2b",
     7,
     [
  {"rect": [106, 300, 28, 120], "fill": "#6a4a33", "stroke": True},
  {"poly": [[120, 10], [196, 150], [44, 150]], "fill": "#2e6f66", "stroke": True},
  {"poly": [[120, 80], [214, 240], [26, 240]], "fill": "#27625a", "stroke": True},
  {"poly": [[120, 160], [232, 320], [8, 320]], "fill": "#205550", "stroke": True},
  {"poly": [[120, 30], [150, 90], [110, 90]], "fill": "#4f8f84"},
  {"poly": [[120, 110], [160, 180], [112, 180]], "fill": "#3f8076"}
 ])
prop('ForestFern',
     "A fern clump with two pale mushrooms, at the foot of the forest ground.",
     [1.6, 0.9],
     [160, 90],
     "#1d4a40",
     5,
     [
  {"poly": [[80, 88], [20, 30], [50, 40], [80, 10], [110, 40], [140, 30]], "fill": "#3b8a70", "stroke": True},
  {"poly": [[80, 88], [0, 60], [40, 56]], "fill": "#2f7560", "stroke": True},
  {"poly": [[80, 88], [160, 60], [120, 56]], "fill": "#2f7560", "stroke": True},
  {"rect": [120, 66, 10, 22], "fill": "#efe6cf", "stroke": True},
  {"circle": [125, 64], "rx": 18, "ry": 10, "fill": "#f2c27a", "stroke": True},
  {"rect": [30, 72, 8, 16], "fill": "#efe6cf", "stroke": True},
  {"circle": [34, 70], "rx": 13, "ry": 8, "fill": "#f2c27a", "stroke": True}
 ])
