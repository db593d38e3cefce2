#!/usr/bin/env python3
"""Writes assets/scenes/Stage007.json: Ruins, route fliers, bullet switches that lift gates and mirrors."""
from ruins_common import (Map, head, text, title, scenery, goal, flier, gate_with_switch, mirror, write,
                          set_monsters)

m = Map(-30, 420)
m.ground(-30, -12, 14)           # the temple wall behind the start
m.ground(128, 146, 2)            # the terrace the high switch is shot from
m.spikes(124, 128, 0)            # spikes at the foot of the terrace
m.water(173, 179)                # a pool, crossed under a flier
m.ground(186, 204, 1)
m.water(204, 210)                # a second pool before the checkpoint
m.ground(210, 226, 1)
m.water(292, 298)                # the third part: a pool under a diagonal flier
m.spikes(302, 306, 0)            # spikes at the foot of a second terrace
m.ground(306, 324, 2)            # the second terrace, a flier on it and a hanging switch past it
m.ground(402, 420, 14)           # the far wall

G = "Course"
course = []
course += gate_with_switch(G, "First", 58, 0, 54, 0.85)          # the first gate: shot open on the way
course += [mirror("Mirror1", 84)]                                # the first mirror, alone: jump it
course += [mirror("Mirror2", 100)]                               # a mirror before a flier: shots glance off
course += gate_with_switch(G, "High", 150, 0, 148.5, 2.85, post=False)  # hangs at the terrace's shot height
course += gate_with_switch(G, "Pair", 258, 0, 255, 0.85)         # behind a mirror: jump it, then shoot
course += [mirror("Mirror3", 246), mirror("Mirror4", 234)]
course += gate_with_switch(G, "High2", 328, 0, 326.5, 2.85, post=False)  # shot from the second terrace
course += [mirror("Mirror5", 350), mirror("Mirror6", 362)]      # two mirrors with a flier between
course += gate_with_switch(G, "Last", 374, 0, 371, 0.85)         # behind the second mirror

enemies = [
    flier("Flier01", 16, 2.2, dx=7),                   # across, at shot height from a jump
    flier("Flier02", 34, 0.8, dy=3.2, vspeed=1.2),     # up and down: wait for it low
    flier("Flier03", 66, 1.0, dx=6),                   # behind the first gate
    flier("Flier04", 104, 1.0, dx=6),                  # behind the second mirror
    flier("Flier05", 137, 3.1, dx=5),                  # on the terrace
    flier("Flier06", 158, 1.0, dx=8),                  # past the high gate
    flier("Flier07", 174, 2.4, dx=5, speed=2),         # over the pool
    flier("Flier08", 192, 1.8, dx=7, dy=2.0, speed=2, vspeed=0.8),  # diagonal over the step
    flier("Flier09", 238, 1.0, dx=5),                  # between the two mirrors' rows
    flier("Flier10", 262, 1.0, dx=10, dy=2.5, speed=2.5, vspeed=1.0),  # the second room, both axes
    flier("Flier11", 292, 1.6, dx=6, dy=1.6, speed=2, vspeed=0.8),  # diagonal over the third pool
    flier("Flier12", 312, 3.1, dx=6),                  # on the second terrace
    flier("Flier13", 334, 1.0, dx=6),                  # past the second high gate
    flier("Flier14", 344, 0.8, dy=3.2, vspeed=1.2),    # up and down: wait for it low
    flier("Flier15", 355, 1.0, dx=4),                  # between the last two mirrors
    flier("Flier16", 380, 1.0, dx=10, dy=2.5, speed=2.5, vspeed=1.0),  # the last room, both axes
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [112, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [116, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [214, 1]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [220, 1.7]},
    {"name": "CheckPoint3", "template": "CheckPoint", "position": [280, 0]},
    {"name": "FirstAidKit3", "template": "FirstAidKit", "position": [284, 0.7]},
]
signs = [
    title(6, "第七關 遺跡 · Stage 7 Ruins"),
    text("FlierSign", 20, 4.6, "飛行者沿航線來回 Fliers keep to a route"),
    text("SwitchSign", 50, 3.2, "射擊開關開門 Shoot the switch"),
    text("MirrorSign", 80, 3.4, "鏡子彈開子彈 別碰 Mirrors turn shots; don't touch"),
    text("HighSign", 132, 5.4, "從台上射擊 Shoot from the terrace"),
    text("PairSign", 240, 3.8, "跳過鏡子再射擊 Jump the mirrors, then shoot"),
    text("AllSign", 288, 4.4, "全部一起 All of it together"),
]
columns = [(-8, 0), (8, 0), (27, 0), (44, 0), (70, 0), (92, 0), (118, 0), (132, 2), (160, 0), (184, 0),
           (196, 1), (216, 1), (230, 0), (250, 0), (268, 0), (286, 0), (310, 2), (338, 0), (350, 0), (362, 0),
           (386, 0)]
stones = [(2, 0), (24, 0), (62, 0), (95, 0), (141, 2), (166, 0), (200, 1), (228, 0), (274, 0), (300, 0),
          (320, 2), (348, 0), (392, 0)]

objects = head(7, (-4, 0.7), 48, 63)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            {"name": "Items", "children": items},
            goal(396, 0),
            scenery(columns, stones, signs)]
set_monsters(objects)
write(7, "Stage 7, Ruins: route fliers met across, up and down and then both ways; bullet switches that lift "
         "gates, first in the way of the shots, then shot from a terrace over spikes, then behind two mirrors; "
         "mirrors met alone, then guarding a flier and a switch; two pools; then a third part with all of it "
         "together (a pool under a diagonal flier, spikes before a second terrace and its hanging switch, fliers "
         "past it, two mirrors round a flier and a switch, a flier on both axes); three checkpoints, each with "
         "a first-aid kit.", objects)
