#!/usr/bin/env python3
"""Writes assets/scenes/Stage013.json: Quarry, bursting bodies and shielded shooters."""
from quarry_common import (Map, head, text, title, scenery, goal, body, shooter, turret, hopper, flier, drop_floors,
                           wind, jitter, mirror, items, write, set_monsters)

m = Map(-30, 968)
m.ground(-30, -12, 14)           # the pit wall behind the start
m.water(100, 106)                # a sump after the first shooter
m.ground(130, 152, 2)            # a bench with a shooter on it
m.spikes(176, 181, 0)            # spikes before a lone body
m.water(210, 216)                # a second sump before the checkpoint
m.ground(234, 242, 2)            # a low bench with a body on it
m.ground(250, 262, 1)            # the step the staggered shooters stand on
m.ground(270, 284, 2)            # a bench with a body, then down over a spiked gap
m.pit(286, 290)
m.ground(352, 366, 2)            # the last part: a bench with a body and a shooter on it,
m.pit(370, 374)                  # a spiked gap after it
m.water(478, 493)                # the fourth part, old foes back: drop floors over a sump
m.water(562, 574)                # a wind ledge over a sump
m.pit(594, 608)                  # jittering ledges over a spiked pit
m.ground(680, 696, 2)            # the last part: a bench with a body and a shooter,
m.pit(698, 702)                  # a spiked gap off it,
m.water(726, 738)                # drop floors over a sump,
m.pit(770, 780)                  # jittering ledges over a spiked pit
m.water(826, 842)                # the closing test: jittering ledges over a sump to a turret,
m.pit(876, 882)                  # a spiked gap under a flier,
m.water(902, 914)                # a wind ledge blowing against the runner
m.ground(952, 968, 14)           # the far wall

enemies = [
    body("Body01", 30, 0),                        # alone on flat ground: shoot it from afar
    body("Body02", 48, 0),
    body("Body03", 60, 0),                        # a pair a little apart
    shooter("Shooter01", 84, 0),                  # alone: wait for the shield to drop
    body("Body04", 122, 0),                       # at the foot of the bench
    shooter("Shooter02", 147, 2),                 # on the bench
    body("Body05", 164, 0),
    body("Body06", 166.5, 0),                     # two close together burst together
    body("Body07", 188, 0),                       # past the spikes, with room to land
    body("Body08", 196, 0),                       # in front of a shooter
    shooter("Shooter03", 202, 0, phase=1.0),
    body("Body09", 238, 2),                       # on the low bench
    shooter("Shooter04", 253, 1),
    shooter("Shooter05", 259, 1, phase=1.75),     # out of step with the first
    body("Body10", 277, 2),                       # on the bench over the spiked gap
    body("Body11", 296, 0),
    shooter("Shooter06", 304, 0, phase=0.5),
    body("Body12", 338, 0),                       # the last part: all of it together
    shooter("Shooter07", 346, 0, phase=0.5),
    body("Body13", 356, 2),
    shooter("Shooter08", 364, 2, phase=1.5),
    body("Body14", 384, 0),
    shooter("Shooter09", 392, 0),
    turret("Turret01", 434, 0),                   # the fourth part: turrets, hoppers and drop floors with them
    body("Body15", 446, 0),
    hopper("Hopper01", 458, 0),
    shooter("Shooter10", 468, 0),
    body("Body16", 502, 0),                       # past the drop floors
    shooter("Shooter11", 512, 0, phase=1.0),
    flier("Flier01", 546, 3),                     # the fifth part: a flier over a body
    body("Body17", 552, 0),
    shooter("Shooter12", 582, 0),                 # on the far side of the wind ledge
    flier("Flier02", 626, 3),                     # past a mirror
    body("Body18", 632, 0),
    turret("Turret02", 644, 0),
    hopper("Hopper02", 652, 0),
    body("Body19", 684, 2),                       # the last part: all of it together
    shooter("Shooter13", 692, 2, phase=0.5),
    turret("Turret03", 712, 0),
    flier("Flier03", 718, 3),
    body("Body20", 746, 0),
    hopper("Hopper03", 752, 0),
    shooter("Shooter14", 760, 0, phase=1.5),
    body("Body21", 796, 0),
    shooter("Shooter15", 804, 0, phase=0.5),
    turret("Turret04", 850, 0),                   # the closing test: it fires at the jittering ledges
    body("Body22", 858, 0),
    shooter("Shooter16", 866, 0, phase=1.0),
    flier("Flier04", 872, 3),                     # over the spiked gap
    body("Body23", 888, 0),
    hopper("Hopper04", 894, 0),
    shooter("Shooter17", 922, 0),                 # past the wind ledge
    body("Body24", 926, 0),
]
G = "Course"
course = (drop_floors("Drop", 479.5, 5)
          + [wind("Wind01", 568, 1.0, 3)]
          + [jitter("Jitter01", 597, 1.0), jitter("Jitter02", 601, 1.5), jitter("Jitter03", 605, 1.0)]
          + [mirror("Mirror1", 620)]
          + drop_floors("LastDrop", 727.5, 4)
          + [jitter("Jitter04", 773, 1.0), jitter("Jitter05", 777, 1.5)]
          + [mirror("Mirror2", 788)]
          + [jitter("Jitter06", 829, 1.0), jitter("Jitter07", 833, 1.6), jitter("Jitter08", 837, 1.0)]
          + [wind("Wind02", 908, 1.0, -2)]
          + [mirror("Mirror3", 934)])
