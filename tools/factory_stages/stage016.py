#!/usr/bin/env python3
"""Writes assets/scenes/Stage016.json: Factory, lock-on dashers, conveyor belts and shuttling
platforms over spiked pits, met alone first and then together."""
from factory_common import (Map, head, text, title, scenery, goal, conveyor, shuttle, dasher, write,
                            set_monsters, drop_row, fall_trap, mirror, flier)

m = Map(-30, 1120)
m.ground(-30, -12, 14)           # the hall's wall behind the start
m.ground(44, 56, -1)             # the first belts sit in the floor
m.pit(80, 90)                    # the first pit, crossed on a platform
m.ground(96, 104, -1)            # a belt under the second dasher
m.pit(128, 154)                  # platform, belts against the runner, platform
m.ground(196, 210, 4)            # the high ledge, reached on a lift
m.pit(210, 216)
m.pit(240, 266)                  # the long crossing: platform, fast belt, platform
m.ground(286, 298, -1)           # belts under the last pair of dashers
m.ground(340, 352, -1)           # belts running back to a dasher and a shooter
m.pit(366, 396)                  # three platforms in a row over the longest pit
m.ground(404, 420, 2)            # a ledge reached on belts, two dashers on it
m.ground(404, 412, 1)
m.pit(488, 506)                  # the fifth part: drop floors over a spiked pit
m.ground(556, 568, -1)           # belts running back under a dasher
m.pit(608, 634)                  # platform, floating belts running back, platform
m.ground(652, 668, 4)            # a high ledge reached on a lift, a turret on it
m.pit(668, 674)
m.pit(684, 696)                  # drop floors again, hoppers past them
m.ground(756, 768, -1)           # the seventh part: belts carrying the runner to a pair of dashers
m.pit(804, 830)                  # platform, floating belts carrying the runner on, platform
m.pit(858, 870)                  # drop floors past a falling block
m.ground(946, 958, -1)           # the eighth part: belts against the runner under a dasher
m.pit(972, 1002)                 # three platforms in a row under a dasher
m.pit(1046, 1058)                # drop floors to a shooter
m.ground(1100, 1120, 14)         # the far wall

G = "Course"
course = []
course += dasher(G, "Dasher01", 30, 1.3)                          # alone on flat ground
course += dasher(G, "Dasher02", 104, 1.4)                         # over a belt carrying the runner to it
course += dasher(G, "Dasher03", 170, 1.2)                         # two at different heights
course += dasher(G, "Dasher04", 176, 3.6, idle_timer=1.6)
course += dasher(G, "Dasher05", 206, 5.3)                         # on the high ledge
course += dasher(G, "Dasher06", 272, 1.3)                         # past the long crossing's landing
course += dasher(G, "Dasher07", 292, 1.3)                         # the last pair, over belts
course += dasher(G, "Dasher08", 298, 4.0, idle_timer=1.6)
course += dasher(G, "Dasher09", 354, 1.3)                         # at the end of belts running back
course += dasher(G, "Dasher10", 381, 3.2)                         # over the row of platforms
course += dasher(G, "Dasher11", 414, 3.3)                         # a pair on the ledge
course += dasher(G, "Dasher12", 420, 4.6, idle_timer=1.6)
course += dasher(G, "Dasher13", 446, 1.3)
course += dasher(G, "Dasher14", 520, 1.3)                         # past the drop floors
course += fall_trap(G, "Block1", 538, 5, 0, 528)                  # lands ahead: jump the fallen block
course += fall_trap(G, "Block2", 548, 5, 0, 546.5)                # falls behind a runner who keeps going
course += dasher(G, "Dasher15", 564, 3.4, idle_timer=1.6)         # over belts running back
course += [mirror("Mirror1", 580)]                                # a mirror before a flier: jump it
course += dasher(G, "Dasher16", 640, 1.3, idle_timer=1.6)         # past the landing of the floating belts
course += dasher(G, "Dasher17", 726, 1.3)
course += dasher(G, "Dasher18", 774, 1.3)                         # at the end of belts carrying the runner
course += dasher(G, "Dasher19", 780, 3.6, idle_timer=1.6)
course += dasher(G, "Dasher20", 836, 1.3, idle_timer=1.6)         # past the crossing's landing
course += fall_trap(G, "Block3", 850, 5, 0, 842)                  # lands ahead: jump the fallen block
course += dasher(G, "Dasher21", 914, 1.3)
course += dasher(G, "Dasher22", 954, 3.4, idle_timer=1.6)         # over belts against the runner
course += dasher(G, "Dasher23", 987, 3.2)                         # over the row of platforms
course += fall_trap(G, "Block4", 1022, 5, 0, 1020.5)              # falls behind a runner who keeps going
course += [mirror("Mirror2", 1030)]                               # a mirror before a flier
course += dasher(G, "Dasher24", 1074, 1.3)

