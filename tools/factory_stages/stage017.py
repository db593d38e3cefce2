#!/usr/bin/env python3
"""Writes assets/scenes/Stage017.json: Factory, ring turrets and shooters of accelerating homing
shots, met alone first and then with the belts, platforms and dashers of stage 16."""
from factory_common import (Map, head, text, title, scenery, goal, conveyor, shuttle, dasher, turret,
                            homing_shooter, write, set_monsters, drop_row, fall_trap, flier)

m = Map(-30, 1130)
m.ground(-30, -12, 14)           # the hall's wall behind the start
m.block(50, 56, 0, 2)            # a step with a turret on it
m.block(76, 81, 3, 4)            # a shelf over the way: the homing shooter on it is out of the shots' line
m.ground(92, 100, -1)            # belts in the floor
m.pit(104, 112)                  # a pit crossed on a platform
m.pit(172, 184)                  # a pit crossed on a platform
m.ground(188, 198, 1)            # a turret's step past it
m.ground(206, 214, -1)           # belts running back, a shooter at their end
m.block(216, 221, 3, 4)          # on a shelf
m.ground(268, 278, 2)            # the homing shooter's ledge
m.pit(280, 292)
m.ground(344, 356, -1)           # belts running back under a turret's ring
m.pit(366, 380)                  # a platform over a pit to a homing shooter
m.ground(396, 404, 2)            # a step with a turret on it, a dasher over the way
m.block(424, 429, 3, 4)          # one of the last pair on a shelf
m.pit(490, 508)                  # too wide to jump: wait for the platform
m.ground(540, 556, 5)            # a high ledge, reached on a lift, a homing shooter on it
m.ground(580, 592, -1)           # belts running back between two turrets
m.pit(646, 664)                  # the fifth part: drop floors over a spiked pit
m.block(700, 705, 3, 4)          # a shelf over the way for a homing shooter
m.pit(722, 748)                  # platform, fast belt, platform
m.block(818, 823, 0, 2)          # a turret's step between hoppers
m.ground(832, 844, -1)           # belts running back to a homing shooter
m.pit(866, 878)                  # drop floors to the last turret
m.ground(928, 944, -1)           # the seventh part: belts running back into a turret's rings
m.block(952, 957, 3, 4)          # a shelf over their end for a homing shooter
m.pit(964, 982)                  # drop floors under a dasher's eye
m.ground(1012, 1030, 4)          # a high ledge reached on a lift, two turrets on it out of step
m.pit(1030, 1036)
m.ground(1110, 1130, 14)         # the far wall

G = "Course"
course = []
course += dasher(G, "Dasher01", 164, 2.2)
course += dasher(G, "Dasher02", 302, 1.4)
course += dasher(G, "Dasher03", 410, 1.3)
course += dasher(G, "Dasher04", 440, 2.4, idle_timer=1.6)
course += dasher(G, "Dasher05", 524, 1.3)                         # waiting past the slow ride
course += dasher(G, "Dasher06", 552, 6.4)                         # over the high ledge
course += fall_trap(G, "Block1", 690, 5, 0, 682)                  # lands ahead: jump the fallen block
course += dasher(G, "Dasher07", 764, 2.0, idle_timer=1.6)         # past the long crossing, with a turret
course += fall_trap(G, "Block2", 858, 5, 0, 856.5)                # falls behind a runner who keeps going
course += dasher(G, "Dasher08", 988, 2.0, idle_timer=1.6)         # waiting past the drop floors
course += fall_trap(G, "Block3", 1046, 5, 0, 1038)                # lands ahead: jump the fallen block

