#!/usr/bin/env python3
"""Writes assets/scenes/Stage005.json: Forest, the hoppers, the drop floors and the trampolines."""
from forest_common import Map, head, text, title, scenery, goal, shuttle, drop_floor, write, count_templates

m = Map(-26, 292)
m.ground(-26, -10, 12)
m.ground(40, 50, -2)            # a dry dip under the first drop floors: a fall costs a climb
m.ground(62, 74, 6)             # the ledge reached by the first trampoline
m.water(100, 116)               # drop floors over water: keep running
m.ground(148, 164, 6)           # the second trampoline's ledge, with a shooter on it
m.water(164, 180)               # ridden across on a platform from the ledge
m.ground(180, 186, 5)
m.spikes(197, 212, 0)           # drop floors over spikes
m.ground(276, 292, 12)

def pad(name, x, y=0):
    return {"name": name, "template": "TrampolineForest", "position": [x, y]}

enemies = [
    {"name": "Hopper01", "template": "Enemy008", "position": [22, 0]},
    {"name": "Hopper02", "template": "Enemy008", "position": [32, 0]},
    {"name": "Hopper03", "template": "Enemy008", "position": [70, 6]},
    {"name": "Hopper04", "template": "Enemy008", "position": [86, 0]},
    {"name": "Shooter01", "template": "Enemy003", "position": [93, 0]},
    {"name": "Hopper05", "template": "Enemy008", "position": [126, 0]},
    {"name": "Hopper06", "template": "Enemy008", "position": [132, 0]},
    {"name": "Shooter02", "template": "Enemy003", "position": [160, 6]},
    {"name": "Hopper07", "template": "Enemy008", "position": [218, 0]},
    {"name": "Hopper08", "template": "Enemy008", "position": [236, 0]},
    {"name": "Shooter03", "template": "Enemy003", "position": [250, 0]},
    {"name": "Hopper09", "template": "Enemy008", "position": [244, 0]},
]
furniture = [
    drop_floor("Drop01", 41.5, 0), drop_floor("Drop02", 45, 0), drop_floor("Drop03", 48.5, 0),
    pad("Pad01", 60.6),
    drop_floor("Drop04", 102, 0), drop_floor("Drop05", 105, 0), drop_floor("Drop06", 108, 0), drop_floor("Drop07", 111, 0),
    drop_floor("Drop08", 114, 0),
    pad("Pad02", 146.6),
    shuttle("Ride1", 165.5, 178.5, 4.7),
    drop_floor("Drop09", 198, 2), drop_floor("Drop10", 201, 2), drop_floor("Drop11", 204, 2), drop_floor("Drop12", 207, 2),
    drop_floor("Drop13", 210, 2),
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [78, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [97, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [190, 0]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [193, 0.7]},
]
signs = [
    title(6, "第五關 森林 · Stage 5 Forest"),
    text("HopSign", 14, 2.8, "跳蟲會撲來 Hoppers leap at you"),
    text("DropSign", 38, 2.4, "地板會塌 Floors give way"),
    text("PadSign", 57, 2.8, "彈跳床 Bounce up"),
    text("RunSign", 98, 2.8, "別停下 Keep running"),
    text("SpikeSign", 193, 3.6, "跳上地板 Jump up and run"),
]
trees = [(-6, 0), (9, 0), (27, 0), (53, 0), (67, 6), (81, 0), (120, 0), (138, 0), (155, 6), (183, 5),
         (191, 0), (224, 0), (240, 0), (258, 0), (268, 0)]
ferns = [(3, 0), (17, 0), (36, 0), (58, 0), (72, 6), (84, 0), (118, 0), (135, 0), (151, 6), (215, 0),
         (230, 0), (255, 0)]

objects = head(5, (-4, 0.7), 52, 85)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items},
            goal(266, 0),
            scenery(trees, ferns, signs)]
objects[1]["overrides"]["Player_root"]["components"][0]["MonstersAmount"] = count_templates(objects, {"Enemy003", "Enemy008"})
write(5, "Stage 5, Forest: hoppers met alone and then in pairs, drop floors first over a dry dip, then over "
         "water and over spikes, two trampolines up to ledges (the second to a shooter and a platform "
         "ride), two checkpoints and a first-aid kit before each hard run.", objects)
