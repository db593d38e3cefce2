#!/usr/bin/env python3
"""Writes assets/scenes/Stage014.json: Quarry, homing shots, a gauntlet of falling traps set off by
trigger areas, and camera shots that look at what waits ahead."""
from quarry_common import (Map, head, text, title, scenery, goal, body, shooter, fall_trap, view_shot,
                           room_view, turret, hopper, flier, drop_floors, wind, jitter, mirror, items, write,
                           set_monsters)

m = Map(-30, 1012)
m.ground(-30, -12, 14)           # the pit wall behind the start
m.pit(92, 96)                    # a spiked gap the first camera shot looks over
m.ground(96, 108, 1)             # the landing, a homing shooter on it
m.water(186, 192)                # a sump after the gauntlet
m.ground(226, 244, 2)            # a bench with two homing shooters
m.pit(250, 255)                  # a wide spiked gap seen from the bench
m.ground(255, 266, 1)
m.pit(356, 360)                  # the last part: a spiked gap among blocks and homing shots
m.water(462, 474)                # the fourth part: drop floors over a sump
m.ground(534, 548, 2)            # a bench with a homing shooter, a camera shot off it
m.pit(550, 557)                  # over a spiked gap with a jittering ledge in it
m.water(582, 594)                # a wind ledge over a sump
m.pit(698, 703)                  # the last part: a camera shot over a spiked gap,
m.water(728, 740)                # drop floors over a sump,
m.pit(778, 788)                  # jittering ledges over a spiked pit
m.pit(852, 858)                  # the closing test: a camera shot over a spiked gap with a ledge,
m.water(880, 892)                # a wind ledge over a sump to a homing shooter
m.water(948, 960)                # drop floors over a last sump
m.ground(996, 1012, 14)          # the far wall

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
course += fall_trap(G, "Block13", 444, 5, 0, 442.5, 1.0)       # the fourth part: a block behind, drop floors
course += drop_floors("Drop", 463.5, 4)
course += fall_trap(G, "Block14", 496, 5, 0, 488, 1.0)         # lands ahead of a runner past the hopper
course += view_shot(G, "Look6", 540, 548, (553, 2))            # the fifth part: off the bench over a spiked gap
course += [jitter("Jitter01", 553.5, 1.5)]                     # with a jittering ledge in it
course += [wind("Wind01", 588, 1.0, 3)]
course += [mirror("Mirror1", 610)]
course += fall_trap(G, "Block15", 628, 5, 0, 626.5, 1.0)       # two behind a runner who keeps going
course += fall_trap(G, "Block16", 636, 5, 0, 634.5, 1.0)
course += fall_trap(G, "Block17", 680, 5, 0, 671, 1.0)         # the last part: a block that lands ahead,
course += view_shot(G, "Look7", 692, 698, (701, 2))            # a camera shot over a spiked gap,
course += drop_floors("LastDrop", 729.5, 4)                     # drop floors, jittering ledges, a last block
course += [jitter("Jitter02", 781, 1.0), jitter("Jitter03", 785, 1.5)]
course += fall_trap(G, "Block18", 800, 5, 0, 798.5, 1.0)
course += fall_trap(G, "Block19", 836, 5, 0, 827, 1.0)         # the closing test: a block ahead,
course += view_shot(G, "Look8", 846, 852, (856, 2))            # a look over the gap and its ledge
course += [jitter("Jitter04", 855, 1.5)]
course += [wind("Wind02", 886, 1.0, 3)]
course += fall_trap(G, "Block20", 906, 5, 0, 904.5, 1.0)       # two behind a runner who keeps going
course += fall_trap(G, "Block21", 912, 5, 0, 910.5, 1.0)
course += [mirror("Mirror2", 932)]
course += drop_floors("EndDrop", 949.5, 4)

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
    turret("Turret01", 432, 0),                       # the fourth part: old foes among the homing shots
    shooter("Homing10", 452, 0, homing=True),
    hopper("Hopper01", 484, 0),
    shooter("Homing11", 506, 0, homing=True, phase=1.0),
    shooter("Homing12", 544, 2, homing=True),         # the fifth part: on the bench
    flier("Flier01", 566, 3),
    body("Body06", 572, 0),
    shooter("Homing13", 602, 0, homing=True),         # past the wind ledge
    body("Body07", 618, 0),                           # past a mirror
    turret("Turret02", 646, 0),
    shooter("Homing14", 688, 0, homing=True),         # the last part: all of it together
    hopper("Hopper02", 712, 0),
    flier("Flier02", 720, 3),
    body("Body08", 748, 0),
    turret("Turret03", 758, 0),
    shooter("Homing15", 770, 0, homing=True, phase=0.5),
    shooter("Homing16", 808, 0, homing=True),
    shooter("Homing17", 844, 0, homing=True, phase=1.0),  # the closing test
    turret("Turret04", 866, 0),
    flier("Flier03", 872, 3),
    shooter("Homing18", 900, 0, homing=True),         # on the wind ledge's landing
    body("Body09", 918, 0),
    hopper("Hopper03", 924, 0),
    shooter("Homing19", 940, 0, homing=True, phase=0.5),
    body("Body10", 968, 0),                           # past the last drop floors
    turret("Turret05", 976, 0),
]
signs = [
    title(6, "第十四關 採石場 · Stage 14 Quarry"),
    text("HomingSign", 24, 3.8, "追蹤彈會轉向 跳起閃避 Homing shots turn: jump them late"),
    text("BlockSign", 52, 4.4, "看影子 落石 Falling blocks: read the shadow"),
    text("LookSign", 78, 4.6, "看前方 Look ahead"),
    text("RunSign", 128, 4.6, "別停下 Keep running"),
    text("AllSign", 334, 4.2, "全部一起 All of it together"),
    text("OldSign", 424, 4.2, "舊敵也在採石場 Old foes in the quarry"),
    text("LedgeSign", 530, 4.8, "風與搖晃的石台 Wind and jittering ledges"),
    text("LastSign", 672, 4.6, "最後一段 The last stretch"),
    text("TestSign", 822, 4.6, "最後考驗 The closing test"),
]
derricks = [(-8, 0), (12, 0), (44, 0), (70, 0), (100, 1), (118, 0), (176, 0), (196, 0), (214, 0), (230, 2),
            (260, 1), (270, 0), (310, 0), (324, 0), (344, 0), (372, 0), (398, 0), (420, 0), (478, 0), (514, 0), (538, 2), (576, 0),
            (620, 0), (652, 0), (676, 0), (716, 0), (752, 0), (796, 0), (814, 0), (848, 0), (878, 0), (916, 0), (946, 0), (964, 0), (982, 0)]
