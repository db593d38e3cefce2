#!/usr/bin/env python3
"""Writes assets/scenes/Stage019.json: Sky fort, self-destructing chasers (Enemy012) and long drops
from the fort's decks onto islands and drop floors over water."""
from skyfort_common import (Map, head, text, title, scenery, goal, enemy, flier, dasher, shuttle, room_view, items,
                            write, set_monsters, drop_floor as floor, drop_floors, conveyor, mirror, homing_shooter)

m = Map(-30, 1220)
m.ground(-30, -12, 14)           # the keep's wall behind the start
# the first deck, climbed by two steps; the drop from it lands on an island in a moat
m.ground(62, 68, 2)
m.ground(68, 74, 4)
m.ground(74, 90, 6)
m.water(90, 94)
m.water(102, 108)                # island 94-102, then 108-114
m.water(114, 120)
# the second deck after the checkpoint: a bomber waits on the island under it
m.ground(186, 192, 2)
m.ground(192, 198, 4)
m.ground(198, 214, 6)
m.water(214, 216)
m.water(223, 229)                # island 216-223, then 229-235
m.water(235, 241)
# a lower deck and drop floors over the water below it
m.ground(278, 284, 2)
m.ground(284, 296, 4)
m.water(296, 310)
# the last deck: a long drop onto an island, a bomber waiting on the far shore
m.ground(354, 358, 2)
m.ground(358, 362, 4)
m.ground(362, 372, 6)
m.water(372, 376)
m.water(384, 392)                # island 376-384
# past the third checkpoint: a deck over a moat crossed on a shuttling platform
m.ground(450, 454, 2)
m.ground(454, 460, 4)
m.ground(460, 472, 6)
m.water(472, 500)
m.spikes(532, 535, 0)            # a spike strip with a bomber past it
# a long deck of bombers, stepped down twice
m.ground(556, 560, 2)
m.ground(560, 600, 4)
m.ground(600, 640, 2)
# the highest deck and a long drop onto islands, fliers over the water
m.ground(660, 664, 2)
m.ground(664, 668, 4)
m.ground(668, 680, 6)
m.water(680, 684)
m.water(691, 697)                # islands 684-691 and 697-704
m.water(704, 710)
# drop floors over a second moat
m.water(744, 762)
# a last deck and drop before the goal
m.ground(826, 830, 2)
m.ground(830, 834, 4)
m.ground(834, 846, 6)
m.water(846, 850)
m.water(858, 866)                # island 850-858
# the fifth part: belts running back under bombers, a ring turret on a dais, a deck over a long moat
# of drop floors under a flier, a dasher and a homing shooter on the far shore
m.ground(972, 978, 2)            # the ring turret's dais
m.ground(990, 994, 2)
m.ground(994, 998, 4)
m.ground(998, 1010, 6)
m.water(1010, 1036)              # drop floors 1012-1033
# the sixth part: a mirror before a turret, a shielded shooter and bombers, then the last deck
m.ground(1112, 1116, 2)
m.ground(1116, 1120, 4)
m.ground(1120, 1132, 6)
m.water(1132, 1136)
m.water(1144, 1152)              # island 1136-1144
m.ground(1200, 1220, 14)         # the far wall


