#!/usr/bin/env python3
"""Writes assets/scenes/Stage022.json: Core, the hardest platforming of the game: drop floors over
spike pits, rising and falling, a spike bed crossed on pillars, mirrors that guard three-way
turrets (jump the mirror and shoot from the air) and mirrors hung over the gaps as a low ceiling."""
from core_common import (Map, head, text, title, scenery, goal, flier, mirror, drop_row, enemy, kit,
                         checkpoint, shuttle, write, set_monsters)

m = Map(-30, 935)
m.ground(-30, -12, 14)           # the tower wall behind the start
m.pit(20, 29)                    # the first drop floors, flat
m.pit(72, 91)                    # drop floors up and down
m.spikes(118, 120, 0)            # a spike bed crossed on pillars
m.pillar(120, 122, 1)
m.spikes(122, 125, 0)
m.pillar(125, 127, 2)
m.spikes(127, 130, 0)
m.pillar(130, 132, 2)
m.spikes(132, 135, 0)
m.pillar(135, 137, 1)
m.spikes(137, 140, 0)
m.pillar(150, 156, 2)            # a turret's ledge behind a mirror
m.pit(162, 181)                  # drop floors under hanging mirrors
m.pit(200, 210)                  # drop floors rising to the high ledge
m.pillar(210, 226, 3)            # the high ledge: a mirror, then a turret
m.pit(230, 253)                  # the long chain down
m.pit(310, 340)                  # floors two up and down, a flier over them
m.pit(350, 367)                  # a climb on floors over a wide pit
m.spikes(367, 371, 0)
m.pillar(371, 381, 2)            # a turret's ledge behind a mirror, over spikes
m.pit(385, 400)                  # down under the last hanging mirrors
m.spikes(402, 405, 0)            # pillars over spikes, turrets on the far ones
m.pillar(405, 407, 1)
m.spikes(407, 410, 0)
m.pillar(410, 412, 2)
m.spikes(412, 415, 0)
m.pillar(415, 419, 3)
m.spikes(419, 422, 0)
m.pillar(422, 424, 2)
m.spikes(424, 427, 0)
m.pillar(427, 431, 1)
m.spikes(431, 434, 0)
m.pit(474, 500)                  # a ride over spikes under hanging mirrors
m.pit(556, 578)                  # a zigzag climb on floors to a high ledge
m.pillar(578, 590, 6)
m.spikes(590, 594, 0)
m.pit(616, 633)                  # the last long crossing, a pillar with a turret in its middle
m.pillar(633, 637, 2)
m.pit(637, 661)
m.pit(752, 791)                  # a long chain high and low under fliers
m.spikes(796, 799, 0)            # pillars under hanging mirrors
m.pillar(799, 801, 1)
m.spikes(801, 804, 0)
m.pillar(804, 806, 2)
m.spikes(806, 809, 0)
m.pillar(809, 811, 3)
m.spikes(811, 814, 0)
m.pillar(814, 816, 2)
m.spikes(816, 819, 0)
m.pillar(819, 821, 1)
m.spikes(821, 824, 0)
m.pillar(832, 840, 2)            # the last fortress: a turret on each step
m.pillar(846, 857, 4)
m.pit(857, 881)
m.ground(915, 935, 14)           # the far wall

G = "Course"
course = []
course += drop_row("Drop1", [21, 24, 27])
course += [mirror("Mirror1", 56)]
course += drop_row("Drop2", [(73.5, 0), (77.5, 1), (81.5, 2), (85.5, 1), (89.5, 0)])
course += [mirror("Mirror2", 146)]
course += drop_row("Drop3", [163, 167.5, 172, 176.5, 180])
course += [mirror("Ceiling1", 165.25, 5.6), mirror("Ceiling2", 169.75, 5.6), mirror("Ceiling3", 174.25, 5.6)]
course += drop_row("Drop4", [(201, 0), (204.5, 1), (208, 2)])
course += [mirror("Mirror3", 215, 4)]
course += drop_row("Drop5", [(231, 0), (235, 1), (239, 0), (243, 1), (247, 0), (251, 0)])
course += [mirror("Mirror4", 258)]
course += drop_row("Drop6", [(311.5, 0), (316, 2), (320.5, 0), (325, 2), (329.5, 0), (334, 2), (338.5, 0)])
course += drop_row("Drop7", [(353, 1), (357, 2.5), (361, 4), (365, 2.5)])
course += [mirror("Mirror5", 374.5, 3)]
course += drop_row("Drop8", [(387, 0), (391, 0), (395, 0), (399, 0)])
course += [mirror("Ceiling4", 389, 5.6), mirror("Ceiling5", 393, 5.6), mirror("Ceiling6", 397, 5.6)]
course += [mirror("Mirror6", 425.5, 3.6)]
course += [shuttle("Ride1", 476.5, 497.5, -0.3, speed=3), mirror("Ceiling7", 483, 4.6), mirror("Ceiling8", 491, 4.6)]
course += [mirror("Slalom1", 520), mirror("Slalom2", 525, 4.6), mirror("Slalom3", 530),
           mirror("Slalom4", 535, 4.6), mirror("Slalom5", 540)]