enemies = [
    turret("Ring01", 30),                         # alone on flat ground: jump through a gap
    turret("Ring02", 53, 2),                      # on a step, its ring falls from above
    homing_shooter("Homing01", 78.5, 4, find=14, first=1.0),               # alone: step aside once it runs straight
    turret("Ring03", 118),                        # past the first pit
    turret("Ring04", 140),                        # a turret and a shooter together
    homing_shooter("Homing02", 150),
    turret("Ring05", 194, 1),                     # on the step past the second pit
    homing_shooter("Homing03", 218.5, 4, find=14, first=1.0),              # at the end of the belts running back
    turret("Ring06", 246),                        # two turrets out of step
    turret("Ring07", 256, timer=1.5),
    homing_shooter("Homing04", 274, 2),           # on a ledge before the last pit
    turret("Ring08", 314),
    turret("Ring09", 360),                        # past belts running back
    homing_shooter("Homing05", 386),              # beyond the last pit
    turret("Ring10", 400, 2),                     # on a step
    homing_shooter("Homing06", 426.5, 4, find=14, first=1.0),              # a pair of homing shooters
    homing_shooter("Homing07", 432),
    turret("Ring11", 452, timer=1.0),
    turret("Ring12", 530),                        # past the slow ride
    homing_shooter("Homing08", 554, 5),           # at the far end of the high ledge
    turret("Ring13", 576),                        # two turrets with belts running back between
    turret("Ring14", 598, timer=1.5),
    homing_shooter("Homing09", 612, 0, find=14, first=1.0),
    turret("Ring15", 678),                        # past the drop floors: room to land first
    homing_shooter("Homing10", 702.5, 4, find=14, first=1.0),              # on a shelf past the fallen block
    flier("Flier01", 712, 1.0, dx=6),
    turret("Ring16", 756, timer=1.0),             # at the long crossing's landing
    turret("Ring17", 796),                        # turrets and hoppers
    {"name": "Hopper01", "template": "Enemy008", "position": [804, 0]},
    {"name": "Hopper02", "template": "Enemy008", "position": [808, 0]},
    turret("Ring18", 820.5, 2, timer=1.5),        # on a step
    homing_shooter("Homing11", 852, 0, find=14, first=1.0),                # at the end of belts running back
    turret("Ring19", 890, timer=0.5),             # past the last drop floors
    turret("Ring20", 948),                        # at the end of belts running back
    homing_shooter("Homing12", 954.5, 4, find=14, first=1.0),              # over it on a shelf
    turret("Ring21", 996, timer=1.5),             # past the dasher
    turret("Ring22", 1020, 4),                    # two on the high ledge, out of step
    turret("Ring23", 1027, 4, timer=1.5),
    flier("Flier02", 1052, 1.0, dx=6),
    homing_shooter("Homing13", 1064, 0, find=14, first=1.0),
    {"name": "Hopper03", "template": "Enemy008", "position": [1074, 0]},
    {"name": "Hopper04", "template": "Enemy008", "position": [1078, 0]},
    turret("Ring24", 1088, timer=0.5),
]
furniture = [
    conveyor("Belt01", 94, 0, 3), conveyor("Belt02", 98, 0, 3),
    shuttle("Ride01", 105.5, 110.5, 0),
    shuttle("Ride02", 173.5, 182.5, 0, speed=3),
    conveyor("Belt03", 208, 0, -3), conveyor("Belt04", 212, 0, -3),
    shuttle("Ride03", 281.5, 290.5, 0.5, speed=3),
    conveyor("Belt05", 346, 0, -3), conveyor("Belt06", 350, 0, -3), conveyor("Belt07", 354, 0, -3),
    shuttle("Ride04", 367.5, 378.5, 0, speed=3),
    shuttle("Ride05", 491.5, 506.5, 0, speed=3.5),                       # the way across is to wait for it
    shuttle("Lift01", 536.5, 5.3, 0.3, speed=2, vertical=True),          # up to the high ledge
    conveyor("Belt08", 582, 0, -3), conveyor("Belt09", 586, 0, -3), conveyor("Belt10", 590, 0, -3),
] + drop_row("Drop", 647.5, 6) + [
    shuttle("Ride06", 723.5, 729, 0),
    conveyor("Belt11", 733, 0.5, 4), conveyor("Belt12", 737, 0.5, 4),    # a fast belt between rides
    shuttle("Ride07", 740.5, 746.5, 0),
    conveyor("Belt13", 834, 0, -3.5), conveyor("Belt14", 838, 0, -3.5), conveyor("Belt15", 842, 0, -3.5),
] + drop_row("DropB", 867.5, 4) + [
    conveyor("Belt16", 930, 0, -3.5), conveyor("Belt17", 934, 0, -3.5), conveyor("Belt18", 938, 0, -3.5),
    conveyor("Belt19", 942, 0, -3.5),
] + drop_row("DropC", 965.5, 6) + [
    shuttle("Lift02", 1008.5, 4.3, 0.3, speed=2, vertical=True),         # up to the turrets' ledge
]
items = [
    {"name": "CheckPoint", "template": "CheckPoint", "position": [126, 0]},
    {"name": "FirstAidKit", "template": "FirstAidKit", "position": [130, 0.7]},
    {"name": "CheckPoint2", "template": "CheckPoint", "position": [228, 0]},
    {"name": "FirstAidKit2", "template": "FirstAidKit", "position": [234, 0.7]},
    {"name": "CheckPoint3", "template": "CheckPoint", "position": [334, 0]},
    {"name": "FirstAidKit3", "template": "FirstAidKit", "position": [338, 0.7]},
    {"name": "CheckPoint4", "template": "CheckPoint", "position": [478, 0]},
    {"name": "FirstAidKit4", "template": "FirstAidKit", "position": [566, 0.7]},
    {"name": "CheckPoint5", "template": "CheckPoint", "position": [634, 0]},
    {"name": "FirstAidKit5", "template": "FirstAidKit", "position": [638, 0.7]},
    {"name": "CheckPoint6", "template": "CheckPoint", "position": [776, 0]},
    {"name": "FirstAidKit6", "template": "FirstAidKit", "position": [780, 0.7]},
    {"name": "CheckPoint7", "template": "CheckPoint", "position": [914, 0]},
    {"name": "FirstAidKit7", "template": "FirstAidKit", "position": [918, 0.7]},
]
signs = [
    title(6, "第十七關 工廠 · Stage 17 Factory"),
    text("RingSign", 20, 4.4, "環形砲台 從空隙跳過 Ring turrets: jump through a gap"),
    text("HomingSign", 68, 4.4, "追蹤彈先慢後快 最後一刻閃開 Homing shots speed up: dodge late", 0.4),
    text("PairSign", 134, 4.4, "砲台加追蹤彈 A turret and a shooter together"),
    text("StepSign", 240, 4.4, "兩座砲台錯開開火 Two turrets out of step"),
    text("PairSign2", 418, 4.4, "兩個追蹤彈射手 Two homing shooters"),
    text("WaitSign", 482, 4.4, "坑太寬 等平台來 Too wide to jump: wait for the ride"),
    text("LiftSign", 532, 7.4, "升降台 Take the lift"),
    text("DropSign", 642, 3.4, "地板會塌 別停 Floors give way: keep going"),
    text("TrapSign", 680, 4.4, "看影子 鐵塊會落下 Watch the shadows: blocks fall"),
    text("CrossSign", 720, 3.8, "快速輸送帶 A fast belt between rides"),
    text("LastSign", 922, 4.4, "全部一起來 Everything at once"),
    text("LiftSign2", 1004, 5.8, "升降台 Take the lift"),
]
pipes = [(-8, 0), (10, 0), (40, 0), (62, 0), (86, 0), (124, 0), (136, 0), (160, 0), (200, 0), (222, 0),
         (240, 0), (262, 0), (298, 0), (318, 0), (340, 0), (362, 0), (388, 0), (414, 0), (444, 0), (466, 0), (484, 0), (520, 0), (546, 5), (562, 0), (572, 0), (604, 0), (624, 0),
         (640, 0), (668, 0), (694, 0), (714, 0), (752, 0), (772, 0), (790, 0), (812, 0), (828, 0), (848, 0), (862, 0), (884, 0), (900, 0),
         (920, 0), (946, 0), (960, 0), (986, 0), (1000, 0), (1016, 4), (1040, 0), (1058, 0), (1070, 0), (1084, 0), (1096, 0)]