E = "Enemies"
enemies = [
    enemy("Bomber01", "Enemy012", 32),                 # alone on flat ground: shoot it as it comes
    enemy("Bomber02", "Enemy012", 48),                 # a pair
    enemy("Bomber03", "Enemy012", 52),
    enemy("Bomber04", "Enemy012", 111),                # on the second island
    enemy("Chaser01", "Enemy001", 140),
    enemy("Chaser02", "Enemy001", 146),
    enemy("Shooter01", "Enemy003", 162),               # a shooter with bombers coming past it
    enemy("Bomber05", "Enemy012", 170),
    enemy("Bomber06", "Enemy012", 176),
    enemy("Bomber07", "Enemy012", 220),                # waits under the second deck
    enemy("Patroller01", "Enemy005", 232, 0.55),       # on the next island
    enemy("Hopper01", "Enemy008", 256),
    enemy("Bomber08", "Enemy012", 266),
    enemy("Bomber09", "Enemy012", 322),                # after the drop floors: three with a hopper
    enemy("Hopper02", "Enemy008", 330),
    enemy("Bomber10", "Enemy012", 336),
    enemy("Bomber11", "Enemy012", 342),
    enemy("Bomber12", "Enemy012", 400),                # on the far shore of the last drop
    flier("Flier01", 408, 1.2, dx=6),
    enemy("Shooter02", "Enemy003", 418),
    # the third part: over the moat on a platform, a shore of bombers, spikes, a bomber deck
    enemy("Bomber13", "Enemy012", 508),
    enemy("Bomber14", "Enemy012", 514),
    enemy("Shooter03", "Enemy003", 524),
    enemy("Bomber15", "Enemy012", 542),
    enemy("Bomber16", "Enemy012", 568, 4),
    enemy("Chaser03", "Enemy001", 578, 4),
    enemy("Bomber17", "Enemy012", 588, 4),
    enemy("Hopper03", "Enemy008", 612, 2),
    enemy("Bomber18", "Enemy012", 622, 2),
    enemy("Patroller02", "Enemy005", 634, 2.55),
    # the fourth part: the highest deck, islands with a bomber, fliers; drop floors; a bomber crowd
    enemy("Bomber19", "Enemy012", 700),
    flier("Flier02", 705, 2.2, dx=6),
    enemy("Shooter04", "Enemy003", 730),
    flier("Flier03", 752, 2.6, dx=6, speed=2),
    enemy("Bomber20", "Enemy012", 778),
    enemy("Bomber21", "Enemy012", 784),
    enemy("Chaser04", "Enemy001", 790),
    enemy("Bomber22", "Enemy012", 796),
    enemy("Hopper04", "Enemy008", 806),
    enemy("Bomber23", "Enemy012", 814),
    # past the last drop
    enemy("Bomber24", "Enemy012", 874),
    enemy("Shooter05", "Enemy003", 890),
    enemy("Bomber25", "Enemy012", 904),
    enemy("Bomber26", "Enemy012", 910),
    flier("Flier04", 920, 1.2, dx=6),
    # the fifth part: bombers over belts running back, a ring turret, the shore past the drop floors
    enemy("Bomber27", "Enemy012", 962),
    enemy("Bomber28", "Enemy012", 968),
    enemy("Ring01", "Enemy013", 975, 2),
    enemy("Bomber29", "Enemy012", 984),
    flier("Flier05", 1018, 2.4, dx=8),
    enemy("Bomber30", "Enemy012", 1050),
    homing_shooter("Homing01", 1058),
    enemy("Hopper05", "Enemy008", 1066),
    # the sixth part: a mirror before a turret, a shielded shooter, bombers; the last deck's island
    enemy("Turret01", "Enemy007", 1088),
    enemy("Bomber31", "Enemy012", 1094),
    enemy("Bomber32", "Enemy012", 1098),
    enemy("Golem01", "Enemy010", 1104),
    enemy("Bomber33", "Enemy012", 1140),
    enemy("Bomber34", "Enemy012", 1160),
    enemy("Shooter06", "Enemy003", 1168),
    flier("Flier06", 1174, 1.2, dx=6),
    enemy("Bomber35", "Enemy012", 1182),
    enemy("Bomber36", "Enemy012", 1186),
]
furniture = [floor("Drop01", 298), floor("Drop02", 301), floor("Drop03", 304), floor("Drop04", 307),
             shuttle("Ride1", 475, 496, -0.3, speed=3.5),
             floor("Drop05", 746), floor("Drop06", 749), floor("Drop07", 752), floor("Drop08", 755), floor("Drop09", 758),
             conveyor("Belt01", 948, 0, -3), conveyor("Belt02", 952, 0, -3), conveyor("Belt03", 956, 0, -3)]