furniture = [
    conveyor("Belt01", 46, 0, 3), conveyor("Belt02", 50, 0, 3), conveyor("Belt03", 54, 0, 3),
    conveyor("Belt04", 64, 0.3, -3), conveyor("Belt05", 68, 0.3, -3),    # against the runner
    shuttle("Ride01", 81.5, 88.5, 0),
    conveyor("Belt06", 98, 0, 3), conveyor("Belt07", 102, 0, 3),
    shuttle("Ride02", 129.5, 135, 0),
    conveyor("Belt08", 139, 1, -2.5), conveyor("Belt09", 143, 1, -2.5),  # a floating pair, running back
    shuttle("Ride03", 146.5, 152.5, 0.5),
    shuttle("Lift01", 192.5, 4.3, 0.3, speed=2, vertical=True),          # up to the high ledge
    conveyor("Belt10", 200, 4, 3), conveyor("Belt11", 204, 4, 3),        # the ledge's belts run to its edge
    shuttle("Ride04", 241.5, 247, 0),
    conveyor("Belt12", 251, 0.5, 4), conveyor("Belt13", 255, 0.5, 4),    # a fast belt in the middle
    shuttle("Ride05", 258.5, 264.5, 0),
    conveyor("Belt14", 288, 0, -3), conveyor("Belt15", 292, 0, -3), conveyor("Belt16", 296, 0, -3),
    conveyor("Belt17", 342, 0, -3.5), conveyor("Belt18", 346, 0, -3.5), conveyor("Belt19", 350, 0, -3.5),
    shuttle("Ride06", 367.5, 373, 0),
    shuttle("Ride07", 377, 383, 0.8, speed=2),
    shuttle("Ride08", 387, 394.5, 0),
    conveyor("Belt20", 398, 0, 3),                                       # a belt onto the ledge's step
] + drop_row("Drop", 489.5, 6) + [
    conveyor("Belt21", 558, 0, -3), conveyor("Belt22", 562, 0, -3), conveyor("Belt23", 566, 0, -3),
    shuttle("Ride09", 609.5, 615, 0),
    conveyor("Belt24", 619, 1, -2.5), conveyor("Belt25", 623, 1, -2.5),  # floating, running back
    shuttle("Ride10", 626.5, 632.5, 0.5),
    shuttle("Lift02", 648.5, 4.3, 0.3, speed=2, vertical=True),          # up to the turret's ledge
] + drop_row("DropB", 685.5, 4) + [
    conveyor("Belt26", 758, 0, 3), conveyor("Belt27", 762, 0, 3), conveyor("Belt28", 766, 0, 3),
    shuttle("Ride11", 805.5, 811, 0),
    conveyor("Belt29", 815, 1, 3), conveyor("Belt30", 819, 1, 3),        # floating, carrying the runner on
    shuttle("Ride12", 822.5, 828.5, 0.5),
] + drop_row("DropC", 859.5, 4) + [
    conveyor("Belt31", 948, 0, -3.5), conveyor("Belt32", 952, 0, -3.5), conveyor("Belt33", 956, 0, -3.5),
    shuttle("Ride13", 973.5, 979, 0),
    shuttle("Ride14", 983, 989, 0.8, speed=2),
    shuttle("Ride15", 993, 1000.5, 0),
] + drop_row("DropD", 1047.5, 4) + [
]
others = [
    {"name": "Shooter01", "template": "Enemy003", "position": [112, 0]},
    {"name": "Hopper01", "template": "Enemy008", "position": [162, 0]},
    {"name": "Shooter02", "template": "Enemy003", "position": [228, 0]},
    {"name": "Golem01", "template": "Enemy010", "position": [314, 0]},
    {"name": "Shooter03", "template": "Enemy003", "position": [358, 0]},
    {"name": "Hopper02", "template": "Enemy008", "position": [434, 0]},
    {"name": "Hopper03", "template": "Enemy008", "position": [438, 0]},
    {"name": "Golem02", "template": "Enemy010", "position": [460, 0]},
    flier("Flier01", 512, 1.0, dx=6),                                    # past the drop floors
    {"name": "Hopper04", "template": "Enemy008", "position": [572, 0]},  # at the end of the belts
    flier("Flier02", 586, 1.0, dx=6),                                    # behind the mirror
    {"name": "Turret01", "template": "Enemy007", "position": [664, 4]},  # on the high ledge
    {"name": "Hopper05", "template": "Enemy008", "position": [702, 0]},
    {"name": "Hopper06", "template": "Enemy008", "position": [706, 0]},
    {"name": "Golem03", "template": "Enemy010", "position": [716, 0]},
    {"name": "Turret02", "template": "Enemy007", "position": [790, 0]},  # a turret under a flier
    flier("Flier03", 794, 3.5, dx=6, speed=2),
    {"name": "Shooter04", "template": "Enemy003", "position": [880, 0]},
    {"name": "Hopper07", "template": "Enemy008", "position": [888, 0]},
    {"name": "Hopper08", "template": "Enemy008", "position": [892, 0]},
    {"name": "Golem04", "template": "Enemy010", "position": [904, 0]},
    {"name": "Turret03", "template": "Enemy007", "position": [964, 0]},  # at the end of the belts
    {"name": "Hopper09", "template": "Enemy008", "position": [1010, 0]},
    {"name": "Hopper10", "template": "Enemy008", "position": [1014, 0]},
    flier("Flier04", 1036, 1.0, dx=6),
    {"name": "Shooter05", "template": "Enemy003", "position": [1066, 0]},
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [118, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [122, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [224, 0]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [234, 0.7]},
    {"name": "CheckPoint3", "template": "CheckPoint", "position": [328, 0]},
    {"name": "FirstAidKit3", "template": "FirstAidKit", "position": [362, 0.7]},
    {"name": "CheckPoint4", "template": "CheckPoint", "position": [476, 0]},
    {"name": "FirstAidKit4", "template": "FirstAidKit", "position": [480, 0.7]},
    {"name": "CheckPoint5", "template": "CheckPoint", "position": [596, 0]},
    {"name": "FirstAidKit5", "template": "FirstAidKit", "position": [600, 0.7]},
    {"name": "CheckPoint6", "template": "CheckPoint", "position": [744, 0]},
    {"name": "FirstAidKit6", "template": "FirstAidKit", "position": [748, 0.7]},
    {"name": "CheckPoint7", "template": "CheckPoint", "position": [934, 0]},
    {"name": "FirstAidKit7", "template": "FirstAidKit", "position": [938, 0.7]},
]
signs = [
    title(6, "第十六關 工廠 · Stage 16 Factory"),
    text("DasherSign", 20, 4.4, "衝刺者鎖定你 標記出現就閃開 Dashers lock on: leave the mark"),
    text("BeltSign", 44, 3.2, "輸送帶會帶著你走 Belts carry you"),
    text("RideSign", 76, 3.4, "乘平台過坑 Ride over the pit"),
    text("BackSign", 132, 4.2, "逆向輸送帶 Belts against you"),
    text("LiftSign", 188, 5.8, "升降台 Take the lift"),
    text("CrossSign", 238, 3.8, "快速輸送帶 A fast belt between rides"),
    text("RowSign", 362, 4.4, "三座平台 Three rides in a row"),
    text("DropSign", 484, 3.4, "地板會塌 別停 Floors give way: keep going"),
    text("TrapSign", 526, 4.4, "看影子 鐵塊會落下 Watch the shadows: blocks fall"),
    text("MirrorSign", 576, 3.4, "鏡子彈開子彈 別碰 Mirrors turn shots; don't touch"),
    text("LiftSign2", 644, 5.8, "升降台 Take the lift"),
    text("LastSign", 752, 4.4, "全部一起來 Everything at once"),
]
pipes = [(-8, 0), (10, 0), (38, 0), (60, 0), (94, 0), (112, 0), (160, 0), (184, 0), (200, 4), (222, 0),
         (276, 0), (304, 0), (320, 0), (336, 0), (360, 0), (400, 0), (416, 2), (430, 0), (452, 0), (468, 0),
         (486, 0), (514, 0), (544, 0), (574, 0), (592, 0), (604, 0), (644, 0), (660, 4), (678, 0), (700, 0), (720, 0), (736, 0),
         (752, 0), (786, 0), (800, 0), (840, 0), (854, 0), (876, 0), (898, 0), (920, 0),
         (942, 0), (968, 0), (1006, 0), (1026, 0), (1042, 0), (1062, 0), (1080, 0)]
drums = [(2, 0), (24, 0), (72, 0), (108, 0), (124, 0), (166, 0), (230, 0), (270, 0), (310, 0), (332, 0), (426, 0), (456, 0),
         (478, 0), (524, 0), (552, 0), (598, 0), (640, 0), (676, 0), (710, 0), (732, 0),
         (746, 0), (784, 0), (846, 0), (874, 0), (910, 0),
         (930, 0), (966, 0), (1018, 0), (1070, 0)]

objects = head(16, (-4, 0.7), 126, 141)
objects += [m.level(),
            {"name": G, "children": course},
            {"name": "Enemies", "children": others},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items},
            goal(1090, 0),
            scenery(pipes, drums, signs)]