drums = [(2, 0), (24, 0), (46, 0), (70, 0), (132, 0), (168, 0), (226, 0), (252, 0), (296, 0), (330, 0), (392, 0), (436, 0), (458, 0), (476, 0), (526, 0), (560, 0), (596, 0), (618, 0),
         (632, 0), (674, 0), (708, 0), (768, 0), (784, 0), (826, 0), (856, 0), (882, 0), (896, 0),
         (912, 0), (958, 0), (992, 0), (1024, 4), (1050, 0), (1082, 0)]

objects = head(17, (-4, 0.7), 130, 145)
objects += [m.level(),
            {"name": G, "children": course},
            {"name": "Enemies", "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Items", "children": items},
            goal(1100, 0),
            scenery(pipes, drums, signs)]
set_monsters(objects)
write(17, "Stage 17, Factory: a ring turret met alone on flat ground, then on a step; a shooter of accelerating "
          "homing shots alone; belts, a platform over a pit and a turret past it; a checkpoint and a kit; a "
          "turret and a homing shooter together, a dasher, a fast platform over a pit to a turret's step, belts "
          "running back to a homing shooter; a checkpoint and a kit; two turrets out of step, a homing shooter "
          "on a ledge before a pit, a dasher and a turret; a checkpoint and a kit; belts running back to a turret, "
          "a platform over a pit to a homing shooter, a turret on a step with dashers, a pair of homing shooters "
          "and a turret; a checkpoint; a pit too wide to jump, crossed on a slow platform, a dasher and a turret "
          "past it, a lift to a high ledge with a homing shooter and a dasher, a kit, two turrets out of step with "
          "belts running back between them and a last homing shooter; a checkpoint and a kit; drop floors over a "
          "spiked pit to a turret, a falling block ahead, a homing shooter on a shelf and a flier, platform, fast "
          "belt and platform over a long pit to a turret and a dasher; a checkpoint and a kit; turrets between "
          "hoppers, one on a step, belts running back to a homing shooter, a block falling behind, drop floors "
          "over a pit to a turret; a checkpoint and a kit; belts running back into a turret's rings under a shelf "
          "shooter, drop floors to a waiting dasher and a turret, a lift to a high ledge with two turrets out of "
          "step, a falling block ahead, a flier, a homing shooter, hoppers and a last turret before the goal.", objects)
