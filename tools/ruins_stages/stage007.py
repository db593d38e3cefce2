#!/usr/bin/env python3
"""Writes assets/scenes/Stage007.json: Ruins, route fliers, bullet switches that lift gates and mirrors."""
from ruins_common import (Map, head, text, title, scenery, goal, flier, gate_with_switch, mirror, write,
                          set_monsters)

m = Map(-30, 300)
m.ground(-30, -12, 14)           # the temple wall behind the start
m.ground(128, 146, 2)            # the terrace the high switch is shot from
m.spikes(124, 128, 0)            # spikes at the foot of the terrace
m.water(173, 179)                # a pool, crossed under a flier
m.ground(186, 204, 1)
m.water(204, 210)                # a second pool before the checkpoint
m.ground(210, 226, 1)
m.ground(282, 300, 14)           # the far wall

G = "Course"
course = []
course += gate_with_switch(G, "First", 58, 0, 54, 0.85)          # the first gate: shot open on the way
course += [mirror("Mirror1", 84)]                                # the first mirror, alone: jump it
course += [mirror("Mirror2", 100)]                               # a mirror before a flier: shots glance off
course += gate_with_switch(G, "High", 150, 0, 148.5, 2.85, post=False)  # hangs at the terrace's shot height
course += gate_with_switch(G, "Pair", 258, 0, 255, 0.85)         # behind a mirror: jump it, then shoot
course += [mirror("Mirror3", 246), mirror("Mirror4", 234)]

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
    flier("Flier10", 262, 1.0, dx=10, dy=2.5, speed=2.5, vspeed=1.0),  # the last room, both axes
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [112, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [116, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [214, 1]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [220, 1.7]},
]
signs = [
    title(6, "第七關 遺跡 · Stage 7 Ruins"),
    text("FlierSign", 20, 4.6, "飛行者沿航線來回 Fliers keep to a route"),
    text("SwitchSign", 50, 3.2, "射擊開關開門 Shoot the switch"),
    text("MirrorSign", 80, 3.4, "鏡子彈開子彈 別碰 Mirrors turn shots; don't touch"),
    text("HighSign", 132, 5.4, "從台上射擊 Shoot from the terrace"),
    text("PairSign", 240, 3.8, "跳過鏡子再射擊 Jump the mirrors, then shoot"),
]
columns = [(-8, 0), (8, 0), (27, 0), (44, 0), (70, 0), (92, 0), (118, 0), (132, 2), (160, 0), (184, 0),
           (196, 1), (216, 1), (230, 0), (250, 0), (268, 0)]
stones = [(2, 0), (24, 0), (62, 0), (95, 0), (141, 2), (166, 0), (200, 1), (228, 0), (274, 0)]

objects = head(7, (-4, 0.7), 35, 60)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            {"name": "Items", "children": items},
            goal(276, 0),
            scenery(columns, stones, signs)]
set_monsters(objects)
write(7, "Stage 7, Ruins: route fliers met across, up and down and then both ways; bullet switches that lift "
         "gates, first in the way of the shots, then shot from a terrace over spikes, then behind two mirrors; "
         "mirrors met alone, then guarding a flier and a switch; two pools; two checkpoints, each with a "
         "first-aid kit before the harder half.", objects)
