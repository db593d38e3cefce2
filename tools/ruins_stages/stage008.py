#!/usr/bin/env python3
"""Writes assets/scenes/Stage008.json: Ruins, three-way turrets, door switches, falling traps set off
by trigger areas, and two rooms the camera widens to show whole."""
from ruins_common import (Map, head, text, title, scenery, goal, flier, gate_with_switch, mirror,
                          plate_with_door, fall_trap, room_view, write, set_monsters)

m = Map(-30, 430)
m.ground(-30, -12, 14)           # the temple wall behind the start
m.block(138, 147, 0, 2)          # the first room's dais, with a turret and the plate on it
m.water(197, 203)                # a pool after the falling blocks
m.ground(203, 216, 1)
m.ground(304, 312, 1)            # the third part: a turret on a step before a plate
m.block(352, 361, 0, 2)          # the third room's dais
m.ground(412, 430, 14)           # the far wall

G = "Course"
course = []
course += plate_with_door(G, "First", 50, 0, 56, 0)               # a plate, then the door it opens
course += fall_trap(G, "Block1", 92, 5, 0, 82, 1.0)                # lands ahead: jump the fallen block
course += plate_with_door(G, "Dais", 145, 2, 168, 0)               # the room's door opens from the dais
course += fall_trap(G, "Block2", 184, 5, 0, 182.5, 1.0)            # falls behind a runner who keeps going
course += fall_trap(G, "Block3", 190, 5, 0, 188.5, 1.0)
course += [mirror("Mirror1", 230)]                                 # a mirror before the last room's turret
course += gate_with_switch(G, "Last", 246, 0, 242.5, 0.85)         # a switch lifts the way into the last room
course += plate_with_door(G, "Last", 262, 0, 276, 0)               # the plate under a hanging block
course += fall_trap(G, "Block4", 262, 5.5, 0, 262, 1.2)
course += plate_with_door(G, "Step", 316, 0, 322, 0)               # a plate past the turret's step
course += fall_trap(G, "Block5", 336, 5, 0, 326, 1.0)              # lands ahead: jump the fallen block
course += plate_with_door(G, "Dais2", 359, 2, 384, 0)              # the third room's door, from its dais
course += fall_trap(G, "Block6", 394, 5, 0, 392.5, 1.0)            # two more behind a runner who keeps going
course += fall_trap(G, "Block7", 400, 5, 0, 398.5, 1.0)

enemies = [
    {"name": "Turret01", "template": "Enemy007", "position": [32, 0]},       # alone: jump its fan
    flier("Flier01", 64, 1.0, dx=6),
    {"name": "Turret02", "template": "Enemy007", "position": [142, 2]},      # on the dais
    {"name": "Turret03", "template": "Enemy007", "position": [160, 0]},      # on the room's floor
    flier("Flier02", 150, 4.2, dx=8, speed=2),
    {"name": "Turret04", "template": "Enemy007", "position": [212, 1]},      # past the pool
    flier("Flier03", 236, 0.9, dy=3, vspeed=1.2),                            # behind the mirror
    {"name": "Turret05", "template": "Enemy007", "position": [270, 0]},      # the last room
    flier("Flier04", 280, 1.0, dx=8),
    {"name": "Turret06", "template": "Enemy007", "position": [308, 1]},      # on a step before a plate
    flier("Flier05", 326, 1.0, dx=6),
    {"name": "Turret07", "template": "Enemy007", "position": [356, 2]},      # on the third room's dais
    flier("Flier06", 364, 4.2, dx=8, speed=2),
    {"name": "Turret08", "template": "Enemy007", "position": [374, 0]},      # on its floor
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [112, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [116, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [220, 0]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [224, 0.7]},
    {"name": "CheckPoint3", "template": "CheckPoint", "position": [292, 0]},
    {"name": "FirstAidKit3", "template": "FirstAidKit", "position": [296, 0.7]},
]
script = room_view("Room1", 124, 172) + room_view("Room2", 240, 288) + room_view("Room3", 340, 388)
signs = [
    title(6, "第八關 遺跡 · Stage 8 Ruins"),
    text("TurretSign", 24, 3.8, "三向砲台 跳過扇形子彈 Turrets fire fans: jump them"),
    text("PlateSign", 47, 3.4, "踩下開關開門 Step on the plate"),
    text("BlockSign", 76, 4.2, "看影子 落石 Falling blocks: read the shadow"),
    text("RoomSign", 128, 5.6, "整個房間 A whole room: the plate is on the dais"),
    text("RunSign", 178, 4.2, "別停下 Keep running"),
    text("AllSign", 300, 4.4, "全部一起 All of it together"),
]
columns = [(-8, 0), (10, 0), (40, 0), (70, 0), (100, 0), (120, 0), (134, 0), (152, 0), (176, 0), (208, 1),
           (228, 0), (252, 0), (284, 0), (300, 0), (318, 0), (344, 0), (366, 0), (390, 0), (404, 0)]
stones = [(2, 0), (20, 0), (60, 0), (106, 0), (156, 0), (196, 0), (226, 0), (256, 0), (314, 0), (332, 0),
          (380, 0)]

objects = head(8, (-4, 0.7), 52, 67, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 78, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            {"name": "Script", "children": script},
            {"name": "Items", "children": items},
            goal(408, 0),
            scenery(columns, stones, signs)]
set_monsters(objects)
write(8, "Stage 8, Ruins: a three-way turret met alone, a door plate, a falling block that lands ahead to be "
         "jumped; a room seen whole (the camera widens) with turrets on its floor and dais and the door's "
         "plate on the dais; two blocks that fall behind a runner who keeps going, a pool, a turret; a second "
         "room with a mirror, a bullet switch, a plate under a hanging block and a turret; a third part with a "
         "turret on a step before a plate, a block that lands ahead, a third room with a dais turret, a flier, a "
         "floor turret and the door's plate on the dais, and two blocks behind; three checkpoints with "
         "first-aid kits.", objects)
