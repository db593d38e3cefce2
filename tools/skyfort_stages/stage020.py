#!/usr/bin/env python3
"""Writes assets/scenes/Stage020.json: Sky fort, every enemy kind met so far in mixed rooms, each
shut by a timed door that opens a few seconds after the runner walks in (CountDownSetActive)."""
from skyfort_common import (Map, head, text, title, scenery, goal, enemy, flier, dasher, timed_door, room_view,
                            items, write, set_monsters, drop_floors, conveyor, mirror, homing_shooter)

m = Map(-30, 1260)
m.ground(-30, -12, 14)           # the keep's wall behind the start
m.ground(100, 106, 2)            # a step in the second room, a hopper on it
m.ground(226, 234, 2)            # the fourth room's dais, a ring turret on it
m.block(300, 306, 1, 3)          # a block in the last room: a shooter over its floor
m.ground(350, 356, 2)            # steps up to the last deck
m.ground(356, 366, 4)
m.water(366, 372)
m.water(380, 386)                # the drop onto an island in the moat, then the shore
m.block(500, 506, 1, 3)          # the seventh room's block, a charged shooter on it
m.water(546, 552)                # a moat between the seventh and eighth rooms
m.ground(660, 666, 2)            # the last room's ledge, a shooter on it
m.ground(722, 726, 2)            # steps up to the last deck and its drop
m.ground(726, 730, 4)
m.ground(730, 740, 6)
m.water(740, 744)
m.water(752, 758)                # island 744-752
# past the fifth checkpoint: a room of belts running back, a deck over a moat of drop floors
m.ground(836, 842, 2)            # the tenth room's dais, a ring turret on it
m.ground(866, 870, 2)
m.ground(870, 874, 4)
m.ground(874, 886, 6)
m.water(886, 912)                # drop floors 888-909
# past the sixth checkpoint: a mirror room, a room with a block, the last deck and its drop
m.block(1016, 1022, 1, 3)        # the twelfth room's block, a homing shooter on it
m.ground(1072, 1078, 2)          # the thirteenth room's dais, a turret on it
m.ground(1158, 1164, 2)          # the fourteenth room's ledge, a homing shooter on it
m.ground(1188, 1192, 2)
m.ground(1192, 1196, 4)
m.ground(1196, 1206, 6)
m.water(1206, 1210)
m.water(1218, 1224)              # island 1210-1218
m.ground(1244, 1260, 14)         # the far wall

R = "Rooms"


def veteran(name, x):
    """A bomber of the last rooms: quicker, one more hit to bring down, noticing the runner sooner."""
    return enemy(name, "Enemy012", x, Speed=4, HP=6, FindDistance=9)


rooms = []
rooms += timed_door(R, "Room1", 66, 24, 3)
rooms += timed_door(R, "Room2", 124, 74, 3)
rooms += timed_door(R, "Room3", 202, 146, 4)
rooms += timed_door(R, "Room4", 262, 212, 3)
rooms += timed_door(R, "Room5", 342, 278, 4)
rooms += timed_door(R, "Room6", 482, 426, 4)
rooms += timed_door(R, "Room7", 542, 486, 3)
rooms += timed_door(R, "Room8", 622, 556, 4)
rooms += timed_door(R, "Room9", 712, 640, 4)
rooms += timed_door(R, "Room10", 858, 800, 4)
rooms += timed_door(R, "Room11", 990, 930, 4)
rooms += timed_door(R, "Room12", 1050, 996, 3)
rooms += timed_door(R, "Room13", 1118, 1058, 4)
rooms += timed_door(R, "Room14", 1184, 1126, 4)
rooms += room_view("View1", 24, 70) + room_view("View2", 74, 128) + room_view("View3", 146, 206) + \
    room_view("View4", 212, 266) + room_view("View5", 278, 346) + room_view("View6", 360, 390) + \
    room_view("View7", 426, 484) + room_view("View8", 486, 546) + room_view("View9", 556, 626) + \
    room_view("View10", 640, 716) + room_view("View11", 732, 760) + \
    room_view("View12", 800, 862) + room_view("View13", 876, 914) + room_view("View14", 930, 994) + \
    room_view("View15", 996, 1054) + room_view("View16", 1058, 1122) + \
    room_view("View17", 1126, 1188) + room_view("View18", 1198, 1226)
rooms += dasher(R, "Dasher01", 246, 2.2) + dasher(R, "Dasher02", 584, 2.2) + dasher(R, "Dasher03", 690, 2.2) + \
    dasher(R, "Dasher04", 968, 2.2) + dasher(R, "Dasher05", 1086, 2.2)
rooms += [conveyor("Belt01", 810, 0, -3), conveyor("Belt02", 814, 0, -3), conveyor("Belt03", 818, 0, -3),
          mirror("Mirror01", 940)]
rooms += drop_floors("Drop", 1, 888, 909)