carts = [(2, 0), (20, 0), (56, 0), (84, 0), (114, 0), (194, 0), (218, 0), (240, 2), (268, 1), (302, 0), (336, 0), (380, 0), (428, 0), (500, 0), (526, 0), (598, 0), (640, 0),
         (664, 0), (708, 0), (744, 0), (792, 0), (826, 0), (862, 0), (896, 0), (936, 0)]

objects = head(14, (-4, 0.7), 118, 133, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 78, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            items(("cp", 112, 0), ("kit", 116, 0), ("cp", 210, 0), ("kit", 214, 0), ("cp", 328, 0), ("kit", 332, 0),
                  ("cp", 412, 0), ("kit", 416, 0), ("cp", 518, 0), ("kit", 522, 0), ("cp", 658, 0), ("kit", 662, 0),
                  ("cp", 816, 0), ("kit", 820, 0)),
            goal(988, 0),
            scenery(derricks, carts, signs)]
set_monsters(objects)
write(14, "Stage 14, Quarry: shielded shooters that fire homing shots, met alone on flat ground, then past a "
          "spiked gap the camera looks over first; a falling block that lands ahead, then a gauntlet of five "
          "(four fall behind a runner who keeps going, one lands ahead to be jumped) that the camera shows "
          "whole before it; a bench with two homing shooters and a camera shot over a wide spiked gap; a last "
          "run of blocks, a bursting body and homing shooters; a last part of all of it after a third checkpoint: "
          "blocks, a homing shooter, a camera shot over a spiked gap, a body, a block that lands ahead; then "
          "the old foes among them: a turret, drop floors, a hopper and a block that lands ahead; a camera shot "
          "off a bench over a spiked gap with a jittering ledge, a flier, a wind ledge, a mirror, two blocks "
          "behind; a last stretch of all of it (a block ahead, a camera shot over a spiked gap, a hopper under "
          "a flier, drop floors, a turret, jittering ledges, a last block and homing shooter); a closing test (a block ahead, a camera shot over a spiked "
          "gap with a jittering ledge, a turret under a flier, a wind ledge to a homing shooter, two blocks "
          "behind, a hopper, a mirror, drop floors, a body and a turret); seven checkpoints, each with a first-aid kit.",
      objects)
