#!/usr/bin/env python3
"""Writes assets/scenes/Stage020.json: Sky fort, every enemy kind met so far in mixed rooms, each
shut by a timed door that opens a few seconds after the runner walks in (CountDownSetActive)."""
from skyfort_common import (Map, head, text, title, scenery, goal, enemy, flier, dasher, timed_door, room_view,
                            items, write, set_monsters)

m = Map(-30, 440)
m.ground(-30, -12, 14)           # the keep's wall behind the start
m.ground(100, 106, 2)            # a step in the second room, a hopper on it
m.ground(226, 234, 2)            # the fourth room's dais, a ring turret on it
m.block(300, 306, 1, 3)          # a block in the last room: a shooter over its floor
m.ground(350, 356, 2)            # steps up to the last deck
m.ground(356, 366, 4)
m.water(366, 372)
m.water(380, 386)                # the drop onto an island in the moat, then the shore
m.ground(420, 440, 14)           # the far wall

R = "Rooms"
rooms = []
rooms += timed_door(R, "Room1", 66, 24, 6)
rooms += timed_door(R, "Room2", 124, 74, 6)
rooms += timed_door(R, "Room3", 202, 146, 8)
rooms += timed_door(R, "Room4", 262, 212, 8)
rooms += timed_door(R, "Room5", 342, 278, 8)
rooms += room_view("View1", 24, 70) + room_view("View2", 74, 128) + room_view("View3", 146, 206) + \
    room_view("View4", 212, 266) + room_view("View5", 278, 346) + room_view("View6", 360, 390)
rooms += dasher(R, "Dasher01", 246, 2.2)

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
]
signs = [
    title(6, "第二十關 天空要塞 · Stage 20 Sky fort"),
    text("DoorSign", 16, 3.8, "計時門 數秒後打開 守住房間 Timed doors open in a few seconds: hold the room"),
    text("MixSign", 140, 5.4, "所有敵人 Every foe you have met"),
    text("DropSign", 360, 8.4, "看清落點 See where you land"),
]
banners = [(-8, 0), (10, 0), (30, 0), (56, 0), (80, 0), (110, 0), (132, 0), (154, 0), (178, 0), (192, 0),
           (216, 0), (240, 0), (270, 0), (286, 0), (322, 0), (346, 0), (362, 4), (398, 0), (412, 0)]
crystals = [(2, 0), (40, 0), (96, 0), (138, 0), (188, 0), (250, 0), (296, 0), (338, 0), (376, 0), (408, 0)]

objects = head(20, (-4, 0.7), 50, 65, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 74, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": "Enemies", "children": enemies},
            {"name": R, "children": rooms},
            items([(128, 0), (266, 0)], [(132, 0), (270, 0)]),
            goal(412, 0),
            scenery(banners, crystals, signs)]
n = set_monsters(objects)
write(20, "Stage 20, Sky fort: five rooms, each shut by a timed door that opens 6 to 8 seconds after the runner "
          "walks in (a CountDownSetActive shown by the room's entrance hides the door), so each room is held "
          "until its door opens; every enemy kind met so far, mixed: chasers, a guard, a patroller and a bomber; "
          "a flying chaser, a flier, a hopper and a bursting body; a shooter, two bombers, a shielded shooter "
          "and a three-way turret; a charged shooter, a ring turret, a lock-on dasher and a patroller; then a "
          "little of everything. A last long drop onto an island. Two checkpoints, each with a first-aid kit.",
      objects)
print("Stage020: %d counted enemies" % n)