enemies = [
    # room 1: ground chasers, a guard, a patroller and a bomber
    enemy("Chaser01", "Enemy001", 34),
    enemy("Guard01", "Enemy001Guard", 44),
    enemy("Patroller01", "Enemy005", 52, 0.55),
    enemy("Bomber01", "Enemy012", 60),
    # room 2: the air and a step
    enemy("Bat01", "Enemy002", 84, 3.0),
    flier("Flier01", 92, 1.0, dx=6),
    enemy("Hopper01", "Enemy008", 103, 2),
    enemy("Spore01", "Enemy004", 114, 0.65),
    # room 3: the ranged kinds behind a bomber pair
    enemy("Shooter01", "Enemy003", 160),
    enemy("Bomber02", "Enemy012", 168),
    enemy("Bomber03", "Enemy012", 172),
    enemy("Golem01", "Enemy010", 184),
    enemy("Turret01", "Enemy007", 196),
    # room 4: charged shot, ring turret on its dais, a dasher overhead, a patroller
    enemy("Charger01", "Enemy011", 222),
    enemy("Ring01", "Enemy013", 230, 2),
    enemy("Patroller02", "Enemy005", 254, 0.55),
    # room 5: a little of everything
    enemy("Bomber04", "Enemy012", 290),
    enemy("Shooter02", "Enemy003", 303, 3),
    enemy("Bat02", "Enemy002", 312, 3.5),
    enemy("Hopper02", "Enemy008", 318),
    enemy("Spore02", "Enemy004", 326, 0.65),
    enemy("Bomber05", "Enemy012", 334),
    # past the last door: a drop onto the island, a chaser on the shore
    enemy("Chaser02", "Enemy001", 394),
    enemy("Bomber06", "Enemy012", 402),
    # room 6: a shielded shooter, two bombers, a flying chaser, a turret
    enemy("Golem02", "Enemy010", 440),
    enemy("Bomber07", "Enemy012", 450),
    enemy("Bomber08", "Enemy012", 454),
    enemy("Bat03", "Enemy002", 462, 3.0),
    enemy("Turret02", "Enemy007", 474),
    # room 7: a charged shooter on a block, a patroller, a hopper, a bursting body
    enemy("Charger02", "Enemy011", 503, 3),
    enemy("Patroller03", "Enemy005", 515, 0.55),
    enemy("Hopper03", "Enemy008", 522),
    enemy("Spore03", "Enemy004", 534, 0.65),
    # room 8: bombers, a dasher, a ring turret, a guard
    enemy("Bomber09", "Enemy012", 568),
    enemy("Bomber10", "Enemy012", 572),
    enemy("Ring02", "Enemy013", 598),
    enemy("Bomber11", "Enemy012", 606),
    enemy("Guard02", "Enemy001Guard", 614),
    # room 9: a shooter on a ledge, a flier, bombers, a dasher, a shielded shooter, a flying chaser
    flier("Flier02", 648, 1.0, dx=6),
    enemy("Shooter03", "Enemy003", 663, 2),
    enemy("Bomber12", "Enemy012", 676),
    enemy("Bomber13", "Enemy012", 682),
    enemy("Bat04", "Enemy002", 694, 3.5),
    enemy("Golem03", "Enemy010", 704),
    # past the last door: the last deck's drop, two bombers on the shore
    enemy("Bomber14", "Enemy012", 766),
    enemy("Bomber15", "Enemy012", 772),
    # room 10: bombers over belts running back, a flier, a ring turret on its dais, a homing shooter
    veteran("Bomber16", 822),
    veteran("Bomber17", 826),
    flier("Flier03", 830, 2.4, dx=6),
    enemy("Ring03", "Enemy013", 839, 2),
    homing_shooter("Homing01", 852),
    # the drop floors under a flier, a bomber on the far shore
    flier("Flier04", 896, 3.0, dx=6),
    veteran("Bomber18", 916),
    # room 11: a mirror before a turret, bombers, a dasher, a shielded shooter, a hopper
    enemy("Turret03", "Enemy007", 948),
    veteran("Bomber19", 956),
    veteran("Bomber20", 960),
    enemy("Golem04", "Enemy010", 976),
    enemy("Hopper04", "Enemy008", 984),
    # room 12: a flying chaser, a homing shooter on a block, bombers, a ring turret, a guard
    enemy("Bat05", "Enemy002", 1006, 3.0),
    homing_shooter("Homing02", 1019, 3),
    veteran("Bomber21", 1028),
    veteran("Bomber22", 1032),
    enemy("Ring04", "Enemy013", 1040),
    enemy("Guard03", "Enemy001Guard", 1046),
    # room 13: bombers from the door, a turret on a dais, a dasher, a flier, a bursting body, a shielded shooter
    veteran("Bomber23", 1064),
    veteran("Bomber24", 1068),
    enemy("Turret04", "Enemy007", 1075, 2),
    flier("Flier05", 1090, 1.0, dx=6),
    enemy("Spore04", "Enemy004", 1098, 0.65),
    veteran("Bomber25", 1104),
    veteran("Bomber26", 1108),
    enemy("Golem05", "Enemy010", 1114),
    # room 14: two ring turrets out of step, bombers, a hopper, a homing shooter on a ledge, a flying chaser
    enemy("Ring05", "Enemy013", 1136),
    veteran("Bomber27", 1144),
    veteran("Bomber28", 1148),
    enemy("Hopper05", "Enemy008", 1152),
    homing_shooter("Homing03", 1161, 2),
    enemy("Ring06", "Enemy013", 1172, 0, Timer=1.5),
    enemy("Bat06", "Enemy002", 1176, 3.0),
    enemy("Shooter04", "Enemy003", 1180),
    # past the last door: the last deck's drop, two bombers on the shore
    veteran("Bomber29", 1230),
    veteran("Bomber30", 1234),
]
signs = [
    title(6, "第二十關 天空要塞 · Stage 20 Sky fort"),
    text("DoorSign", 16, 3.8, "計時門 數秒後打開 守住房間 Timed doors open in a few seconds: hold the room"),
    text("MixSign", 140, 5.4, "所有敵人 Every foe you have met"),
    text("DropSign", 360, 8.4, "看清落點 See where you land"),
    text("DropSign2", 732, 10.4, "看清落點 See where you land"),
    text("BeltSign", 804, 3.8, "輸送帶往回走 Belts run back"),
    text("FloorSign", 876, 9.4, "一路跑過落板 Run the whole row"),
    text("MirrorSign", 934, 3.8, "跳過鏡子 Jump the mirror"),
    text("DropSign3", 1198, 10.4, "看清落點 See where you land"),
]
banners = [(-8, 0), (10, 0), (30, 0), (56, 0), (80, 0), (110, 0), (132, 0), (154, 0), (178, 0), (192, 0),
           (216, 0), (240, 0), (270, 0), (286, 0), (322, 0), (346, 0), (362, 4), (398, 0), (424, 0), (446, 0),
           (470, 0), (492, 0), (528, 0), (560, 0), (590, 0), (618, 0), (636, 0), (656, 0), (686, 0), (716, 0),
           (734, 6), (764, 0), (780, 0), (808, 0), (846, 0), (878, 6), (920, 0), (952, 0), (980, 0),
           (1002, 0), (1036, 0), (1062, 0), (1094, 0), (1130, 0), (1150, 0), (1168, 0), (1200, 6), (1228, 0)]