course += drop_row("Drop9", [(558, 0), (562, 1.5), (566, 3), (570, 4.5), (574, 6)])
course += [mirror("Mirror7", 582, 7)]
course += drop_row("Drop10", [(618, 0), (622, 1), (626, 2), (630, 1), (640, 1), (644, 0), (648, 1), (652, 2),
                              (656, 1), (660, 0)])
course += [mirror("Mirror8", 700)]
course += drop_row("Drop11", [(754, 1), (758.5, 3), (763, 1), (767.5, 3), (772, 1), (776.5, 3), (781, 1), (785.5, 3),
                              (790, 1)])
course += [mirror("Ceiling9", 800, 5.6), mirror("Ceiling10", 805, 6.6), mirror("Ceiling11", 810, 7.6),
           mirror("Ceiling12", 815, 6.6), mirror("Ceiling13", 820, 5.6)]
course += drop_row("Drop12", [(843, 3)]) + [mirror("Mirror9", 851, 5)]
course += drop_row("Drop13", [(860, 3), (864, 2), (868, 1), (872, 0), (876, 0), (880, 0)])

enemies = [
    enemy("Turret01", "Enemy007", 42, 0),           # alone on flat ground: jump its fan
    enemy("Turret02", "Enemy007", 62, 0),           # behind the first mirror
    enemy("Turret03", "Enemy007", 98, 0),           # where the up-and-down floors end
    flier("Flier01", 126, 4.2, dx=8),               # over the spike bed's pillars
    enemy("Turret04", "Enemy007", 153.5, 2),        # on its ledge behind a mirror
    flier("Flier02", 184, 1.2, dy=3, vspeed=1.2),   # after the hanging mirrors
    enemy("Turret05", "Enemy007", 221, 3),          # on the high ledge behind a mirror
    enemy("Hopper01", "Enemy008", 266, 0),
    enemy("Turret06", "Enemy007", 263, 0),          # past the long chain, behind the last mirror
    flier("Flier03", 284, 1.0, dx=8),
    flier("Flier04", 318, 4.4, dx=14, speed=3),    # over the floors two up and down
    enemy("Turret07", "Enemy007", 378.5, 2),        # on its ledge behind a mirror
    enemy("Turret08", "Enemy007", 418.3, 3),        # at the far end of the high pillar
    enemy("Turret09", "Enemy007", 429.5, 1),        # behind the hanging mirror on the last pillar
    enemy("Hopper02", "Enemy008", 446, 0),
    flier("Flier05", 452, 1.0, dy=3, vspeed=1.4),
    flier("Flier06", 503, 3.0, dx=6),               # past the ride
    enemy("Turret10", "Enemy007", 508, 0),
    enemy("Turret11", "Enemy007", 548, 0),          # at the end of the mirror slalom
    enemy("Turret12", "Enemy007", 587, 6),          # on the high ledge behind a mirror
    enemy("Turret13", "Enemy007", 636, 2),          # on the pillar in the last crossing
    flier("Flier07", 622, 4.6, dx=10, speed=3),
    flier("Flier08", 645, 4.6, dx=10, speed=3),
    enemy("Hopper03", "Enemy008", 680, 0),
    enemy("Turret14", "Enemy007", 706, 0),          # behind the last mirror
    flier("Flier09", 716, 1.0, dx=8),
    flier("Flier10", 760, 5.8, dx=12, speed=3),     # over the chain high and low
    flier("Flier11", 776, 5.8, dx=12, speed=3),
    enemy("Turret15", "Enemy007", 838, 2),          # the fortress's first step
    enemy("Turret16", "Enemy007", 855, 4),          # behind a mirror on the high step
    flier("Flier12", 868, 4.0, dx=8, speed=2.5),
    enemy("Hopper04", "Enemy008", 890, 0),
]
items = [
    checkpoint("CheckPoint", 106), kit("FirstAidKit", 110),
    checkpoint("CheckPoint2", 192), kit("FirstAidKit2", 196),
    checkpoint("CheckPoint3", 296), kit("FirstAidKit3", 300),
    checkpoint("CheckPoint4", 462), kit("FirstAidKit4", 466),
    checkpoint("CheckPoint5", 604), kit("FirstAidKit5", 608),
    checkpoint("CheckPoint6", 742), kit("FirstAidKit6", 746),
]
signs = [
    title(6, "第二十二關 核心 · Stage 22 Core"),
    text("DropSign", 16, 3.6, "踏板會落下 別停 Floors drop: keep going"),
    text("MirrorSign", 50, 3.6, "鏡子擋子彈 跳起來射 Mirrors turn shots: jump and shoot"),
    text("StepSign", 66, 4.4, "上上下下 Up and down"),
    text("PillarSign", 114, 3.6, "踩柱子過尖刺 Pillars over spikes"),
    text("CeilingSign", 158, 4.0, "低跳 鏡子在上面 Jump low under the mirrors"),
    text("LedgeSign", 198, 5.2, "上高台 Up to the ledge"),
    text("ChainSign", 228, 4.6, "一路下去 All the way down"),
    text("ClimbSign", 344, 6.0, "一直往上 Keep climbing"),
    text("LastSign", 400, 6.0, "最後的柱子 The last pillars"),
    text("RideSign", 470, 4.4, "站在平台上 Stay on the ride"),
    text("SlalomSign", 514, 3.6, "鏡子上下 跳低一點 Mirrors high and low: jump low"),
    text("ZigzagSign", 552, 5.0, "往上爬 Climb"),
    text("CrossSign", 612, 5.0, "最後的長橋 The last long crossing"),
    text("HighLowSign", 748, 5.2, "高高低低 High and low"),
    text("FortSign", 828, 5.2, "最後的堡壘 The last fortress"),
]
pylons = [(-8, 0), (10, 0), (34, 0), (48, 0), (66, 0), (100, 0), (112, 0), (142, 0), (158, 0), (188, 0),
          (196, 0), (218, 3), (256, 0), (270, 0), (292, 0), (304, 0), (344, 0), (376, 2), (440, 0), (458, 0), (470, 0), (512, 0), (546, 0), (584, 6), (600, 0), (612, 0), (668, 0), (690, 0), (724, 0), (738, 0), (794, 0), (826, 0), (836, 2), (850, 4), (886, 0), (896, 0)]
