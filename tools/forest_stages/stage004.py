#!/usr/bin/env python3
"""Writes assets/scenes/Stage004.json: Forest, the timed shooters and the shuttling platforms."""
from forest_common import Map, head, text, title, scenery, goal, shuttle, drop_floor, write, count_templates

m = Map(-26, 302)
m.ground(-26, -10, 12)          # the wood's edge behind the start
m.ground(34, 44, -2)            # a dry dip: the first ride, where a slip costs only a climb
m.ground(64, 84, 1)             # a step up to the second shooter
m.water(84, 96)                 # the first ride over water
m.ground(96, 120, 1)
m.water(120, 150)               # the long crossing on two platforms
m.ground(150, 206, 1)
m.spikes(192, 194, 1)
m.ground(206, 210, 1)
m.ground(210, 228, 6)           # the cliff, reached on the lift
m.ground(228, 290, 1)
m.ground(286, 302, 12)

enemies = [
    {"name": "Shooter01", "template": "Enemy003", "position": [22, 0]},
    {"name": "Enemy01", "template": "Enemy001", "position": [55, 0]},
    {"name": "Enemy02", "template": "Enemy001", "position": [72, 1]},
    {"name": "Shooter02", "template": "Enemy003", "position": [78, 1]},
    {"name": "Enemy03", "template": "Enemy001", "position": [110, 1]},
    {"name": "Enemy04", "template": "Enemy001", "position": [115, 1]},
    {"name": "Shooter03", "template": "Enemy003", "position": [164, 1]},
    {"name": "Enemy05", "template": "Enemy001", "position": [178, 1]},
    {"name": "Enemy06", "template": "Enemy001", "position": [185, 1]},
    {"name": "Shooter04", "template": "Enemy003", "position": [223, 6]},
    {"name": "Enemy07", "template": "Enemy001", "position": [240, 1]},
    {"name": "Shooter05", "template": "Enemy003", "position": [252, 1]},
    {"name": "Enemy08", "template": "Enemy001", "position": [262, 1]},
]
rides = [
    shuttle("Ride1", 35.5, 42.5, -0.3),
    shuttle("Ride2", 85.5, 94.5, 0.7),
    shuttle("Ride3a", 121.5, 133.5, 0.7),
    shuttle("Ride3b", 136.5, 148.5, 1.2),
    shuttle("Lift", 208.5, 5.7, 1.3, speed=2, vertical=True),
]
# The second platform of the long crossing starts at its far end heading back, so the two meet
# in the middle every time the first one arrives there.
rides[3]["overrides"]["Platform"]["position"] = [148.5, 1.2]
rides[3]["overrides"]["Platform"]["components"][0]["MovingRight"] = False
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [100, 1]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [106, 1.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [200, 1]},
]
signs = [
    title(6, "第四關 森林 · Stage 4 Forest"),
    text("ShotSign", 14, 2.8, "跳過子彈 Jump the shots"),
    text("RideSign", 32, 2.2, "乘上平台 Ride the platform"),
    text("CrossSign", 118, 3.2, "換乘平台 Hop across"),
    text("LiftSign", 205, 3.6, "上升平台 Ride up"),
]
trees = [(-6, 0), (9, 0), (27, 0), (50, 0), (60, 0), (73, 1), (101, 1), (113, 1), (157, 1), (172, 1),
         (198, 1), (215, 6), (234, 1), (246, 1), (258, 1), (275, 1)]
ferns = [(3, 0), (18, 0), (47, 0), (66, 1), (98, 1), (153, 1), (176, 1), (212, 6), (231, 1), (266, 1), (281, 1)]

objects = head(4, (-4, 0.7), 60, 95)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": "Rides", "children": rides},
            {"name": "Items", "children": items},
            goal(280, 1),
            scenery(trees, ferns, signs)]
objects[1]["overrides"]["Player_root"]["components"][0]["MonstersAmount"] = count_templates(objects, {"Enemy003", "Enemy001"})
write(4, "Stage 4, Forest: timed shooters met one at a time and then guarding the landings, shuttling platforms "
         "first over a dry dip, then over water, two in a row and a lift up a cliff, with chasers between; "
         "two checkpoints and a first-aid kit before the long crossing.", objects)