crystals = [(2, 0), (40, 0), (96, 0), (138, 0), (188, 0), (250, 0), (296, 0), (338, 0), (376, 0), (408, 0),
            (436, 0), (510, 0), (578, 0), (664, 2), (748, 0), (786, 0),
            (832, 0), (882, 6), (926, 0), (964, 0), (1026, 0), (1080, 0), (1110, 0), (1140, 0), (1166, 0), (1214, 0), (1236, 0)]

objects = head(20, (-4, 0.7), 140, 155, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 74, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": R, "children": rooms},
            items([(128, 0), (266, 0), (416, 0), (628, 0), (786, 0), (920, 0), (1052, 0), (1120, 0)],
                  [(132, 0), (270, 0), (420, 0), (632, 0), (790, 0), (924, 0), (1055, 0), (1123, 0)]),
            goal(1240, 0),
            scenery(banners, crystals, signs)]
n = set_monsters(objects)
write(20, "Stage 20, Sky fort: nine rooms, each shut by a timed door that opens 3 or 4 seconds after the runner "
          "walks in (a CountDownSetActive shown by the room's entrance hides the door), about the time a runner "
          "needs to cross the room, so a runner who rushes waits at the door and one who fights finds it open; "
          "every enemy kind met so far, mixed: chasers, a guard, a patroller and a bomber; "
          "a flying chaser, a flier, a hopper and a bursting body; a shooter, two bombers, a shielded shooter "
          "and a three-way turret; a charged shooter, a ring turret, a lock-on dasher and a patroller; then a "
          "little of everything; a long drop onto an island; four more rooms of the same kinds in new mixes (a "
          "charged shooter on a block, a ring turret behind bombers, a shooter on a ledge); a long drop; five "
          "last rooms of everything together with the fort's furniture (bombers over belts running back with a "
          "ring turret and a homing shooter; past a deck over a moat of drop floors, a mirror before a turret with "
          "bombers, a dasher and a shielded shooter; a homing shooter on a block, bombers, a ring turret and a "
          "guard; bombers met at the door, a turret on a dais, a dasher, a flier, a bursting body and a shielded "
          "shooter; two ring turrets out of step round bombers, a hopper, a homing shooter on a ledge, a flying "
          "chaser and a shooter); the last rooms' bombers quicker and tougher; a last long drop. Eight "
          "checkpoints, each with a first-aid kit.",
      objects)
print("Stage020: %d counted enemies" % n)