set_monsters(objects)
write(16, "Stage 16, Factory: a lock-on dasher met alone on flat ground; belts that carry the runner, then "
          "belts against it; a platform over a spiked pit; a dasher over a belt that carries the runner to it; "
          "a checkpoint and a kit; a platform, a floating pair of belts running back and a platform over a wide "
          "pit; two dashers at two heights with a hopper; a lift to a high ledge with belts and a dasher; a "
          "checkpoint and a kit; a long crossing of platform, fast belt and platform; the last pair of dashers "
          "over belts running back, a shielded golem; a checkpoint; belts running back to a dasher and a shooter, a kit, "
          "three platforms in a row over the longest pit under a dasher, a belt onto a ledge with two dashers, "
          "hoppers, a dasher and a golem; a checkpoint and a kit; drop floors over a spiked pit, a flier and a "
          "dasher past them, falling blocks ahead and behind, belts running back under a dasher to a hopper, a "
          "mirror before a flier; a checkpoint and a kit; a platform, floating belts running back and a platform "
          "over a wide pit to a dasher, a lift to a high ledge with a three-way turret, drop floors to hoppers, a "
          "golem and a dasher; a checkpoint and a kit; belts carrying the runner to a pair of dashers, a "
          "three-way turret under a flier, platform, floating belts and platform over a wide pit to a dasher, a "
          "falling block ahead, drop floors to a shooter, hoppers, a golem and a dasher; a checkpoint and a kit; "
          "belts against the runner under a dasher to a three-way turret, three platforms in a row under a "
          "dasher, hoppers, a block falling behind, a mirror before a flier, drop floors to a shooter and a last "
          "dasher before the goal.", objects)
