#!/usr/bin/env python3
"""Writes assets/scenes/Stage019.json: Sky fort, self-destructing chasers (Enemy012) and long drops
from the fort's decks onto islands and drop floors over water."""
from skyfort_common import (Map, head, text, title, scenery, goal, enemy, flier, room_view, items, write,
                            set_monsters)

m = Map(-30, 450)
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
m.ground(430, 450, 14)           # the far wall


def floor(name, x, y=0):
    return {"name": name, "template": "DropFloorSkyfort", "position": [x, y - 0.25]}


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
]
furniture = [floor("Drop01", 298), floor("Drop02", 301), floor("Drop03", 304), floor("Drop04", 307)]
script = room_view("Deck1", 78, 118) + room_view("Deck2", 202, 240) + room_view("Deck3", 364, 392)
signs = [
    title(6, "第十九關 天空要塞 · Stage 19 Sky fort"),
    text("BomberSign", 20, 3.8, "自爆兵會追來爆炸 先射倒 Bombers chase and blow up: shoot first"),
    text("DropSign", 80, 9.6, "看清落點再跳 See where you land, then drop"),
    text("WaitSign", 204, 9.6, "等牠自爆 Let it burn out below"),
    text("FloorSign", 288, 7.4, "落下後別停 Land and keep running"),
]
banners = [(-8, 0), (10, 0), (40, 0), (58, 0), (80, 6), (124, 0), (150, 0), (180, 0), (206, 6), (246, 0),
           (270, 0), (290, 4), (316, 0), (350, 0), (366, 6), (396, 0), (424, 0)]
crystals = [(2, 0), (24, 0), (86, 6), (98, 0), (132, 0), (168, 0), (210, 6), (260, 0), (330, 0), (380, 0), (412, 0)]

objects = head(19, (-4, 0.7), 52, 67, camera_extra={"components": [
    {"type": "CameraController", "RoomOutFOV": 78, "RoomBackFOV": 62}]})
objects += [m.level(),
            {"name": E, "children": enemies},
            {"name": "Furniture", "children": furniture},
            {"name": "Script", "children": script},
            items([(126, 0), (248, 0)], [(130, 0), (252, 0)]),
            goal(424, 0),
            scenery(banners, crystals, signs)]
n = set_monsters(objects)
write(19, "Stage 19, Sky fort: self-destructing chasers (Enemy012) met alone on flat ground, then in a pair; a "
          "deck climbed by steps and a long drop onto islands in a moat, the view widened so the landing shows "
          "before the drop; chasers and a shooter with two bombers; a second deck over a bomber left to burn "
          "out below; a patroller and a hopper; drop floors over water under a lower deck; three bombers with "
          "a hopper; a last long drop onto an island, a bomber, a flier and a shooter on the far shore. Two "
          "checkpoints, each with a first-aid kit.", objects)
print("Stage019: %d counted enemies" % n)