vents = [(2, 0), (38, 0), (60, 0), (95, 0), (144, 0), (186, 0), (228, 0), (280, 0), (346, 0), (438, 0), (470, 0), (506, 0), (552, 0), (600, 0), (676, 0), (712, 0), (744, 0), (828, 0), (884, 0)]

objects = head(22, (-4, 0.7), 107, 122)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            {"name": "Items", "children": items},
            goal(902, 0),
            scenery(pylons, vents, signs)]
set_monsters(objects)
write(22, "Stage 22, Core: drop floors over spike pits, first flat, then up and down, then under mirrors hung as "
          "a low ceiling, then rising to a high ledge and a long chain down; a spike bed crossed on pillars; "
          "three-way turrets met alone and then behind mirrors that turn the shots (jump the mirror, shoot from "
          "the air); floors two up and down under a flier, a climb on floors over a wide pit, pillars over "
          "spikes with turrets on the far ones; a ride over spikes under hanging mirrors, a slalom of mirrors "
          "standing and hanging, a zigzag climb on floors to a turret's ledge, a last long crossing of floors "
          "with a turret on a pillar in its middle; a chain high and low under fliers, pillars under hanging "
          "mirrors, a last fortress of turrets and floors down; route fliers and hoppers between; six "
          "checkpoints, each with a first-aid kit before the harder part.", objects)
