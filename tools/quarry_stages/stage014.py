#!/usr/bin/env python3
"""Writes assets/scenes/Stage014.json: Quarry, homing shots, a gauntlet of falling traps set off by
trigger areas, and camera shots that look at what waits ahead."""
from quarry_common import (Map, head, text, title, scenery, goal, body, shooter, fall_trap, view_shot,
                           room_view, items, write, set_monsters)

m = Map(-30, 430)
m.ground(-30, -12, 14)           # the pit wall behind the start
m.pit(92, 96)                    # a spiked gap the first camera shot looks over
m.ground(96, 108, 1)             # the landing, a homing shooter on it
m.water(186, 192)                # a sump after the gauntlet
m.ground(226, 244, 2)            # a bench with two homing shooters
m.pit(250, 255)                  # a wide spiked gap seen from the bench
m.ground(255, 266, 1)
m.pit(356, 360)                  # the last part: a spiked gap among blocks and homing shots
m.ground(412, 430, 14)           # the far wall

G = "Course"
course = []
course += fall_trap(G, "Block1", 62, 5, 0, 52, 1.0)            # lands ahead: jump the fallen block
course += view_shot(G, "Look1", 86, 92, (95, 2))               # the camera looks over the gap first
course += room_view("Gauntlet", 118, 176)                       # the gauntlet seen whole: a wider view
course += view_shot(G, "Look2", 122, 130, (132, 2.5))          # and a look down it before it
course += fall_trap(G, "Block2", 136, 5, 0, 134.5, 1.0)        # five that fall behind a runner who keeps going
course += fall_trap(G, "Block3", 142, 5, 0, 140.5, 1.0)
course += fall_trap(G, "Block4", 148, 5, 0, 146.5, 1.0)
course += fall_trap(G, "Block5", 160, 5, 0, 150, 1.0)          # this one lands ahead: jump it
course += fall_trap(G, "Block6", 170, 5, 0, 168.5, 1.0)
course += view_shot(G, "Look3", 238, 244, (247, 2))            # from the bench over the wide gap
course += fall_trap(G, "Block7", 276, 5, 0, 274.5, 1.0)        # the last run: blocks and homing shots
course += fall_trap(G, "Block8", 282, 5, 0, 280.5, 1.0)
course += fall_trap(G, "Block9", 296, 5, 0, 286, 1.0)
course += view_shot(G, "Look4", 300, 306, (309, 2))
course += fall_trap(G, "Block10", 340, 5, 0, 338.5, 1.0)       # the last part: all of it together
course += view_shot(G, "Look5", 344, 350, (353, 2))
course += fall_trap(G, "Block11", 376, 5, 0, 367, 1.0)         # lands ahead
course += fall_trap(G, "Block12", 384, 5, 0, 382.5, 1.0)

enemies = [
    shooter("Homing01", 34, 0, homing=True),          # alone on flat ground
    shooter("Homing02", 104, 1, homing=True),         # on the landing past the gap
    body("Body01", 156, 0),                           # in the gauntlet, before the block that lands ahead
    shooter("Homing03", 180, 0, homing=True, phase=1.0),
    body("Body02", 200, 0),
    shooter("Homing04", 236, 2, homing=True),         # two on the bench, out of step
    shooter("Homing05", 242, 2, homing=True, phase=1.75),
    body("Body03", 262, 1),                           # past the wide gap
    shooter("Homing06", 290, 0, homing=True, phase=0.5),
    body("Body04", 308, 0),
    shooter("Homing07", 318, 0, homing=True),
    shooter("Homing08", 350, 0, homing=True, phase=0.5),
    body("Body05", 366, 0),
    shooter("Homing09", 394, 0, homing=True),
]
signs = [
    title(6, "第十四關 採石場 · Stage 14 Quarry"),
    text("HomingSign", 24, 3.8, "追蹤彈會轉向 跳起閃避 Homing shots turn: jump them late"),
    text("BlockSign", 52, 4.4, "看影子 落石 Falling blocks: read the shadow"),
    text("LookSign", 78, 4.6, "看前方 Look ahead"),
    text("RunSign", 128, 4.6, "別停下 Keep running"),
    text("AllSign", 334, 4.2, "全部一起 All of it together"),
]
derricks = [(-8, 0), (12, 0), (44, 0), (70, 0), (100, 1), (118, 0), (176, 0), (196, 0), (214, 0), (230, 2),
            (260, 1), (270, 0), (310, 0), (324, 0), (344, 0), (372, 0), (398, 0)]
carts = [(2, 0), (20, 0), (56, 0), (84, 0), (114, 0), (194, 0), (218, 0), (240, 2), (268, 1), (302, 0), (336, 0), (380, 0)]

objects = head(14, (-4, 0.7), 50, 65, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 78, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            items(("cp", 112, 0), ("kit", 116, 0), ("cp", 210, 0), ("kit", 214, 0), ("cp", 328, 0), ("kit", 332, 0)),
            goal(404, 0),
            scenery(derricks, carts, signs)]
set_monsters(objects)
write(14, "Stage 14, Quarry: shielded shooters that fire homing shots, met alone on flat ground, then past a "
          "spiked gap the camera looks over first; a falling block that lands ahead, then a gauntlet of five "
          "(four fall behind a runner who keeps going, one lands ahead to be jumped) that the camera shows "
          "whole before it; a bench with two homing shooters and a camera shot over a wide spiked gap; a last "
          "run of blocks, a bursting body and homing shooters; a last part of all of it after a third checkpoint: "
          "blocks, a homing shooter, a camera shot over a spiked gap, a body, a block that lands ahead; three "
          "checkpoints, each with a first-aid kit.",
      objects)