furniture += drop_floors("Drop", 10, 1012, 1033)
furniture += [mirror("Mirror01", 1082)]
furniture += dasher("Furniture", "Dasher01", 1044, 2.2)
script = room_view("Deck1", 78, 118) + room_view("Deck2", 202, 240) + room_view("Deck3", 364, 392) + \
    room_view("Deck4", 462, 502) + room_view("Deck5", 670, 712) + room_view("Deck6", 836, 868) + \
    room_view("Deck7", 1000, 1040) + room_view("Deck8", 1122, 1154)
signs = [
    title(6, "第十九關 天空要塞 · Stage 19 Sky fort"),
    text("BomberSign", 20, 3.8, "自爆兵會追來爆炸 先射倒 Bombers chase and blow up: shoot first"),
    text("DropSign", 80, 9.6, "看清落點再跳 See where you land, then drop"),
    text("WaitSign", 204, 9.6, "等牠自爆 Let it burn out below"),
    text("FloorSign", 288, 7.4, "落下後別停 Land and keep running"),
    text("RideSign", 462, 9.4, "等平台來 Wait for the platform"),
    text("CrowdSign", 770, 3.8, "一群自爆兵 A crowd of bombers"),
    text("BeltSign", 944, 3.8, "輸送帶往回走 Belts run back"),
    text("FloorSign2", 1002, 9.4, "一路跑過落板 Run the whole row"),
    text("MirrorSign", 1076, 3.8, "跳過鏡子 Jump the mirror"),
]
banners = [(-8, 0), (10, 0), (40, 0), (58, 0), (80, 6), (124, 0), (150, 0), (180, 0), (206, 6), (246, 0),
           (270, 0), (290, 4), (316, 0), (350, 0), (366, 6), (396, 0), (424, 0), (444, 0), (466, 6), (520, 0),
           (548, 0), (574, 4), (596, 4), (620, 2), (650, 0), (674, 6), (716, 0), (736, 0), (770, 0), (800, 0),
           (822, 0), (840, 6), (880, 0), (900, 0), (926, 0), (964, 0), (982, 0), (1004, 6), (1042, 0),
           (1070, 0), (1100, 0), (1124, 6), (1158, 0), (1178, 0)]
crystals = [(2, 0), (24, 0), (86, 6), (98, 0), (132, 0), (168, 0), (210, 6), (260, 0), (330, 0), (380, 0), (412, 0),
            (470, 6), (528, 0), (584, 4), (630, 2), (676, 6), (688, 0), (740, 0), (810, 0), (854, 0), (914, 0),
            (940, 0), (986, 0), (1008, 6), (1054, 0), (1072, 0), (1110, 0), (1140, 0), (1170, 0)]

objects = head(19, (-4, 0.7), 138, 153, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 78, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": E, "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Script", "children": script},
            items([(126, 0), (248, 0), (432, 0), (718, 0), (930, 0), (1070, 0)],
                  [(130, 0), (252, 0), (436, 0), (722, 0), (934, 0), (1074, 0)]),
            goal(1194, 0),
            scenery(banners, crystals, signs)]
n = set_monsters(objects)
write(19, "Stage 19, Sky fort: self-destructing chasers (Enemy012) met alone on flat ground, then in a pair; a "
          "deck climbed by steps and a long drop onto islands in a moat, the view widened so the landing shows "
          "before the drop; chasers and a shooter with two bombers; a second deck over a bomber left to burn "
          "out below; a patroller and a hopper; drop floors over water under a lower deck; three bombers with "
          "a hopper; a long drop onto an island, a bomber, a flier and a shooter on the far shore; a deck over a "
          "moat crossed on a shuttling platform, a shore of bombers, a spike strip, a long deck of bombers "
          "stepped down twice; the highest deck and a drop onto islands under fliers, drop floors over a second "
          "moat, a crowd of bombers; a long drop onto an island, a shore of bombers under a flier; a fifth part of "
          "bombers coming over belts that run back, a ring turret on a dais, a deck over a long row of drop floors "
          "under a flier, a lock-on dasher and a homing shooter on the far shore; a sixth part of a mirror before a "
          "three-way turret, a shielded shooter and bombers, and a last deck's drop onto an island with a bomber. "
          "Six checkpoints, each with a first-aid kit.", objects)
print("Stage019: %d counted enemies" % n)