signs = [
    title(6, "第十三關 採石場 · Stage 13 Quarry"),
    text("BodySign", 24, 3.6, "爆裂囊 死時八方噴射 遠處射擊 Bursting bodies: shoot from afar"),
    text("ShieldSign", 72, 3.8, "盾牌放下才能擊傷 Hit it when the shield drops"),
    text("PairSign", 156, 3.6, "一起爆裂 Two burst together"),
    text("StepSign", 244, 4.6, "兩個射手輪流 Two shooters take turns"),
    text("AllSign", 332, 4.2, "全部一起 All of it together"),
    text("OldSign", 424, 4.2, "舊敵也在採石場 Old foes in the quarry"),
    text("LedgeSign", 540, 4.2, "風與搖晃的石台 Wind and jittering ledges"),
    text("LastSign", 674, 4.6, "最後一段 The last stretch"),
    text("TestSign", 820, 4.6, "逆風 最後考驗 Against the wind: the closing test"),
]
derricks = [(-8, 0), (12, 0), (40, 0), (70, 0), (94, 0), (116, 0), (136, 2), (158, 0), (184, 0), (220, 0),
            (232, 0), (266, 0), (292, 0), (312, 0), (334, 0), (358, 2), (380, 0), (398, 0), (420, 0), (454, 0), (508, 0), (536, 0), (590, 0),
            (640, 0), (670, 0), (688, 2), (716, 0), (756, 0), (800, 0), (812, 0), (846, 0), (884, 0), (918, 0), (940, 0)]
carts = [(2, 0), (24, 0), (54, 0), (110, 0), (142, 2), (172, 0), (226, 0), (256, 1), (300, 0), (330, 0), (378, 0), (428, 0), (500, 0), (530, 0), (578, 0), (614, 0),
         (660, 0), (710, 0), (744, 0), (792, 0), (822, 0), (862, 0), (898, 0), (930, 0)]

objects = head(13, (-4, 0.7), 119, 134)
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": G, "children": course},
            items(("cp", 112, 0), ("kit", 116, 0), ("cp", 220, 0), ("kit", 224, 0), ("cp", 320, 0), ("kit", 326, 0),
                  ("cp", 412, 0), ("kit", 416, 0), ("cp", 524, 0), ("kit", 528, 0), ("cp", 664, 0), ("kit", 668, 0),
                  ("cp", 812, 0), ("kit", 816, 0)),
            goal(944, 0),
            scenery(derricks, carts, signs)]
set_monsters(objects)
write(13, "Stage 13, Quarry: bursting bodies met alone on flat ground, then in pairs, at the foot of a bench, "
          "past spikes and in front of a shooter; shielded shooters met alone (wait for the shield to drop), "
          "on a bench, then two out of step on one ledge; two sumps and a spiked gap; a last part with all of it "
          "together (bodies and shooters on the flat and on a bench, a spiked gap, a body and a shooter); "
          "then the old foes among them: turrets, hoppers and drop floors over a sump; a flier, a wind ledge over a "
          "sump, jittering ledges over a spiked pit, a mirror; a last stretch of all of it (a bench, a spiked gap, "
          "a turret under a flier, drop floors, a hopper, jittering ledges, a mirror, a body and a shooter); "
          "a closing test (jittering ledges over a sump under a turret's fans, a flier over a spiked gap, a "
          "wind ledge blowing against the runner, a mirror); seven checkpoints, each with a first-aid kit.", objects)
